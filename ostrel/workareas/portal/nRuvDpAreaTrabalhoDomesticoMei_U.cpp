/*
 * Builds the domestic work area once the module is constructed and takes it down again in a fixed
 * order. The form and its controller are created together, refreshes go to the controller's
 * counters, and destruction also ends the portal session. The class is registered with its menu
 * facts at the end.
 */
#include "nRuvDpAreaTrabalhoDomesticoMei_U.h"

#include "nControlePortalDomesticoMei_U.h"
#include "nRuvDpNavegadorDomesticoMei_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace ostrel {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosAreaTrabalhoDomesticoMei{.categoria = menu::kArquivos,
                                                       .caption = "Área de Trabalho Doméstico",
                                                       .direito = TnDireitoClasse::NaoControlado,
                                                       .modulo = kModuloFolha};

}  // namespace

TnRuvDpAreaTrabalhoDomesticoMei::TnRuvDpAreaTrabalhoDomesticoMei() = default;
TnRuvDpAreaTrabalhoDomesticoMei::~TnRuvDpAreaTrabalhoDomesticoMei() = default;

void TnRuvDpAreaTrabalhoDomesticoMei::AfterConstruction() {
  TnDMPowerParam::AfterConstruction();
  DepoisConfigurar();
}

// The form must exist first because the controller receives a reference to it; the controller is
// started before the form is shown.
void TnRuvDpAreaTrabalhoDomesticoMei::DepoisConfigurar() {
  FProgressoVisivel = false;
  FForm = std::make_unique<TnRuvFPAreaTrabalhoDomesticoMei>();
  FControleAreaTrabalho = std::make_unique<TnRuvControleAreaTrabalhoDomesticoMei>(*FForm, this);
  FControleAreaTrabalho->Iniciar();
  FForm->FormShow();
}

void TnRuvDpAreaTrabalhoDomesticoMei::Refresh() {
  TnDMPowerParam::Refresh();
  // The controller is absent before the set-up and after destruction, so a refresh at those
  // moments updates no counters.
  if (FControleAreaTrabalho) FControleAreaTrabalho->AtualizarContadores();
}

// The tabs go first (they hold the lists), then the portal session with the controller.
void TnRuvDpAreaTrabalhoDomesticoMei::DataModuleDestroy() {
  FControleAreaTrabalho.reset();
  // The instance check comes first, so closing an area that never used the portal skips this
  // block. The browser module is destroyed while the controller can still report it, and the
  // controller is released last.
  if (TnSingleton<TnRuvControleNavegadocaoDomesticoMei>::TemInstancia()) {
    if (const auto controle = TnRuvControleNavegadocaoDomesticoMeiPortal::DoContexto())
      if (controle->Navegador()) DestruirDMDefinitivo(kClasseNavegadorDomesticoMei);
    TnSingleton<TnRuvControleNavegadocaoDomesticoMei>::ReleaseInstance();
  }
  TnDMPowerParam::DataModuleDestroy();
}

}  // namespace ostrel

namespace nRuvDpAreaTrabalhoDomesticoMei_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDpAreaTrabalhoDomesticoMei>(
                                           ostrel::kFatosAreaTrabalhoDomesticoMei));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDpAreaTrabalhoDomesticoMei_U
