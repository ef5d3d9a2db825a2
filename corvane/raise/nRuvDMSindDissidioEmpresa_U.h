#pragma once
// The companies that take part in a raise (SINDDISSIDIOEMPRESA): a read-only
// list but for deletion, which removes what the raise produced in that
// company; a page of the raise wizard. With it the lookup of the companies
// of each raise (TnRuvDCEmpresaDissidio).
#include <string>

#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

class TnRuvDMSindDissidioEmpresa : public fw::TnDMClientDataSet, public report::IWizardItem {
 public:
  void DepoisConfigurar() override;
  void nClientDataSetBeforeDelete() override;

  void SetWizardControl(report::IWizardControl* controle) override { wizard_ = controle; }
  void Show() override;
  void Hide() override {}

 private:
  report::IWizardControl* wizard_ = nullptr;
};

class TnRuvDCSindDissidioEmpresa : public fw::TnDMConsulta {};

// Companies per raise: name, federal inscription and end of activity of
// establishment 1, the raise's code, description and union.
// A company whose activity ended (DATAENCERATIV not after today) is shown
// in red.
class TnRuvDCEmpresaDissidio : public fw::TnDMConsulta, public fw::ITnCoresGrade {
 public:
  void ConfigurarTabela() override;
  std::string CorDaLinha(int linha) const override;
};

}  // namespace corvane

namespace nRuvDMSindDissidioEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSindDissidioEmpresa_U
