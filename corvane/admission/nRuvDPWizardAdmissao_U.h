#pragma once
// "Novas Admissões": the wizard that stages one new contract, its pages the
// admission's modules named by TnMenusWizardAdmissao ("Dados Iniciais",
// "Dados Obrigatórios", "Dados Não Obrigatórios", "Cadastros
// Complementares"). A company not on the eSocial layout S-1.0 gets no page:
// the layout guard asks whether to open the company's options and the
// wizard stops silently. A run starts with the company and contract of its
// hidden panel ("pCodigoEmpresa", "pCodigoFuncContr") in the shared values.
//
// Reads the active company's eSocial layout; writes only the shared values.
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

class TnRuvDPWizardAdmissao : public report::TnDMPowerParamWizard {
 public:
  void CriarParametros() override;
  void CriarListaDM() override;
  void IniciarValores() override;
  std::string GetTituloWizard() const override { return {}; }
};

}  // namespace corvane

namespace nRuvDPWizardAdmissao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPWizardAdmissao_U
