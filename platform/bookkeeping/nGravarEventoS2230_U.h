#pragma once
// The leave event S-2230 (evtAfastTemp, layout S-1.3): what the leave
// registry asks of a leave's transactions, and the writer that builds the
// event from the leave row (AFASTAMENTO, key CODIGOFUNCCONTR, DATAAFAST and
// SEQ), its situation's table 18 motive (SITUACAO.AFASTAMENTOESOCIAL), the
// contract's registration number and the person's CPF. The writer registers
// with TnRegistroEscritoresEvento when the library loads.
//
// iniAfastamento carries the start and motive with, by motive: infoMesmoMtv
// (AFASTAMENTODECORRENTEMOTANT) and tpAcidTransito (TIPOACIDENTETRANSITO) for
// 01 and 03, perAquis for 15 (the acquisition period holding the start),
// infoCessao for 14 (CNPJCESSAO, ONUSCESSAO), infoMandSind for 24 (the
// union's CNPJ, ONUSMANDATOSINDICAL); observacao when typed (required for
// 21). It is left out once an earlier S-2230 of the leave is processed and
// the event only ends the leave (a retification sends it again). infoRetif
// goes with ORIGEMRETIFICACAO (1 to 3), its process from
// CODIGOPROCESSOJUDADM; fimAfastamento with the flag "1" and DATATERMINO.
// infoMandElet (motive 22, elective office) is asked only of public
// administration employers and needs the CNPJ of the office, which no leave
// column keeps: a motive 22 leave is refused naming the group.
#include <memory>

#include "nControleXMLeSocial_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace bookkeeping {

TnEventoGerado EscreverS2230(const TnPedidoEvento& pedido);

namespace TnRuveSocialGravarEventoS2230 {
// Whether the leave has an S-2230 transaction that stands (neither
// rescheduled, substituted nor excluded), on the current context's connection.
bool JaExisteTransacaoS2230Gerada(int codigoEmpresa, int codigoFuncContr, fw::TnData dataAfast, int seq);
// Those transactions, earliest first, with STATUS and CODIGOESOCIALTRANSACAO;
// the caller owns the dataset.
std::unique_ptr<fw::TnClientDataSet> PegarTransacaoS2230(int codigoEmpresa, int codigoFuncContr, fw::TnData dataAfast,
                                                     int seq);
}  // namespace TnRuveSocialGravarEventoS2230

}  // namespace bookkeeping
