/*
 * Describes two EFD-Reinf work areas to the framework and builds what they show: the action that
 * opens them, the menu, the header widget and the home detail. The facts at the top feed both the
 * actions and the unit registration at the end, so the two agree. In an area's life
 * DataModuleCreate comes first and prepares the widget, then DepoisConfigurar loads the home and
 * raises FPodeCarregarDetalhe, which ActionHomeExecute checks before loading it again. The second
 * class inherits all of this and replaces only its action and its menu, the latter put together
 * from helpers that both menus share.
 */
#include "nRuvDPAreaTrabalhoEFDReinfWidget_U.h"

#include <exception>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {
constexpr int kDireitoPadraoAreaEFDReinf = 56;
constexpr TnFatosClasse kFatosAreaEFDReinfWidget{.categoria = menu::kAreasTrabalho,
                                                 .caption = "EFD-Reinf",
                                                 .ordem = 5,
                                                 .modulo = kModuloFiscal,
                                                 .direitoPadrao = kDireitoPadraoAreaEFDReinf};
// Differs from the facts above only in module and order; the caption is the same, so with both
// modules running two actions read "EFD-Reinf", told apart by order 2 and 5 and by class.
constexpr TnFatosClasse kFatosAreaEFDReinfWidgetnRuv{.categoria = menu::kAreasTrabalho,
                                                     .caption = "EFD-Reinf",
                                                     .ordem = 2,
                                                     .modulo = kModuloFolha,
                                                     .direitoPadrao = kDireitoPadraoAreaEFDReinf};

template <class T>
void AcaoAreaEFDReinf(TnActionList& lista, const TnFatosClasse& fatos, const TnExecutarAction& executar,
                      const TnModulos& rodando) {
  TnAction* action = AdicionarActionDe<T>(lista, fatos, executar, rodando);
  // The action is null when the class's module is not among those running: with only kModuloFolha
  // in rodando, the kModuloFiscal class gets none. The options are therefore set only on an action
  // that was really added.
  if (action) action->SetCriarHTTP(true).SetControlaDireito(true).SetAjusteBooleano(true);
}
}  // namespace

void TnRuvDPAreaTrabalhoEFDReinfWidget::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                         const TnModulos& rodando) {
  AcaoAreaEFDReinf<TnRuvDPAreaTrabalhoEFDReinfWidget>(lista, kFatosAreaEFDReinfWidget, executar, rodando);
}

