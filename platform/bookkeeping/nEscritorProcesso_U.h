#pragma once
// The process table event S-1070 (evtTabProcesso), layout S-1.3, key
// CODIGOPROCESSOJUDADM (with TIPOPROCESSO, NUMEROPROC, DATAINICIALVAL,
// DATAFINALVAL) of ESOCIALDADOSS1070, from the company's process registry:
// PROCESSOJUDADM (number, matter, authorship, court) and its suspensions
// PROCESSOJUDADMINDICSUSP (code, indicator INDSUSP, decision date DECISAO,
// deposit). Registers with TnRegistroEscritoresEvento when the library loads.
#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

TnEventoGerado EscreverS1070(const TnPedidoEvento& pedido);

}  // namespace bookkeeping
