#pragma once
// "Novas Admissões": the wizard that stages one new contract, its pages the
// admission's modules named by TnMenusWizardAdmissao ("Dados Iniciais",
// "Dados Obrigatórios", "Dados Não Obrigatórios", "Cadastros
// Complementares"). A company not on the eSocial layout S-1.0 gets no page:
// the layout guard asks whether to open the company's options and the
// wizard stops silently. A run starts with the company and contract of its
// hidden panel ("pCodigoEmpresa", "pCodigoFuncContr") in the shared values.
//
// The faces walk it (ITnProcessoWizard): running it starts the pages, and
// its Finish runs the pages' saves.
//
// Reads the active company's eSocial layout; writes only the shared values.
#include <memory>

#include "platform/framework/modules/nProcessoWizard_U.h"
#include "platform/report/nAssistenteWizard_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

class TnRuvDPWizardAdmissao : public report::TnDMPowerParamWizard, public fw::ITnProcessoWizard {
 public:
  void CriarParametros() override;
  void CriarListaDM() override;
  void IniciarValores() override;
  std::string GetTituloWizard() const override { return {}; }
  // Run from a face: the pages start; run by Finish: the pages' saves.
  void Executar() override;
  fw::ITnWizard* WizardAtivo() override { return assistente_.get(); }

 private:
  std::unique_ptr<report::TnAssistenteWizard> assistente_;
};

}  // namespace corvane

namespace nRuvDPWizardAdmissao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPWizardAdmissao_U
