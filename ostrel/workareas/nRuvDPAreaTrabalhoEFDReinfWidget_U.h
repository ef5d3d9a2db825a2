#pragma once
// The EFD-Reinf work areas of the widget kind ("00 Áreas de Trabalho",
// "EFD-Reinf"): a page titled "EFD-Reinf" whose home detail is the EFD-Reinf
// transaction work area and whose menu gathers the EFD-Reinf registries,
// fiscal entries, event processes, statements and reports. The fiscal
// module's (TnRuvDPAreaTrabalhoEFDReinfWidget, index 5) has the full menu,
// the payroll module's twin (TnRuvDPAreaTrabalhoEFDReinfWidgetnRuv, index 2)
// the short one. Every entry opens its class or report by name: those of
// the fiscal module, the company manager or the suite answer as any class
// the host lacks. The home detail is loaded once the area is configured and
// again by the home action (nothing before); the help page is an
// installation setting (TAVIREL_AJUDA_AREA_EFDREINF).
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nWidgetContainer_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/report/nDMPowerParamAreaTrabalho_U.h"

namespace ostrel {

inline constexpr const char* kTituloAreaTrabalhoEFDReinf = "EFD-Reinf";
inline constexpr int kCorMenuAreaTrabalhoEFDReinf = 11948632;  // red 88, green 82, blue 182
inline constexpr const char* kVarAjudaAreaEFDReinf = "TAVIREL_AJUDA_AREA_EFDREINF";
inline constexpr const char* kClasseHomeAreaEFDReinf = "TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf";

class TnRuvDPAreaTrabalhoEFDReinfWidget : public report::TnDMPowerParamAreaTrabalho {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);

  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ActionHomeExecute() override;
  void CreateMenuItems(report::TnMenu& menu) override;

  std::string GetTituloArea() const override { return kTituloAreaTrabalhoEFDReinf; }
  int GetMenuColor() const override { return kCorMenuAreaTrabalhoEFDReinf; }
  std::string GetDescricaoArea() const override { return {}; }
  std::string GetEnderecoAjuda() const override;

  // gCodigoEmpresa; 0 when it is not a number.
  int CodigoEmpresa() const;
  bool PodeCarregarDetalhe() const { return FPodeCarregarDetalhe; }
  const fw::TnWidgetContainer& nWidgetContainer() const { return nWidgetContainer_; }

  // The menus, for the executable they run in (web: the editing module of
  // the natures of income, no monitor log).
  static void MontarMenuCompleto(report::TnMenu& menu, bool web);
  static void MontarMenuFolha(report::TnMenu& menu, bool web);

 protected:
  void CarregarHome();

 private:
  bool FPodeCarregarDetalhe = false;
  fw::TnWidgetContainer nWidgetContainer_{fw::TnWidgetContainer::TnPosicao::Cabecalho};
};

class TnRuvDPAreaTrabalhoEFDReinfWidgetnRuv : public TnRuvDPAreaTrabalhoEFDReinfWidget {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);
  void CreateMenuItems(report::TnMenu& menu) override;
};

}  // namespace ostrel

namespace nRuvDPAreaTrabalhoEFDReinfWidget_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAreaTrabalhoEFDReinfWidget_U
