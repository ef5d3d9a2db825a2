#pragma once
// The host's main window of a user context, for the faces that have no
// window of their own (the web client, the command line): the user's menu,
// which the company's menu switches act on, the menu refresh a selection
// asks for, and the presenter of the selection dialog. The web client
// watches the menu's version and loads the menu again when it changes.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/framework/modules/nDMSelecao_U.h"

namespace fw {
class TnAction;
class TnArvoreMenu;
}  // namespace fw

namespace host {

class TnJanelaPrincipalHost : public fw::ITnJanelaPrincipal {
 public:
  explicit TnJanelaPrincipalHost(fw::TnContextoHost& contexto);
  ~TnJanelaPrincipalHost() override;

  // Runs the selection's menu switches over the user's actions and menu,
  // then counts a new version of the menu.
  void AtualizarMenus() override;
  fw::TnActionList& Actions() override;
  // The host's menu form: it runs the switches itself on a refresh.
  bool EhFormMenu() const override { return true; }
  // Made again when actions were added since (a saved sequence), with the
  // categories switched as they were.
  fw::TnArvoreMenu* Menu() override;

  std::uint64_t VersaoMenu() const { return versao_.load(); }

 private:
  fw::TnContextoHost& contexto_;
  std::unique_ptr<fw::TnArvoreMenu> menu_;
  size_t actionsNoMenu_ = 0;
  std::atomic<std::uint64_t> versao_{1};
  bool atualizando_ = false;
};

// Makes the window the context's main window (kept with the context) and
// installs the selection presenter. A second call keeps the first window.
TnJanelaPrincipalHost& InstalarJanelaPrincipal(fw::TnContextoHost& contexto);
// nullptr when none was installed.
TnJanelaPrincipalHost* JanelaDoHost(fw::TnContextoHost& contexto);
// 0 when the context has no window.
std::uint64_t VersaoMenu(fw::TnContextoHost& contexto);

// Whether the person may open the action by name: enabled, and under no
// category the switches turned off (the host's menu when there is one).
bool ActionHabilitada(fw::TnContextoHost& contexto, const fw::TnAction& action);
// "Ação desabilitada para a empresa selecionada: CAPTION".
std::string TextoActionDesabilitada(const fw::TnAction& action);

}  // namespace host
