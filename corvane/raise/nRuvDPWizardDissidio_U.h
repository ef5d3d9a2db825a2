#pragma once
// The raise's wizards, each page a screen of the raise named by class (a
// page whose class this installation does not have shows that it is not
// available and lets the person go on):
// - "Wizard do Cadastro do Dissídio" (TnRuvDPWizardDissidio): the raise, its
//   normative rows, the salary readjustment and its companies;
// - "Wizard Cálculo do Dissídio" (TnRuvDPWizardDissidioCalculo): the
//   selection (desktop only), the provisional calculation and its
//   conference, the effectuation, the complementary terminations and the
//   conference of the integration;
// - "Reajuste Salarial em Percentuais" (TnRuvDPWizardReajustePercent): the
//   readjustment of salaries by percentages.
// The raise code travels between the pages in the shared values
// ("CODIGOSINDDISSIDIO"); the raise wizards start with the one of their
// hidden parameter pCodigoDissidio when it is given. The faces walk them
// (ITnProcessoWizard): running one starts its pages.
//
// They keep no data of their own.
#include <memory>
#include <string>

#include "platform/framework/modules/nProcessoWizard_U.h"
#include "platform/report/nAssistenteWizard_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

inline constexpr const char* kParamCodigoDissidioWizard = "pCodigoDissidio";

// What the three share: run from a face, the pages start; run by Finish,
// the pages' saves.
class TnRuvDPWizardDissidioBase : public report::TnDMPowerParamWizard, public fw::ITnProcessoWizard {
 public:
  std::string GetTituloWizard() const override { return {}; }
  void Executar() override;
  fw::ITnWizard* WizardAtivo() override { return assistente_.get(); }

 private:
  std::unique_ptr<report::TnAssistenteWizard> assistente_;
};

// A raise wizard: the hidden raise of its panel starts the shared values.
class TnRuvDPWizardDissidioRaise : public TnRuvDPWizardDissidioBase {
 public:
  void CriarParametros() override;
  void IniciarValores() override;
};

class TnRuvDPWizardDissidio : public TnRuvDPWizardDissidioRaise {
 public:
  void CriarListaDM() override;
};

class TnRuvDPWizardDissidioCalculo : public TnRuvDPWizardDissidioRaise {
 public:
  void CriarListaDM() override;
};

class TnRuvDPWizardReajustePercent : public TnRuvDPWizardDissidioBase {
 public:
  void CriarListaDM() override;
};

}  // namespace corvane

namespace nRuvDPWizardDissidio_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPWizardDissidio_U
