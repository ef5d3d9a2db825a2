#pragma once
// Writer of the reopening of a competence's periodic events (S-1298, layout
// S-1.3 evtReabreEvPer) from its key (COMPET, INDAPURACAO of
// ESOCIALDADOSS1298, or the request's `--compet`): indApuracao, perApur
// ("AAAA" for the annual period), tpAmb, procEmi, verProc. Registers with
// TnRegistroEscritoresEvento when the library loads.
#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

TnEventoGerado EscreverS1298(const TnPedidoEvento& pedido);

}  // namespace bookkeeping
