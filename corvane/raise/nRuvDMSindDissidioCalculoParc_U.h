#pragma once
// The raise's calculated instalments (SINDDISSIDIOCALCULOPARC, "Parcelas
// Cálculo Dissídio"), read only, with their items
// (SINDDISSIDIOCALCULOPARCDET) as detail: the effectuation writes them. As
// a page of the raise wizard it lists the instalments of raises, and going
// on (or leaving it) keeps the current row's raise in the wizard's values
// under "CODIGOSINDDISSIDIOEMP".
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

inline constexpr const char* kClasseSindDissidioCalculoParcDet = "TnRuvDMSindDissidioCalculoParcDet";

class TnRuvDMSindDissidioCalculoParc : public fw::TnDMClientDataSet, public report::IWizardItem {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;

  void SetWizardControl(report::IWizardControl* controle) override { wizard_ = controle; }
  void Show() override;
  void Hide() override { GuardarDissidio(); }

 private:
  void GuardarDissidio();
  report::IWizardControl* wizard_ = nullptr;
};

class TnRuvDMSindDissidioCalculoParcDet : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMSindDissidioCalculoParc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSindDissidioCalculoParc_U