// A static method cannot be overridden, so this one hides the base's and must name its own class
// and facts; through the inherited one the action would be that of the fiscal class.
void TnRuvDPAreaTrabalhoEFDReinfWidgetnRuv::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                             const TnModulos& rodando) {
  AcaoAreaEFDReinf<TnRuvDPAreaTrabalhoEFDReinfWidgetnRuv>(lista, kFatosAreaEFDReinfWidgetnRuv, executar, rodando);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDPAreaTrabalhoEFDReinfWidget::DataModuleCreate() {
  TnDMPowerParamAreaTrabalho::DataModuleCreate();
  SetCriadoComoAreaTrabalho(true);
  FPodeCarregarDetalhe = false;
  // The lambda reads the detail each time it runs, not now, when no home has been loaded yet.
  // Without a detail the class name is left empty and title and colour still stand.
  nWidgetContainer_.DefinirMontagem([this] {
    return std::vector<TnWidgetContainer::TnWidget>{
        {GetTituloArea(), Detalhe() ? Detalhe()->NomeClasse() : std::string(), GetMenuColor()}};
  });
  // A dynamic_cast to void pointer gives the address of the complete object, so the key is the
  // same whichever base the pointer came from.
  nWidgetContainer_.PublicarNaTela(dynamic_cast<const void*>(this));
}

void TnRuvDPAreaTrabalhoEFDReinfWidget::DepoisConfigurar() {
  TnDMPowerParamAreaTrabalho::DepoisConfigurar();
  // CarregarHome does not look at the flag, so it can run before the flag goes up. It also
  // swallows standard exceptions, so the flag rises even when the home failed to open, and the
  // home action can then try again.
  CarregarHome();
  FPodeCarregarDetalhe = true;
}

// Before the area is configured there is no home to bring back.
void TnRuvDPAreaTrabalhoEFDReinfWidget::ActionHomeExecute() {
  TnDMPowerParamAreaTrabalho::ActionHomeExecute();
  // The base's handling of the action runs in either case; the flag holds back only the reload.
  if (FPodeCarregarDetalhe) CarregarHome();
}

// The transaction work area failing to open leaves the page without its
// home; the menu still serves.
void TnRuvDPAreaTrabalhoEFDReinfWidget::CarregarHome() {
  try {
    // Only exceptions derived from std::exception are turned into a log line; anything else passes
    // on to the caller.
    CarregarDetalhe(kClasseHomeAreaEFDReinf);
  } catch (const std::exception& e) {
    LogDebug("TnRuvDPAreaTrabalhoEFDReinfWidget",
             std::string("Área de trabalho EFD-Reinf sem o detalhe ") + kClasseHomeAreaEFDReinf + ": " + e.what());
  }
  // Kept outside the try so that it follows a failed load as well: the widget names the current
  // detail, which the attempt may have changed.
  nWidgetContainer_.TryRebuild();
}

std::string TnRuvDPAreaTrabalhoEFDReinfWidget::GetEnderecoAjuda() const {
  return EnderecoConfigurado(kVarAjudaAreaEFDReinf, "");
}

int TnRuvDPAreaTrabalhoEFDReinfWidget::CodigoEmpresa() const {
  // Blanks around the number are dropped first, so " 12 " gives 12. A result of 0 does not tell a
  // stored zero from text that is no number.
  return InteiroDeTextoOuZero(ApararEspacos(PegarValorExternalVar("gCodigoEmpresa")));
}

// ---------------------------------------------------------------- the menus

void TnRuvDPAreaTrabalhoEFDReinfWidget::CreateMenuItems(TnMenu& menu) {
  TnDMPowerParamAreaTrabalho::CreateMenuItems(menu);
  MontarMenuCompleto(menu, EhWebOrWebExe());
}

void TnRuvDPAreaTrabalhoEFDReinfWidgetnRuv::CreateMenuItems(TnMenu& menu) {
  // Calls the common base directly, past the parent class, whose version would add the full menu
  // ahead of the short one.
  TnDMPowerParamAreaTrabalho::CreateMenuItems(menu);
  MontarMenuFolha(menu, EhWebOrWebExe());
}

namespace {

void MenuConfiguracoesEFDReinf(TnMenu& menu, bool web) {
  menu.Add("Configurações", {}, -1, 0);
  menu.AddItem("Informações do Contribuinte", "TnRuvDMeSocialCFG");
  menu.AddItem("Processos Judiciais/Administrativos", "TnRuvDMProcessoJudAdm");
  menu.AddItem("Entidades Ligadas", "TnPellDMEntidadeLigadaAreaTrabalhoEFDReinf");
  menu.AddItem("Natureza de Rendimentos", web ? "TnHalmDMNaturezaRendimento" : "TnHalmDCNaturezaRendimento");
  menu.AddItem("Organogramas", "TnRuvDMOrganograma");
  menu.AddSubitem("Serviço de Transmissão");
  menu.AddItem("Instância Serviço eSocial/Reinf", "TnRuvDMInstanciaServicoeSocialReinf");
  menu.AddItem("Configuração de Serviço do Monitor Transmissão de Eventos", "TnRuvDMeSocialCfgServico");
  // On the desktop this submenu has four entries, on the web three.
  if (!web) menu.AddItem("Visualizar Log - Monitor Transmissão Eventos", "TnDPLogMonitorTransmissaoEvento");
  menu.AddItem("Reiniciar o Ambiente EFD-Reinf", "TnRuvDPEFDReinfReiniciarAmbiente");
  menu.EndSubitem();
}

void MenuGerarEventosEFDReinf(TnMenu& menu) {
  menu.Add("Gerar Eventos", {}, -1, 0);
  menu.AddItem("Eventos Iniciais", "TnRuvDPEFDReinfGerarEventosIniciais");
  menu.AddItem("Eventos Periódicos", "TnRuvDPEFDReinfGerarEventosPeriodicos");
  menu.AddItem("Eventos de Fechamento", "TnRuvDPEFDReinfFechamentoPeriodicos");
  menu.AddItem("Eventos de Reabertura", "TnRuvDPEFDReinfReaberturaPeriodicos");
}

// Opens no menu of its own: the entries go into whichever one the caller opened last, so a
// menu.Add must come before the call.
void ItensServicosEFDReinf(TnMenu& menu) {
  menu.AddItem("Serviços Tomados", "TnHalmDMOutraEmpPgto");
  menu.AddItem("Serviços Prestados", "TnHalmDMRecebimento");
}

void ItensOutrasEmpresasEFDReinf(TnMenu& menu) {
  menu.AddItem("Outras Empresas", "TnRuvDMOutraEmpresa");
  menu.AddItem("Configurações Outras Empresas", "TnRuvDMOutraEmpEmp");
}

void ItensRelatoriosServicosEFDReinf(TnMenu& menu) {
  menu.AddItem("Relatório Serviços Tomados", "nruvRROutraEmpPgto");
  menu.AddItem("Relatório Serviços Prestados", "nruvRRRecebimento");
}

}  // namespace

// Needs no open area, since the executable's kind comes in as a parameter. The order of the calls
// is the order of the entries.
void TnRuvDPAreaTrabalhoEFDReinfWidget::MontarMenuCompleto(TnMenu& menu, bool web) {
  MenuConfiguracoesEFDReinf(menu, web);

  menu.Add("Lançamentos", {}, -1, 0);
  ItensServicosEFDReinf(menu);
  menu.AddSubitem("Demais Rendimentos Pagos/Creditados");
  menu.AddItem("Demais Rendimentos Pagos", "TnHalmDMOutroRendimentoPago");
  menu.AddItem("Rendimentos Pagos a Residentes no Exterior", "TnHalmDMRendimentoPagoResidEXT");
  menu.AddItem("Pagamentos a Beneficiários não Identificados", "TnHalmDMPagamentoBenefNaoIdent");
  // Returns to the level of "Lançamentos": "Retidos Entradas", added next, stands beside the
  // submenu and not inside it.
  menu.EndSubitem();
  menu.AddItem("Retidos Entradas", "TnHalmDMLctoFisEntRetido");
  ItensOutrasEmpresasEFDReinf(menu);
  menu.AddItem("Pessoa Exterior", "TnPellDMPessoaExterior");
  menu.AddSubitem("Facilitadores");
  menu.AddItem("Gerar Serviços Tomados ou Prestados", "TnHalmDPGerarServicoTomadoPrestado");
  menu.AddItem("Gerar Funrural Aquisição Produção Rural", "TnHalmDPGerarLancamentosAquisicaoProducaoRural");
  menu.AddItem("Gerar/Atualizar Impostos Retidos Entrada", "TnHalmDPGerarAtualizarImpostosRetidosEnt");
  menu.AddItem("Gerar/Atualizar Impostos Retidos Saída", "TnHalmDPGerarAtualizarImpostosRetidosSai");
  menu.EndSubitem();

  MenuGerarEventosEFDReinf(menu);

  menu.Add("Demonstrativos", {}, -1, 0);
  menu.AddItem("Demonstrativos EFD-Reinf", "TnRuvDPEFDReinfDemonstrativoCloud");
  menu.AddItem("Consulta Personalizada dos Retidos", "TnHalmDPConsultaLctoRetidoPersonalizada");
  ItensRelatoriosServicosEFDReinf(menu);
  menu.AddItem("Relatório Aquisição Produção Rural", "nHalmRRAquisicaoProducaoRural");
  menu.AddItem("Conferência DIRF eSocial/EFD-Reinf", "nRuvRRConsultaIRRFTrabalhador");
}

// Changes in the shared helpers reach both menus, but "Demonstrativos EFD-Reinf" and "Conferência
// DIRF eSocial/EFD-Reinf" are written out in each and have to be changed twice.
void TnRuvDPAreaTrabalhoEFDReinfWidget::MontarMenuFolha(TnMenu& menu, bool web) {
  MenuConfiguracoesEFDReinf(menu, web);
  menu.Add("Lançamentos", {}, -1, 0);
  ItensServicosEFDReinf(menu);
  ItensOutrasEmpresasEFDReinf(menu);
  MenuGerarEventosEFDReinf(menu);
  menu.Add("Demonstrativos", {}, -1, 0);
  menu.AddItem("Demonstrativos EFD-Reinf", "TnRuvDPEFDReinfDemonstrativoCloud");
  ItensRelatoriosServicosEFDReinf(menu);
  menu.AddItem("Conferência DIRF eSocial/EFD-Reinf", "nRuvRRConsultaIRRFTrabalhador");
}

}  // namespace ostrel

namespace nRuvDPAreaTrabalhoEFDReinfWidget_U {
namespace {
// The facts live in an unnamed namespace of ostrel, reachable here because this is the same
// translation unit. Being constexpr, they are ready before this object is constructed.
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<ostrel::TnRuvDPAreaTrabalhoEFDReinfWidget>(ostrel::kFatosAreaEFDReinfWidget),
                                   fw::Classe<ostrel::TnRuvDPAreaTrabalhoEFDReinfWidgetnRuv>(
                                       ostrel::kFatosAreaEFDReinfWidgetnRuv));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAreaTrabalhoEFDReinfWidget_U
