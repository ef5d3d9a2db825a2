/*
 * Sets up the older eSocial work area when its module is constructed: the form first, then the
 * controller built over it, then any automation alerts and the closing notice. Later refreshes go
 * to that controller, which is dropped first on destruction. The automation configuration is kept
 * as a service of the current host context, so it must be set before the area opens to affect the
 * alerts.
 */
#include "nRuvDPAreaTrabalhoeSocial_U.h"

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosAreaTrabalhoeSocial{.categoria = menu::kAreaTrabalhoESocial,
                                                  .caption = "Áreas de Trabalho - Antiga",
                                                  .ordem = 3,
                                                  .modulo = kModuloFolha,
                                                  .shortCut = "Ctrl+Shift+Alt+E",
                                                  .verificaSelecao = "CodigoEmpresa"};

struct TnGuardaRobo {
  std::shared_ptr<ITnConfiguracaoRobo> configuracao;
};

}  // namespace

void DefinirConfiguracaoRobo(std::shared_ptr<ITnConfiguracaoRobo> configuracao) {
  TnContextoHost::Atual().Servico<TnGuardaRobo>().configuracao = std::move(configuracao);
}

// Reading does not create the holder: null comes back both when nothing was ever set and when null
// was set.
std::shared_ptr<ITnConfiguracaoRobo> ConfiguracaoRobo() {
  auto* guarda = TnContextoHost::Atual().ServicoSeExiste<TnGuardaRobo>();
  return guarda ? guarda->configuracao : nullptr;
}

TnRuvDPAreaTrabalhoeSocial::TnRuvDPAreaTrabalhoeSocial() = default;
TnRuvDPAreaTrabalhoeSocial::~TnRuvDPAreaTrabalhoeSocial() = default;

void TnRuvDPAreaTrabalhoeSocial::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItem("pCodigoEscrit", "Escritório", {TnTipoCampo::Integer}).SetVisible(false);
}

void TnRuvDPAreaTrabalhoeSocial::AfterConstruction() {
  TnDMPowerParam::AfterConstruction();
  DepoisConfigurar();
}

// An active product with only TnClasseS1200 gives false; either S-1299 class is enough. A true
// result also means the configuration is not null, which DepoisConfigurar relies on.
bool TnRuvDPAreaTrabalhoeSocial::RoboComS1299() const {
  const auto robo = ConfiguracaoRobo();
  return robo && robo->Ativo() && (robo->ClasseAtiva("TnClasseS1299") || robo->ClasseAtiva("TnDecimoClasseS1299"));
}

// The order matters: the controller's constructor dereferences FForm, and Iniciar runs before the
// form is shown.
void TnRuvDPAreaTrabalhoeSocial::DepoisConfigurar() {
  const bool robo = RoboComS1299();
  FForm = std::make_unique<TnRuvFPAreaTrabalhoeSocial>();
  FControleAreaTrabalho = std::make_unique<TnRuvControleAreaTrabalhoeSocial>(*FForm, this);
  FControleAreaTrabalho->Iniciar();
  FForm->FormShow();
  if (robo) {
    for (const std::string& alerta : ConfiguracaoRobo()->AlertasEnvio()) MsgTree(TnTipoMensagem::Aviso, alerta);
    MostrarMensagens();
  }
  // An information box with "Ok" alone: told, nothing to decide.
  if (!fw::ModoTeste() && !ModoTeste()) nShowMessage(kMsgAreaDescontinuada);
}

// The controller is null until DepoisConfigurar makes it and again after DataModuleDestroy; a
// refresh then runs only the inherited part.
void TnRuvDPAreaTrabalhoeSocial::Refresh() {
  TnDMPowerParam::Refresh();
  if (FControleAreaTrabalho) FControleAreaTrabalho->AtualizarContadores();
}

// The controller goes while the form it was given still exists; FForm itself stays until the
// destructor.
void TnRuvDPAreaTrabalhoeSocial::DataModuleDestroy() {
  FControleAreaTrabalho.reset();
  TnDMPowerParam::DataModuleDestroy();
}

}  // namespace ostrel

namespace nRuvDPAreaTrabalhoeSocial_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPAreaTrabalhoeSocial>(ostrel::kFatosAreaTrabalhoeSocial));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAreaTrabalhoeSocial_U
