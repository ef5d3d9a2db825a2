#pragma once
// Cheques (CHEQUE) a company issues from an establishment's bank account to
// a worker's contract, a beneficiary or a third party: value, issue date and
// payee. Selected by company and a first issue date; a cheque saved by an
// import is marked imported (ORIGEMDADO 3), a typed one typed (2). The
// field rules are the CHEQUE entries of schema/terceiropgto.tbl.
#include <string>

#include "corvane/frame/nRuvDMCadBase_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMCheque : public TnRuvDMCadBase {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataEmissao_MAIORIGUAL"; }
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
};

// "Controle de Cheques": the cheques by account, with the orders "Cheque",
// "Valor", "Emissão" and "Nominal".
class TnRuvDCCheque : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataEmissao_MAIORIGUAL"; }
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMCheque_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCheque_U
