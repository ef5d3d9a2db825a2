#pragma once
// "Gravar Dados": the wizard that stages the later alterations of written
// admissions for review, one page per kind, in this order: job title,
// schedule, union, salary, the worker's and the dependants' cadastral
// alterations. Each page stages its rows when shown and drops the rows not
// related or already imported when left.
#include <string>

#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

class TnRuvDPWizardImpXMLGravarDados : public report::TnDMPowerParamWizard {
 public:
  void CriarListaDM() override;
  std::string GetTituloWizard() const override { return {}; }
};

}  // namespace corvane

namespace nRuvDPWizardImpXMLGravarDados_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPWizardImpXMLGravarDados_U
