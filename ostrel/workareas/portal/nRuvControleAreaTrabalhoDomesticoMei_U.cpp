/*
 * Builds the domestic/MEI work area: its menu of groups and actions, the layout of its tabs and
 * the handlers behind the menu. The form registers actions by name, and the controller later looks
 * up the same names to bind them, so the two sets of strings must agree. Opening the scheduled
 * list also creates the portal browser in a lower panel; if that fails, the text is kept and shown
 * in the tab while the list stays usable. The initial-event handlers run on a shared singleton
 * that the controller releases when it is destroyed.
 */
#include "nRuvControleAreaTrabalhoDomesticoMei_U.h"

#include <exception>

#include "nControlePortalDomesticoMei_U.h"
#include "ostrel/workareas/nRuvActionsEventosIniciaisAreaTrabalho_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/values/nLog_U.h"

namespace ostrel {

using namespace fw;

namespace {

using TnAcoesIniciaisDomestico = TnSingleton<TnRuvActionsEventosIniciaisAreaTrabalho>;

// The form's actions and items, group by group.
struct TnItemAreaDomestico {
  // The action name is the key ConfigurarAcoes uses to find the action; an empty atalho means no
  // shortcut.
  const char* grupo;
  const char* item;
  const char* acao;
  const char* caption;
  const char* atalho;
};
constexpr TnItemAreaDomestico kItensAreaDomestico[] = {
    {kGrupoOpcoes, "navEcluirEventoTrans", "nacEcluirEventoTrans", "Excluir Transações Não Processadas", ""},
    {kGrupoTransacoes, "navBAgendadas", "nactAgendadas", "Agendadas", ""},
    {kGrupoProcessadas, "navBRejeitadas", "nactRejeitadas", "Rejeitadas", ""},
    {kGrupoProcessadas, "navBProcessadas", "nactProcessadas", "Processadas", ""},
    {kGrupoInicio, "navBEventosIniciais", "nactGerarEventosIniciais", "Gerar Eventos Iniciais", "Ctrl+Alt+W"},
    {kGrupoInicio, "navCargaInicialEventoTabela", "nacEventoIniciaisTabela", "Eventos Tabela", "Ctrl+Alt+X"},
    {kGrupoInicio, "navCargaInicialEventoNaoPeriodico", "nacEventoIniciaisNaoPeriodico", "Eventos Não Periódicos",
     "Ctrl+Alt+Y"},
    {kGrupoInicio, "navCargaInicialEventoPeriodico", "nacEventosPeriodicos", "Eventos Periódicos", "Shift+Ctrl+Alt+E"},
};

}  // namespace

// ---------------------------------------------------------------- the form

TnRuvFPAreaTrabalhoDomesticoMei::TnRuvFPAreaTrabalhoDomesticoMei() {
  // The frame's groups again, the charts' group left out; the scope item stays first.
  LimparGrupos(kPaginaEventos);
  // The groups come before the items, which refer to them by name.
  AdicionarGrupo(kGrupoOpcoes, "Opções", kPaginaEventos);
  AdicionarGrupo(kGrupoTransacoes, "Transações", kPaginaEventos);
  AdicionarGrupo(kGrupoProcessadas, "Processadas", kPaginaEventos);
  AdicionarGrupo(kGrupoInicio, "Carga Inicial", kPaginaEventos);
  // Uses an action this constructor does not add; ConfigurarAcoes gives it its handler.
  AdicionarItem(kGrupoOpcoes, kItemTodos, kAcaoTodasEmpresas, kCaptionTodasEmpresas);
  for (const TnItemAreaDomestico& i : kItensAreaDomestico) {
    // The action is added before the item that names it.
    AdicionarAcao(i.acao, i.caption, i.atalho);
    AdicionarItem(i.grupo, i.item, i.acao);
  }
}

// ---------------------------------------------------------------- the tab

bool TnRuvControleTelaDomesticoMei::EhTransacaoDomesticoMei(const std::string& classe) {
  // A prefix test: rfind limited to position 0 matches only at the start, so the scheduled class
  // and longer names beginning with it pass, while a name that merely contains it does not.
  return classe.rfind("TnRuvDMDomesticoMeiTransacao", 0) == 0;
}

void TnRuvControleTelaDomesticoMei::ConfigurarPainelOrigem() {
  // Other classes keep the layout they already have.
  if (!EhTransacaoDomesticoMei(Nome())) return;
  // The exact name is the scheduled list, the one tab that hosts the portal; the other domestic
  // lists take half the window and no lower panel.
  if (Nome() != "TnRuvDMDomesticoMeiTransacao") {
    FLayout = {.topo = false, .metadeJanela = true, .altura = 0};
    return;
  }
  FLayout = {.topo = true, .metadeJanela = false, .altura = kAlturaFormAgendadasDomestico};
  // Set before the controller is looked up, so the tab announces the panel even when no portal
  // controller is installed.
  FTemPainelFundo = true;
  const auto controle = TnRuvControleNavegadocaoDomesticoMeiPortal::DoContexto();
  if (!controle) return;
  // The parent must be known first, because the browser module is made inside that panel.
  controle->SetParent(kPainelFundoDomesticoMei);
  // The list is there also when the portal is not: the panel says why.
  try {
    controle->Criarnavegador();
  } catch (const std::exception& e) {
    // Not raised again: DescreverAba passes the text on to the tab.
    FFalhaNavegador = e.what();
    Logar("portal", "navegador doméstico: " + FFalhaNavegador);
  }
}

// Relies on ConfigurarPainelOrigem having run, as both the panel flag and the failure text are set
// there.
void TnRuvControleTelaDomesticoMei::DescreverAba(TnAbaArea& aba) const {
  if (!FTemPainelFundo) return;
  aba.painelOrigem = true;
  aba.legendaOrigem = kCaptionPainelFundoDomesticoMei;
  aba.origem = FFalhaNavegador;
}

// ---------------------------------------------------------------- the controller

TnRuvControleAreaTrabalhoDomesticoMei::~TnRuvControleAreaTrabalhoDomesticoMei() {
  // The click handlers ask for the instance each time and keep no pointer to it.
  TnAcoesIniciaisDomestico::ReleaseInstance();
}

// Makes the base controller work with the domestic tab, and so with its layout rules, on the same
// form.
std::unique_ptr<TnRuvControleTela> TnRuvControleAreaTrabalhoDomesticoMei::CriarControleTela() {
  return std::make_unique<TnRuvControleTelaDomesticoMei>(FFormView);
}

void TnRuvControleAreaTrabalhoDomesticoMei::ConfigurarAcoes() {
  // The base binds first, so the handlers set below are the later ones.
  TnRuvControleAreaTrabalho::ConfigurarAcoes();
  // The action must exist, since the result is dereferenced at once; the same holds for each
  // lookup below.
  TnAction& todas = *FFormView.Acao(kAcaoTodasEmpresas);
  todas.SetOnExecute([this](TnAction&) { TodasEmpresasExecute(); });
  using A = TnRuvActionsEventosIniciaisAreaTrabalho;
  struct TnLigacao {
    const char* acao;
    void (A::*handler)(TnDM&);
  };
  // These handlers share one signature, so a table of member pointers can bind them in one loop.
  std::vector<TnLigacao> ligacoes = {{"nacEcluirEventoTrans", &A::btnExcluirEventosTransacaoClick},
                                     {"nacEventoIniciaisTabela", &A::btnGerarEVentosIniciaisTabelaClick},
                                     {"nacEventoIniciaisNaoPeriodico", &A::btnGerarEVentosIniciaisNaoPeriodicoClick},
                                     {"nacEventosPeriodicos", &A::btnGerarEventosPeriodicosClick}};
  // Decided once, at configuration. When it answers true, "nactGerarEventosIniciais" gets no
  // handler here, though its item stays in the menu.
  if (!TnAcoesIniciaisDomestico::GetInstance()->TemESocialCfgProducao())
    ligacoes.push_back({"nactGerarEventosIniciais", &A::btnGerarEVentosIniciaisClick});
  // Read now and captured as a pointer, so FProgresso must already be set, and a later change to
  // it would not reach the handlers.
  TnDM* area = FProgresso;
  // Each closure copies its member pointer, because the table is local and gone when the handlers
  // run.
  for (const TnLigacao& l : ligacoes)
    FFormView.Acao(l.acao)->SetOnExecute(
        [area, handler = l.handler](TnAction&) { ((*TnAcoesIniciaisDomestico::GetInstance()).*handler)(*area); });
  // ConfigurarPainelOrigem compares against this exact class name to give the tab its portal
  // panel; change both together.
  RegistrarAcaoDetalhe(*FFormView.Acao("nactAgendadas"), "TnRuvDMDomesticoMeiTransacao");
  RegistrarAcaoDetalhe(*FFormView.Acao("nactProcessadas"), kClasseDomesticoProcessadas);
  RegistrarAcaoDetalhe(*FFormView.Acao("nactRejeitadas"), kClasseDomesticoRejeitadas);
}

}  // namespace ostrel
