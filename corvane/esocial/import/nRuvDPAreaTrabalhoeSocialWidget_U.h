#pragma once
// The eSocial work area: a dashboard titled "eSocial" whose detail panel
// shows the eSocial transaction work area of the bookkeeping library and
// whose menu gathers the eSocial tools of both libraries and of the suite:
// event generation, statements and conferences, office-transfer tools,
// configuration, judicial processes and labour lawsuits. It keeps no data of
// its own; every entry opens its class by name, registered or not (picking
// one this host lacks is the registry's answer).
//
// The detail is loaded when the form's set-up ends and again by the home
// action and each rebuild of the menu; when the transaction work area is not
// there (its library not loaded) or fails to open, the area opens without it
// and says nothing.
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nWidgetContainer_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/report/nDMPowerParamAreaTrabalho_U.h"

namespace corvane {

inline constexpr const char* kTituloAreaTrabalhoeSocial = "eSocial";
inline constexpr int kCorMenuAreaTrabalhoeSocial = 11948632;  // red 88, green 82, blue 182
// The class shown in the detail panel.
inline constexpr const char* kClasseTransacaoAreaTrabalho = "TnRuvDMeSocialTransacaoAreaTrabalho";

// What the menu depends on, read at each build.
struct TnCondicoesMenueSocial {
  bool cloud = false;
  bool ocultos = false;        // the hidden eSocial tools are shown
  bool isenta = false;         // the company's eSocial tax classification is 80
  bool calcPatronal = false;   // the company uses the employer-contribution calculation
};

class TnRuvDPAreaTrabalhoeSocialWidget : public report::TnDMPowerParamAreaTrabalho {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);

  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ActionHomeExecute() override;
  void CreateMenuItems(report::TnMenu& menu) override;

  std::string GetTituloArea() const override { return kTituloAreaTrabalhoeSocial; }
  int GetMenuColor() const override { return kCorMenuAreaTrabalhoeSocial; }
  std::string GetDescricaoArea() const override { return {}; }
  std::string GetEnderecoAjuda() const override { return {}; }

  bool DetalheCarregado() const { return detalheCarregado_; }
  const fw::TnWidgetContainer& nWidgetContainer() const { return nWidgetContainer_; }

  // The active company (gCodigoEmpresa; 0 when it is not a number) and the
  // menu's conditions for it.
  static int EmpresaAtiva();
  static TnCondicoesMenueSocial LerCondicoesMenu(int codigoEmpresa);
  // The menu for the conditions.
  static void MontarMenu(report::TnMenu& menu, const TnCondicoesMenueSocial& c);

 private:
  void CarregarTransacoes();

  bool detalheCarregado_ = false;
  fw::TnWidgetContainer nWidgetContainer_{fw::TnWidgetContainer::TnPosicao::Cabecalho};
};

}  // namespace corvane

namespace nRuvDPAreaTrabalhoeSocialWidget_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAreaTrabalhoeSocialWidget_U
