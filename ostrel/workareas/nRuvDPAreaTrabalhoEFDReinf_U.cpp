/*
 * Sets up the older EFD-Reinf work area once the base class has finished its own construction: a
 * form, a controller over that form, the automation alerts when they apply, then the notice about
 * the new area. Refresh is passed on to the controller, and destruction releases the controller
 * before the base class tears down. The unit object at the end ties the class to its menu facts.
 */
#include "nRuvDPAreaTrabalhoEFDReinf_U.h"

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace ostrel {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosAreaTrabalhoEFDReinf{.categoria = menu::kArquivos,
                                                   .caption = "Área de Trabalho EFD-Reinf",
                                                   .ordem = 1010,
                                                   .modulo = kModuloFiscal,
                                                   .imageIndex = 284,
                                                   .verificaSelecao = "CodigoEmpresa"};

}  // namespace

TnRuvDPAreaTrabalhoEFDReinf::TnRuvDPAreaTrabalhoEFDReinf() = default;
TnRuvDPAreaTrabalhoEFDReinf::~TnRuvDPAreaTrabalhoEFDReinf() = default;

void TnRuvDPAreaTrabalhoEFDReinf::AfterConstruction() {
  TnDMPowerParam::AfterConstruction();
  DepoisConfigurar();
}

bool TnRuvDPAreaTrabalhoEFDReinf::RoboComFechamento() const {
  const auto robo = ConfiguracaoRobo();
  return robo && robo->Ativo() && (robo->ClasseAtiva("TnClasseR2099") || robo->ClasseAtiva("TnClasseR4099"));
}

void TnRuvDPAreaTrabalhoEFDReinf::DepoisConfigurar() {
  const bool robo = RoboComFechamento();
  FForm = std::make_unique<TnRuvFPAreaTrabalhoEFDReinf>();
  // The controller takes the form by reference, so the form is made first. The member order in the
  // class also destroys the controller before the form.
  FControleAreaTrabalho = std::make_unique<TnRuvControleAreaTrabalhoEFDReinf>(*FForm, this);
  FControleAreaTrabalho->Iniciar();
  FControleAreaTrabalho->AfterConstruction();
  FForm->FormShow();
  if (robo) {
    // robo is true only when a configuration was found, so it is read here without another null
    // test.
    for (const std::string& alerta : ConfiguracaoRobo()->AlertasEnvio()) MsgTree(TnTipoMensagem::Aviso, alerta);
    MostrarMensagens();
  }
  // An information box with "Ok" alone: told, nothing to decide.
  if (!fw::ModoTeste() && !ModoTeste()) nShowMessage(kMsgNovaAreaEFDReinf);
}

void TnRuvDPAreaTrabalhoEFDReinf::Refresh() {
  TnDMPowerParam::Refresh();
  // The controller is null before DepoisConfigurar and after DataModuleDestroy, when there are no
  // counts to renew.
  if (FControleAreaTrabalho) FControleAreaTrabalho->AtualizarContadores();
}

void TnRuvDPAreaTrabalhoEFDReinf::DataModuleDestroy() {
  FControleAreaTrabalho.reset();
  TnDMPowerParam::DataModuleDestroy();
}

}  // namespace ostrel

namespace nRuvDPAreaTrabalhoEFDReinf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPAreaTrabalhoEFDReinf>(ostrel::kFatosAreaTrabalhoEFDReinf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAreaTrabalhoEFDReinf_U
