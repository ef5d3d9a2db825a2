#pragma once
// "Cadastros Complementares", the admission wizard's last page: nine cards,
// each opening a registry of the new contract (dependants, health plan,
// benefits, alimony, transport and meal vouchers, teacher contracts,
// trainings, digital work-card notes) already bound to its company and
// contract. The page's one row is the contract of the staged admission
// (written by the page before), read only; a card opened while that row
// is being edited posts it first.
//
// Reads the staged admission (ControleAdmissao()), FUNCCONTRATO (the
// contract's calculation form: "Professor" only for form 2), the company's
// switches gUtilBeneficio, gUtilValeTransp and gUtilRefeicao and the host's
// digital work-card switch; writes nothing itself (each card leaves the
// opening of its registry to the face).
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

class TnruvDPDadosComplementaresAdmissao : public fw::TnDMClientDataSet, public report::IWizardItem {
 public:
  void DataModuleCreate() override;
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DepoisConfigurar() override;
  void nClientDataSetAfterOpen() override;
  void nClientDataSetAfterScroll() override;

  // The wizard page: Show fills the row with the staged contract.
  void SetWizardControl(report::IWizardControl* controle) override { wizard_ = controle; }
  void Show() override;
  void Hide() override {}

  // Each card enabled as its rule says for the row shown.
  void HabilitarCartoes();

 private:
  report::IWizardControl* wizard_ = nullptr;
};

}  // namespace corvane

namespace nruvDPDadosComplementaresAdmissao_U {
void Inicializar();
void Finalizar();
}  // namespace nruvDPDadosComplementaresAdmissao_U
