/*
 * Builds the page lists of three wizards and registers their classes with captions and menu
 * places. Executar has two roles: the first call starts the pages, and a call while they are open
 * goes to the base class. The two raise wizards also copy a given raise code into the shared
 * values that their pages read. Pages are named by class in strings, so the compiler does not
 * catch a misspelt name.
 */
#include "nRuvDPWizardDissidio_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMSindDissidio_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kAreaTrabalhoDissidio = "TnRuvDPAreaTrabalhoDissidio";
constexpr TnFatosClasse kFatosWizardDissidio{.categoria = menu::kAreaDissidioCadastro,
                                             .caption = "Wizard do Cadastro do Dissídio",
                                             .ordem = 3,
                                             .areaTrabalho = kAreaTrabalhoDissidio};
constexpr TnFatosClasse kFatosWizardDissidioCalculo{.categoria = menu::kAreaDissidioCalculo,
                                                    .caption = "Wizard Cálculo do Dissídio",
                                                    .ordem = 3,
                                                    .areaTrabalho = kAreaTrabalhoDissidio};
constexpr TnFatosClasse kFatosWizardReajustePercent{.categoria = menu::kHistoricoSalarioReajuste,
                                                    .caption = "Reajuste Salarial em Percentuais",
                                                    .ordem = 30};
}  // namespace

// ---------------------------------------------------------------- the run

void TnRuvDPWizardDissidioBase::Executar() {
  // A step index of 0 or more means the pages are already open. Without this branch, the second
  // run would start the wizard again and replace the assistant that is walking it.
  if (PassoAtual() >= 0) {
    TnDMPowerParamWizard::Executar();
    return;
  }
  Start();
  assistente_ = std::make_unique<report::TnAssistenteWizard>(*this);
}

void TnRuvDPWizardDissidioRaise::CriarParametros() {
  TnDMPowerParamWizard::CriarParametros();
  Params().AddItemEntrada(kParamCodigoDissidioWizard, "Dissídio", "CODIGOSINDDISSIDIO").SetVisible(false);
}

void TnRuvDPWizardDissidioRaise::IniciarValores() {
  TnDMPowerParamWizard::IniciarValores();
  const std::string codigo(ApararEspacos(GetControlValues(kParamCodigoDissidioWizard)));
  // A blank parameter leaves the shared value untouched, while " 1 " is stored as "1".
  if (!codigo.empty()) SetValor(kChaveWizardDissidio, codigo);
}

// ---------------------------------------------------------------- the pages

void TnRuvDPWizardDissidio::CriarListaDM() {
  TnDMPowerParamWizard::CriarListaDM();
  // The order of these calls is the order of the pages, here indexes 0 to 3.
  AddDM("TnRuvDMSindDissidio", "Dissídio", false, false);
  AddDM("TnRuvDMSindNormativo", "Normativo", false, false);
  AddDP("TnRuvDPReajusteSalarialAcordoConvDissidio", "Reajuste Salarial", false);
  AddDM("TnRuvDMSindDissidioEmpresa", "Empresas", false, false);
}

// The cloud starts with the provisional calculation: its raise comes with
// the wizard.
void TnRuvDPWizardDissidioCalculo::CriarListaDM() {
  TnDMPowerParamWizard::CriarListaDM();
  // Either cloud flag is enough to drop this page. The later pages then move up by one: "Calcular
  // Rascunho" is index 1 of six on the desktop and index 0 of five in the cloud, so find a page by
  // caption rather than by a fixed index.
  if (!EhCloud() && !Cloud()) AddDP("TnRuvDPCalculoDissidioParametro", "Seleção Dissídio", true);
  AddDP("TnruvDPCalculoDissidio", "Calcular Rascunho", false);
  AddDP("TnRuvDPConferenciaCalcDissidio", "Conferência Rascunho", false);
  AddDP("TnRuvDPCalcDissidioEfetivacao", "Integrar Rascunho - Pgto", false);
  AddDM("TnRuvDMRescisaoComplDissidio", "Rescisão Complementar", false, true);
  AddDP("TnRuvDPConferenciaCalcEfetivadoDissidio", "Conferência Integração", false);
}

void TnRuvDPWizardReajustePercent::CriarListaDM() {
  TnDMPowerParamWizard::CriarListaDM();
  AddDP("TnRuvDPReajustePercentParams", "Parâmetros", true);
  AddDP("TnRuvDPReajustePercentIntervalo", "Faixas", true);
  AddDP("TnRuvDPReajustePercentRascunho", "Rascunho", true);
}

}  // namespace corvane

namespace nRuvDPWizardDissidio_U {
namespace {
// The facts are constexpr, so they hold their values before this object is built, whatever the
// order of initialisation.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDPWizardDissidio>(corvane::kFatosWizardDissidio),
    fw::Classe<corvane::TnRuvDPWizardDissidioCalculo>(corvane::kFatosWizardDissidioCalculo),
    fw::Classe<corvane::TnRuvDPWizardReajustePercent>(corvane::kFatosWizardReajustePercent));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPWizardDissidio_U
