/*
 * Puts the domestic work area in the menu and fills it with the three screens it leads to. The
 * action is built from the class facts and loses its menu entry when the host setting is off,
 * while the screen itself extends the steps of the base work area.
 */
#include "nRuvDPAreaTrabalhoESocialDomestico_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {
constexpr int kDireitoPadraoAreaDomesticas = 56;
constexpr TnFatosClasse kFatosAreaTrabalhoDomesticas{.categoria = menu::kAreaESocialDomesticas,
                                                     .caption = "Área de Trabalho - eSocial Domésticas (Beta)",
                                                     .ordem = 9,
                                                     .direitoPadrao = kDireitoPadraoAreaDomesticas};
}  // namespace

void TnRuvDPAreaTrabalhoESocialDomestico::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                           const TnModulos& rodando) {
  TnAction* acao =
      AdicionarActionDe<TnRuvDPAreaTrabalhoESocialDomestico>(lista, kFatosAreaTrabalhoDomesticas, executar, rodando);
  // The action can be null, hence the test. With the setting off it stays in the list and can
  // still be found by name, but makes no menu entry.
  if (acao && !HabilitaAreaTrabalhoDomesticas()) acao->SetCriarMenu(false);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDPAreaTrabalhoESocialDomestico::DataModuleCreate() {
  TnDMPowerParamAreaTrabalho::DataModuleCreate();
  SetCriadoComoAreaTrabalho(true);
}

void TnRuvDPAreaTrabalhoESocialDomestico::DepoisConfigurar() {
  // The message tree is switched off before the base finishes the configuration, so the base step
  // already runs with that choice.
  SetMsgTreeExibir(false);
  TnDMPowerParamAreaTrabalho::DepoisConfigurar();
}

std::string TnRuvDPAreaTrabalhoESocialDomestico::GetEnderecoAjuda() const {
  return EnderecoConfigurado(kVariavelAjudaDomesticas, kAjudaDomesticasPadrao);
}

void TnRuvDPAreaTrabalhoESocialDomestico::CreateMenuItems(TnMenu& menu) {
  // The base goes first, and the items follow in the order in which they are added. They name
  // their classes as text, so renaming a class means changing it here too.
  TnDMPowerParamAreaTrabalho::CreateMenuItems(menu);
  menu.Add("Configuração", "TnRuvDMCfgESocialDom");
  menu.Add("Execução", "TnRuvDPExecucaoESocialDomesticas");
  menu.Add("Controle de Transmissão", "TnRuvDPControleTransmissaoESocialDomesticas");
}

}  // namespace corvane

namespace nRuvDPAreaTrabalhoESocialDomestico_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPAreaTrabalhoESocialDomestico>(
                                           corvane::kFatosAreaTrabalhoDomesticas));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAreaTrabalhoESocialDomestico_U
