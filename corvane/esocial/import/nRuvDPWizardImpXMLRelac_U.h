#pragma once
// "Relacionamento de XML Importado": a wizard whose pages are the three
// relations the staging of imported alterations needs (job titles,
// schedules, unions), opened from the import work area.
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

class TnRuvDPWizardImpXMLRelac : public report::TnDMPowerParamWizard {
 public:
  void CriarParametros() override;
  void CriarListaDM() override;
  std::string GetTituloWizard() const override { return {}; }
};

}  // namespace corvane

namespace nRuvDPWizardImpXMLRelac_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPWizardImpXMLRelac_U
