#pragma once
// Writer of the remuneration event (S-1200, layout S-1.3 evtRemun) of a
// worker's CPF in a competence (key COMPET, CPFFUNC, INDAPURACAO of
// ESOCIALDADOSS1200): the worker (cpfTrab; infoMV with the person's outside
// contracts when the period row says so) and one dmDev per calculation
// receipt (nDemonstrativoESocial_U.h), procJudTrab from the processes of
// its contracts in force (FUNCPROCESSO, scopes 1 and 2). Registers with
// TnRegistroEscritoresEvento when the library loads.
#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

TnEventoGerado EscreverS1200(const TnPedidoEvento& pedido);

}  // namespace bookkeeping
