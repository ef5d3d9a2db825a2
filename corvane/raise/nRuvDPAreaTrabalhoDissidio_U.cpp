/*
 * Defines the work area of the raise: a data module that marks itself as an area, builds its menu
 * and picks its help page by host mode. The class facts place it in the menu category, and the
 * unit object at the end registers the class with those facts, so the host can find and open it by
 * name.
 */
#include "nRuvDPAreaTrabalhoDissidio_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {
constexpr int kDireitoPadraoAreaTrabalho = 56;
constexpr TnFatosClasse kFatosAreaTrabalhoDissidio{.categoria = menu::kAreasTrabalho,
                                                   .caption = "Dissídio",
                                                   .ordem = 1,
                                                   .direitoPadrao = kDireitoPadraoAreaTrabalho};
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDPAreaTrabalhoDissidio::DataModuleCreate() {
  TnDMPowerParamAreaTrabalho::DataModuleCreate();
  SetCriadoComoAreaTrabalho(true);
}

std::string TnRuvDPAreaTrabalhoDissidio::GetEnderecoAjuda() const {
  // The two tests are joined before the choice, so either web mode gives the web page; otherwise
  // the desktop page is used.
  return EhWebOrHttp() || EhHttpExe() ? EnderecoConfigurado(kVariavelAjudaDissidioWeb, kAjudaDissidioWebPadrao)
                                      : EnderecoConfigurado(kVariavelAjudaDissidio, kAjudaDissidioPadrao);
}

// ---------------------------------------------------------------- the menu

// The web-server executable exports no bank files: the group stays.
void TnRuvDPAreaTrabalhoDissidio::CreateMenuItems(TnMenu& menu) {
  TnDMPowerParamAreaTrabalho::CreateMenuItems(menu);
  menu.Add("Cadastro", "TnRuvDPWizardDissidio");
  menu.Add("Cálculo", "TnRuvDPWizardDissidioCalculo");
  // Without a class name this entry is a group heading. The AddItem calls after it land under it,
  // so they must stay below this line.
  menu.Add("Arquivos");
  menu.AddItem("Gerar SEFIP", "TnRuvDPSefip");
  menu.AddItem("Gerar GRRF", "TnruvDPGerarGRRF");
  if (!EhHttpExe()) menu.AddItem("Exportação Bancária de Salários", "TnruvDPExportSal");
}

}  // namespace corvane

namespace nRuvDPAreaTrabalhoDissidio_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPAreaTrabalhoDissidio>(corvane::kFatosAreaTrabalhoDissidio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAreaTrabalhoDissidio_U
