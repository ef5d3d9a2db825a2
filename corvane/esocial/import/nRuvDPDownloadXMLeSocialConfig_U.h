#pragma once
// "Importação Dados eSocial": divides a company's date range into download
// periods and schedules each one not yet scheduled (status Agendado), to be
// sent, followed and fetched on "Download do XML". Also a step of the import
// wizard.
#include <memory>
#include <string>

#include "platform/framework/modules/nCartoes_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

class TnRuvDPDownloadXMLeSocialConfig : public report::TnDMPowerParam, public report::IWizardItem {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void Executar() override;
  // The date checks of the range; raises with the first that fails.
  void ValidarDados();

  void SetWizardControl(report::IWizardControl* controle) override;
  void Show() override {}
  void Hide() override {}

 private:
  void AgendarPeriodo(int empresa, const class TPeriodo& periodo, class TnRuvRepositorioDownloadEsocial& repositorio);

  fw::TnCartoesTela cartoes_{this};
  report::IWizardControl* wizard_ = nullptr;
  std::string areaTrabalhoImportacao_ = "0";
};

// The first day the eSocial took events of the first group of employers.
inline constexpr const char* kInicioESocial = "08/01/2018";

}  // namespace corvane

namespace nRuvDPDownloadXMLeSocialConfig_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPDownloadXMLeSocialConfig_U
