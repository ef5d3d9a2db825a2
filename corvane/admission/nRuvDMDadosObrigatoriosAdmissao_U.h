#pragma once
// The admission wizard's "Dados Obrigatórios" step (DADOSOBRIGATORIOSADMISSAO):
// the row of the staged company and contract with what the payroll needs
// before the contract can exist (address, birth place, personal data, work
// card, FGTS option, bond, establishment, union discounts, pay, schedule,
// journey, hazards, eSocial admission data). A page of the wizard: Show
// opens (or inserts) the row and takes the staged person and the wizard's
// shared values; Hide hands the state, nationality, sex and FGTS option on
// to the shared values and to the staged "Dados Não Obrigatórios" row, then
// saves. Its record check is TnRuvValidarDadosObrigatoriosAdmissao.
//
// Reads the staged admission (ControleAdmissao()), the wizard's shared
// values, ESTADO; writes its own row, the optional step's row (state,
// nationality, sex, FGTS option, ESTADOBRASIL, bound, in transaction 1) and
// publishes the work visa, PIS and establishment to the controller after
// each save. Its fields' rules are the DADOSOBRIGATORIOSADMISSAO entries of
// schema/admissionsteps.tbl and the step formulas of the admission's
// formula registry.
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

inline constexpr const char* kMsgFalhaAtualizarNaoObrigatorios = "Falha ao atualizar dados não obrigatórios: \r\n";

class TnRuvDMDadosObrigatoriosAdmissao : public fw::TnDMClientDataSet, public report::IWizardItem {
 public:
  void DataModuleCreate() override;
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetDefIntButtonClick(fw::TnField& campo) override;

  // The wizard page.
  void SetWizardControl(report::IWizardControl* controle) override;
  void Show() override;
  void Hide() override;

  // The staged work visa, PIS and establishment take the row's.
  void PublicarControle() const;

 private:
  void CopiarDoDicionario();
  void RepassarNaoObrigatorios();
  void AoSairDoPasso();
  void AnexarFormulas();
  void ConsultarCEP();

  report::IWizardControl* wizard_ = nullptr;
};

class TnRuvDCDadosObrigatoriosAdmissao : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMDadosObrigatoriosAdmissao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMDadosObrigatoriosAdmissao_U
