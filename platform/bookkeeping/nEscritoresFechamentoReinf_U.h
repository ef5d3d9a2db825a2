#pragma once
// Writers of the EFD-Reinf closing and reopening events, on the EFD-Reinf
// writers' base: R-2098 evtReabreEvPer (key COMPETENCIA of
// ESOCIALDADOSR2098), R-2099 evtFechaEvPer (COMPETENCIA and the events sent
// by another application, ENVIADOSOUTRAAPLICACAO of ESOCIALDADOSR2099: each
// series-2000 event is "S" when the company has a transaction of it for the
// month that still counts, or the list names it) and R-4099 evtFech
// (COMPETENCIA and INDICATIVOEVENTO of ESOCIALDADOSR4099: 0 closing,
// 1 reopening). The closings name the contact of ESOCIALCFG in ideRespInf
// when it is set. They register with TnRegistroEscritoresEvento when the
// library loads.
#include <string>
#include <string_view>
#include <vector>

#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

TnEventoGerado EscreverR2098(const TnPedidoEvento& pedido);
TnEventoGerado EscreverR2099(const TnPedidoEvento& pedido);
TnEventoGerado EscreverR4099(const TnPedidoEvento& pedido);

// The event codes of a list sent by another application ("R-2010;R-2020",
// commas or spaces alike), trimmed.
std::vector<std::string> EventosDaListaReinf(std::string_view lista);

}  // namespace bookkeeping
