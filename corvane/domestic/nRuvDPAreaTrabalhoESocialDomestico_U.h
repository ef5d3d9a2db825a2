#pragma once
// "Área de Trabalho - eSocial Domésticas (Beta)": the entry to the domestic
// employers' payroll, whose items open the configuration, the execution
// and the transmission control, in that order. In the menu only while the
// host setting HabilitaAreaTrabalhoDomesticas is on
// (TAVIREL_AREA_TRABALHO_DOMESTICAS); the help page is the setting
// TAVIREL_AJUDA_AREA_DOMESTICAS.
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/report/nDMPowerParamAreaTrabalho_U.h"

namespace corvane {

inline constexpr const char* kTituloAreaTrabalhoDomesticas = "ESocial Domésticas";
inline constexpr int kCorMenuAreaTrabalhoDomesticas = 11948632;  // red 0x58, green 0x52, blue 0xB6
inline constexpr const char* kDescricaoAreaTrabalhoDomesticas =
    "Aqui você pode realizar o envio dos dados das domésticas para o portal do eSocial.";
inline constexpr const char* kVariavelAjudaDomesticas = "TAVIREL_AJUDA_AREA_DOMESTICAS";
inline constexpr const char* kAjudaDomesticasPadrao = "/ajuda/areas-de-trabalho/guias-domesticas.html";

class TnRuvDPAreaTrabalhoESocialDomestico : public report::TnDMPowerParamAreaTrabalho {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  std::string GetTituloArea() const override { return kTituloAreaTrabalhoDomesticas; }
  int GetMenuColor() const override { return kCorMenuAreaTrabalhoDomesticas; }
  std::string GetDescricaoArea() const override { return kDescricaoAreaTrabalhoDomesticas; }
  std::string GetEnderecoAjuda() const override;
  void CreateMenuItems(report::TnMenu& menu) override;
};

}  // namespace corvane

namespace nRuvDPAreaTrabalhoESocialDomestico_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAreaTrabalhoESocialDomestico_U
