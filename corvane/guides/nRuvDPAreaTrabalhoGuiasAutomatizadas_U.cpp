/*
 * Sets up a work area screen on top of the report base class: it marks itself as a work area,
 * hides the message tree, adds three menu items and looks up its help address. The set-up
 * overrides run the base version first and then add their own part. The unit object at the end
 * ties the class to its category, caption and default right.
 */
#include "nRuvDPAreaTrabalhoGuiasAutomatizadas_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosAreaTrabalhoGuias{.categoria = menu::kAreasTrabalho,
                                                .caption = kTituloAreaGuiasAutomatizadas,
                                                .direitoPadrao = kDireitoPadraoAreaGuiasAutomatizadas};

}  // namespace

void TnRuvDPAreaTrabalhoGuiasAutomatizadas::DataModuleCreate() {
  TnDMPowerParamAreaTrabalho::DataModuleCreate();
  SetCriadoComoAreaTrabalho(true);
}

void TnRuvDPAreaTrabalhoGuiasAutomatizadas::DepoisConfigurar() {
  TnDMPowerParamAreaTrabalho::DepoisConfigurar();
  SetMsgTreeExibir(false);
}

std::string TnRuvDPAreaTrabalhoGuiasAutomatizadas::GetEnderecoAjuda() const {
  return EnderecoConfigurado(kVarAjudaAreaGuiasAutomatizadas, "");
}

void TnRuvDPAreaTrabalhoGuiasAutomatizadas::CreateMenuItems(TnMenu& menu) {
  TnDMPowerParamAreaTrabalho::CreateMenuItems(menu);
  // The targets are class names held as text, so the compiler does not notice when one of those
  // classes is renamed.
  menu.Add("Configuração", "TnRuvDMCfgAutomGuias");
  menu.Add("Execução", "TnRuvDPExecucaoGuiaAutomatizada");
  menu.Add("Controle de Transmissão", "TnRuvDPControleTransmissaoGuiaAutomatizada");
}

}  // namespace corvane

namespace nRuvDPAreaTrabalhoGuiasAutomatizadas_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPAreaTrabalhoGuiasAutomatizadas>(
                                           corvane::kFatosAreaTrabalhoGuias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAreaTrabalhoGuiasAutomatizadas_U
