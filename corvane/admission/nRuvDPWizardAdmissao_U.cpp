/*
 * Builds the wizard that stages one admission. The two hidden parameters are filled by whoever
 * opens it, CriarListaDM lays out the pages, and IniciarValores copies the parameters into the
 * values that the pages share. Executar serves two moments, told apart by the current step: it
 * first starts the pages and later hands over to the base class.
 */
#include "nRuvDPWizardAdmissao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/registries/employee/nRuvUtilAdmissao_U.h"
#include "nMenusWizardAdmissaoEnum_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosWizardAdmissao{.categoria = menu::kAreaAdmissao,
                                             .caption = "Novas Admissões",
                                             .ordem = 1};
// These names must match those given in CriarParametros, since IniciarValores uses each one to
// read the panel and to name the shared value.
constexpr const char* kParametrosIniciaisAdmissao[] = {"pCodigoEmpresa", "pCodigoFuncContr"};
}  // namespace

void TnRuvDPWizardAdmissao::CriarParametros() {
  TnDMPowerParamWizard::CriarParametros();
  Params().AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA").SetVisible(false).SetRequired(true);
  Params().AddItemEntrada("pCodigoFuncContr", "Contrato", "CODIGOFUNCCONTR").SetVisible(false).SetRequired(true);
}

// The pages on the simplified layout; else the guard's question and a
// silent stop, no page.
void TnRuvDPWizardAdmissao::CriarListaDM() {
  TnDMPowerParamWizard::CriarListaDM();
  if (!bookkeeping::TneSocialUtil::EhLeiauteSimplicado01_00_00(TnRuvUtilAdmissao::EmpresaAtiva())) {
    TnRuvUtilAdmissao guarda;
    guarda.VerificarAlteracaoConfigEsocial(false);
    return;
  }
  using E = TnMenusWizardAdmissaoEnum;
  using enum TnMenusWizardAdmissao;
  // The order of the calls is the order of the pages.
  for (const TnMenusWizardAdmissao pagina : {tMenuDadosIniciais, tMenuDadosObrigatorios, tMenuDadosNaoObrigatorios})
    AddDM(E::GetName(pagina), E::GetDescription(pagina), false, false);
  AddDP(E::GetName(tMenuCadastroComplementares), E::GetDescription(tMenuCadastroComplementares), true);
}

// A step of 0 or more means that the pages are already running. Before that, Start comes first and
// the assistant is then built on the started wizard; until then WizardAtivo returns null.
void TnRuvDPWizardAdmissao::Executar() {
  if (PassoAtual() >= 0) {
    TnDMPowerParamWizard::Executar();
    return;
  }
  Start();
  assistente_ = std::make_unique<report::TnAssistenteWizard>(*this);
}

void TnRuvDPWizardAdmissao::IniciarValores() {
  for (const char* parametro : kParametrosIniciaisAdmissao) SetValor(parametro, GetControlValues(parametro));
}

}  // namespace corvane

namespace nRuvDPWizardAdmissao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPWizardAdmissao>(corvane::kFatosWizardAdmissao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPWizardAdmissao_U
