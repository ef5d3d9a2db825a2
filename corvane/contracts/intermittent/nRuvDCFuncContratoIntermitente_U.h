#pragma once
// The company's intermittent contracts (eSocial category 111) with the
// person's name and documents and the establishment of the contract's
// latest workplace row, in company and contract order, found by name,
// badge, CPF or PIS. An installation whose option flag 3 is on
// (TAVIREL_OPCOES_CLIENTE) selects them by dismissal date as well. A
// dismissed worker's row (or one with a situation) takes the situation's
// colour; a dismissal still ahead keeps the normal one. The payroll offers
// it under its intermittent lookups, the suite's other products under
// their payroll lookups.
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

// The option flag of the installation that selects by dismissal date.
inline constexpr int kOpcaoPersoSelecaoDemissao = 3;

// The columns and joins of a listing of intermittent contracts: FC the
// contract, FP the person, FL the latest workplace row (its CODIGOESTAB);
// for a statement that goes on with its own WHERE (FC.CATEGESOCIAL = 111).
std::string SQLContratosIntermitentes(const std::string& colunasAntes, const std::string& colunasDepois,
                                      const std::string& juncoes);

// The captions of those columns on the module's fields.
void RotularContratosIntermitentes(fw::TnDMClientDataSet& dm);

// The colour of a contract's row: none while its dismissal date lies ahead
// (or today), else its situation's, none for a normal one.
std::string CorContratoIntermitente(int empresa, int contrato, const fw::TnValor& demissao);

class TnRuvDCFuncContratoIntermitente : public fw::TnDMConsultaRescisao, public fw::ITnCoresGrade {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  std::string PegarVerificaSelecao() const override;
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR"; }
  std::string TextoSQL() const override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  std::string CorDaLinha(int linha) const override;
};

}  // namespace corvane

namespace nRuvDCFuncContratoIntermitente_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFuncContratoIntermitente_U
