/*
 * Keeps one main window per user context and decides from it whether an action can be opened.
 * InstalarJanelaPrincipal creates the window inside a context service, and the other free
 * functions look it up there without creating it. Menu builds its tree on demand from the
 * context's actions, and each completed AtualizarMenus run raises the version that watchers
 * compare.
 */
#include "nJanelaPrincipalHost_U.h"

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace host {

namespace {

// The context's service owns the window; janela stays null until InstalarJanelaPrincipal fills it.
struct TnGuardaJanela {
  std::unique_ptr<TnJanelaPrincipalHost> janela;
};

// There is nobody to show the dialog to: it closes as confirmed with the
// values chosen last, so that a module requiring a name that is empty gets
// the dialog's own refusal, which tells the person what to select.
void ConfirmarComoEsta(fw::TnDMSelecao& selecao, fw::TnDialogoSelecao& dialogo) {
  selecao.FecharDialogo(dialogo, fw::TnResultadoModal::Ok);
}

}  // namespace

TnJanelaPrincipalHost::TnJanelaPrincipalHost(fw::TnContextoHost& contexto) : contexto_(contexto) {}
TnJanelaPrincipalHost::~TnJanelaPrincipalHost() = default;

fw::TnActionList& TnJanelaPrincipalHost::Actions() { return fw::MontarActionsDoContexto(contexto_); }

fw::TnArvoreMenu* TnJanelaPrincipalHost::Menu() {
  fw::TnActionList& lista = Actions();
  // Only the number of actions is compared, so a replacement that keeps the count does not rebuild
  // the tree. A rebuild invalidates pointers returned earlier.
  if (!menu_ || actionsNoMenu_ != lista.Count()) {
    auto novo = std::make_unique<fw::TnArvoreMenu>(lista);
    // The category state must be copied before the old tree is replaced.
    if (menu_) novo->CopiarEstadoCategorias(*menu_);
    menu_ = std::move(novo);
    actionsNoMenu_ = lista.Count();
  }
  return menu_.get();
}

void TnJanelaPrincipalHost::AtualizarMenus() {
  // The switches may ask for a refresh while they run.
  if (atualizando_) return;
  atualizando_ = true;
  // The destructor clears the flag and raises the version even when a switch throws; otherwise
  // later refreshes would be ignored.
  struct TnFim {
    TnJanelaPrincipalHost& janela;
    ~TnFim() {
      janela.atualizando_ = false;
      ++janela.versao_;
    }
  } fim{*this};
  if (fw::TnDMSelecao* selecao = fw::SelecaoAtivaSeExiste(contexto_)) {
    fw::TnEscopoContexto escopo(contexto_);
    selecao->HabilitarDesabilitarMenus(Actions());
  }
}

TnJanelaPrincipalHost& InstalarJanelaPrincipal(fw::TnContextoHost& contexto) {
  TnGuardaJanela& guarda = contexto.Servico<TnGuardaJanela>();
  if (!guarda.janela) {
    guarda.janela = std::make_unique<TnJanelaPrincipalHost>(contexto);
    fw::DefinirJanelaPrincipal(contexto, guarda.janela.get());
    fw::DefinirApresentadorSelecao(contexto, ConfirmarComoEsta);
  }
  return *guarda.janela;
}

TnJanelaPrincipalHost* JanelaDoHost(fw::TnContextoHost& contexto) {
  const TnGuardaJanela* guarda = contexto.ServicoSeExiste<TnGuardaJanela>();
  // Null both without the service and with an empty one.
  return guarda ? guarda->janela.get() : nullptr;
}

std::uint64_t VersaoMenu(fw::TnContextoHost& contexto) {
  const TnJanelaPrincipalHost* janela = JanelaDoHost(contexto);
  return janela ? janela->VersaoMenu() : 0;
}

bool ActionHabilitada(fw::TnContextoHost& contexto, const fw::TnAction& action) {
  if (!action.Enabled()) return false;
  TnJanelaPrincipalHost* janela = JanelaDoHost(contexto);
  // Without a window, Enabled alone decides.
  return !janela || janela->Menu()->ActionAlcancavel(action);
}

std::string TextoActionDesabilitada(const fw::TnAction& action) {
  return "Ação desabilitada para a empresa selecionada: " + (action.Caption().empty() ? action.Nome() : action.Caption());
}

}  // namespace host
