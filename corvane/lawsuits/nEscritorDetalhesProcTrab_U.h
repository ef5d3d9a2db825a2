#pragma once
// The details of a lawsuit contract in its S-2500 (evtProcTrab, S-1.3): the
// salary history (remuneracao of infoCompl), the notes (observacoes of
// infoVinc), the category changes and the unified contracts (mudCategAtiv,
// unicContr of infoContr), the allowance years and one idePeriodo per
// competence of the bases (abono, idePeriodo of infoVlr), each competence
// with its intermittent days. Each group reads its table by the contract's
// key. The lawsuit's dependants and the FGTS columns of the layouts before
// S-1.2 have no place in this layout.
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nDocumentoXMLEvento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace corvane {

using TnNoProcTrab = bookkeeping::TnDocumentoXMLEvento::TnNo;

// Whether the contract has salary rows (infoCompl is then written).
bool TemRemuneracaoProcTrab(const bookkeeping::TnPedidoEvento& p, const fw::TnClientDataSet& contrato);
void EscreverRemuneracaoProcTrab(TnNoProcTrab compl_, const bookkeeping::TnPedidoEvento& p,
                                 const fw::TnClientDataSet& contrato);
void EscreverObservacoesProcTrab(TnNoProcTrab vinc, const bookkeeping::TnPedidoEvento& p,
                                 const fw::TnClientDataSet& contrato);
void EscreverMudancasEUnicidadeProcTrab(TnNoProcTrab contr, const bookkeeping::TnPedidoEvento& p,
                                        const fw::TnClientDataSet& contrato);
void EscreverAbonoEPeriodosProcTrab(TnNoProcTrab valores, const bookkeeping::TnPedidoEvento& p,
                                    const fw::TnClientDataSet& contrato);

}  // namespace corvane
