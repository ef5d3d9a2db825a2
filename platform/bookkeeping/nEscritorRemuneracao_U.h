#pragma once
// Writer of the remuneration event (S-1200, layout S-1.3 evtRemun) of a
// worker's CPF in a competence (key COMPET, CPFFUNC, INDAPURACAO of
// ESOCIALDADOSS1200): the worker (cpfTrab; infoMV with the person's outside
// contracts when the period row says so) and one dmDev per calculation
// receipt (nDemonstrativoESocial_U.h), procJudTrab from the processes of
// its contracts in force (FUNCPROCESSO, scopes 1 and 2). The monthly event
// also carries a dmDev per payment to a third party of the CPF in the
// competence (nDemonstrativoTerceiro_U.h); a CPF paid only as a third party
// goes with infoComplem from the third party's registry. Registers with
// TnRegistroEscritoresEvento when the library loads.
#include <vector>

#include "nControleXMLeSocial_U.h"
#include "nDemonstrativoESocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nEventoPeriodico_U.h"

namespace bookkeeping {

TnEventoGerado EscreverS1200(const TnPedidoEvento& pedido);

// The worker's groups the remuneration and the termination events share,
// under `pai`, for the CPF of the key in its competence:
// infoMV: the demonstratives' indicator (FUNCPERCALCULO.INDMV) and the
// person's contracts outside this system in force at the competence, with
// their INSS base; nothing when no demonstrative has the indicator.
void EscreverMultiplosVinculos(TnDocumentoXMLEvento::TnNo pai, const TnPedidoEvento& pedido,
                               const TnChavePeriodica& chave, const std::vector<TnDemonstrativo>& demonstrativos);
// procJudTrab: the processes of the demonstratives' contracts in force in
// the competence whose scope the layout takes (1 IRRF, 2 the worker's
// contributions).
void EscreverProcessosTrabalhador(TnDocumentoXMLEvento::TnNo pai, const TnPedidoEvento& pedido,
                                  const TnChavePeriodica& chave, const std::vector<TnDemonstrativo>& demonstrativos);

}  // namespace bookkeeping
