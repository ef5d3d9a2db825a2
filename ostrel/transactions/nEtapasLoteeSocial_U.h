#pragma once
// The steps of an eSocial lot once it is recorded (GravarLoteEventos): the
// send and the query through the web service (the live path), and the older
// lot controller (nControleLoteAntigo_U), which applies stored answers again
// and never calls a service (reprocessing). The live steps hand the
// service's answer to the older controller, so a stored answer reprocessed
// gives the statuses the live path gave.
//
//   TnWebServiceeSocial ws(*TransporteDaEmpresa(contexto, 1), TnEnderecosServicos::DaInstalacao(), 2);
//   TnResultadoEtapaLote envio = EnviarLoteeSocial(contexto, ws, 1, lote);     // envio.statusLote 4
//   TnResultadoEtapaLote consulta = ConsultarLoteeSocial(contexto, ws, 1, lote);
#include <cstdint>
#include <optional>

#include "nControleLoteAntigo_U.h"

namespace fw {
class TnContextoHost;
}  // namespace fw

namespace bookkeeping {
class ITnWebServiceeSocial;
}  // namespace bookkeeping

namespace ostrel {

// The live path. The send takes the lot's stored envelope (ESOCIALXML.XML)
// to EnviarLoteEventos; the query builds ConsultaLoteEventos from the lot's
// PROTOCOLO. A failing service (EnServicoWeb) changes nothing.
TnResultadoEtapaLote EnviarLoteeSocial(fw::TnContextoHost& contexto, bookkeeping::ITnWebServiceeSocial& servico, int codigoEmpresa,
                                       std::int64_t codigoLote, std::optional<fw::TnDataHora> momento = {});
TnResultadoEtapaLote ConsultarLoteeSocial(fw::TnContextoHost& contexto, bookkeeping::ITnWebServiceeSocial& servico, int codigoEmpresa,
                                          std::int64_t codigoLote, std::optional<fw::TnDataHora> momento = {});

}  // namespace ostrel
