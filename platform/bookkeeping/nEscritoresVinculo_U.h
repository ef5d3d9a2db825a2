#pragma once
// Writers of the events of a worker's employment contract, layout S-1.3:
// S-2200 (admission, key CODIGOFUNCCONTR) and S-2206 (contractual
// alteration, key CODIGOFUNCCONTR and DATAINICIAL), and the contract groups
// the two share. The groups read the contract (FUNCCONTRATO and its
// TIPOCONTRATO) and the rows of its histories in force at the event's date,
// each the one with the latest start on or before it: FUNCCARGO (CARGO,
// FUNCAO), FUNCSALARIO, FUNCLOCAL (ESTAB), FUNCESCALA (ESCALA) and
// FUNCSINDICATO (SINDICATO). The admission's person group is the worker
// writers' (nEscritoresTrabalhador_U.h). They register with
// TnRegistroEscritoresEvento when the library loads.
#include <memory>

#include "nControleXMLeSocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace bookkeeping {

TnEventoGerado EscreverS2200(const TnPedidoEvento& pedido);
TnEventoGerado EscreverS2206(const TnPedidoEvento& pedido);

// Which event the contract groups are written for. The admission's
// infoCeletista opens with the admission (dtAdm, tpAdmissao, indAdmissao)
// and may carry the FGTS option and the temporary worker's hiring; the
// alteration's names only the extension of a temporary contract and leaves
// infoRegimeTrab out for a statutory servant under the general regime.
enum class TnEventoVinculo { Admissao, AlteracaoContratual };

// The contract as it stands at a date: its row (one of LerContratoPessoa),
// the layout codes every group starts from, and the rows in force then. A
// history without a row in force reads empty: the group that needs it names
// its table and column.
struct TnVinculoNaData {
  const fw::TnClientDataSet* contrato = nullptr;
  fw::TnData data;
  int tpRegTrab = 1;   // FUNCCONTRATO.REGIMETRAB
  int tpRegPrev = 1;   // FUNCCONTRATO.REGIMEPREV
  int codCateg = 0;    // FUNCCONTRATO.CATEGESOCIAL, else the contract type's
  std::unique_ptr<fw::TnClientDataSet> tipoContrato;  // TIPOCONTRATO (TIPOCONTR)
  std::unique_ptr<fw::TnClientDataSet> cargo;         // FUNCCARGO with the title's and the function's names and CBO
  std::unique_ptr<fw::TnClientDataSet> salario;       // FUNCSALARIO (the last SEQ of its start)
  std::unique_ptr<fw::TnClientDataSet> local;         // FUNCLOCAL with the ESTAB's inscription and address
  std::unique_ptr<fw::TnClientDataSet> escala;        // FUNCESCALA with the ESCALA's weekly load and shift
  std::unique_ptr<fw::TnClientDataSet> sindicato;     // FUNCSINDICATO with the union's CNPJ
};
// Reads them; EnGeracaoXML naming company, event and table.column for a
// regime or category the layout does not take.
TnVinculoNaData LerVinculoNaData(const TnPedidoEvento& pedido, const fw::TnClientDataSet& contrato, const fw::TnData& data);

// vinculo/infoRegimeTrab: infoCeletista of a CLT contract (tpRegJor,
// natAtividade, cnpjSindCategProf, the temporary worker's and the
// apprentice's groups when the category asks for them). A statutory
// contract's infoEstatutario is not kept by the registry: EnGeracaoXML
// where the event needs it.
void EscreverInfoRegimeTrab(TnDocumentoXMLEvento::TnNo vinculo, const TnPedidoEvento& pedido,
                            const TnVinculoNaData& v, TnEventoVinculo evento);

// vinculo/infoContrato: job title and CBO (and the function's), category,
// remuneration, duration, workplace, contractual hours and the judicial
// permit, in the layout's order.
void EscreverInfoContrato(TnDocumentoXMLEvento::TnNo vinculo, const TnPedidoEvento& pedido,
                          const TnVinculoNaData& v, TnEventoVinculo evento);

// localTrabGeral under the parent: the inscription of the establishment in
// force (CNPJ 1, CAEPF 3, CNO 4); EnGeracaoXML naming FUNCLOCAL.CODIGOESTAB
// when the contract has no workplace then.
void EscreverLocalTrabalhoGeral(TnDocumentoXMLEvento::TnNo pai, const TnPedidoEvento& pedido, const TnVinculoNaData& v);

// The last day of a fixed-term contract at a date: the admission plus its
// days (DIACONTREXP), and plus the extension (DIAPRORROGCONTREXP) once the
// date is past the first term.
fw::TnData TerminoContratoPrazo(const fw::TnData& admissao, int dias, int diasProrrogacao, const fw::TnData& data);

}  // namespace bookkeeping
