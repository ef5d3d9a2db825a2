#pragma once
// The main menu: the tree the host builds from the registered classes'
// actions. Category paths split on "\" into levels; a level's order number
// ("02 Funcionários") sorts it and is left out of what is shown
// ("Funcionários"); levels of one caption under one parent are one category,
// ordered by the lowest of their numbers. Under a category, subcategories
// come first (by order number, then name), then items (by order value, then
// caption). What sits under the top level "Interno" is opened by name only
// and never shows.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace fw {

class TnRegistroClasse;
class TnContextoHost;

// A level without its order number: "060 Rescisões" -> "Rescisões" (the
// number is the leading digits followed by a space).
std::string PegarPaiInfo(std::string_view nivel);
// The whole path without order numbers: "02 Funcionários\060 Rescisões" ->
// "Funcionários\Rescisões".
std::string CaminhoSemOrdem(std::string_view categoria);

// Asks every registered class for its actions with the running modules.
// Actions a class adds are marked with its class name and selection names
// when it left them blank. A class whose GerarPrincAction fails is logged and
// passed over, so that one class does not take the menu down. The process's
// registry is followed by the rights actions of the running modules
// (FOnGerarPrincActionMods).
void GerarActionsRegistradas(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando,
                             const TnRegistroClasse& registro);
void GerarActionsRegistradas(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

// The host's handler of main actions: shows the action's class (ShowForm in
// the current context, the action recorded as its creator).
void AbrirClasseDaAction(TnAction& action);

// What a library adds to a user's actions once the classes have given theirs
// (the saved process sequences, the installation's switches). Runs with the
// context current. Registered by name, so that a unit's shut-down removes
// its own; a name given again replaces the hook.
using TnAoMontarActions = std::function<void(TnActionList& lista, TnContextoHost& contexto)>;
void RegistrarAoMontarActions(std::string nome, TnAoMontarActions hook);
void DesregistrarAoMontarActions(std::string_view nome);

// The context's actions, made on first use: every registered class's actions
// with the context's running modules, then the hooks in the order registered
// (a failing hook is logged and passed over, as a failing class is).
TnActionList& MontarActionsDoContexto(TnContextoHost& contexto,
                                      const TnExecutarAction& executar = AbrirClasseDaAction);

struct TnNoMenu {
  std::string nivel;    // the level as in the path ("060 Rescisões"); the caption for items
  std::string caption;  // as shown
  TnAction* action = nullptr;  // null for a category
  bool enabled = true;  // of a category (an item's are its action's)
  bool visible = true;
  std::vector<std::unique_ptr<TnNoMenu>> filhos;

  bool EhCategoria() const { return action == nullptr; }
  bool Visivel() const { return action ? action->Visible() : visible; }
  bool Habilitado() const { return action ? action->Enabled() : enabled; }
};

// One visible item with the path shown to reach it.
struct TnEntradaMenu {
  std::string caminho;  // "Funcionários\Rescisões"
  std::string caption;
  TnAction* action = nullptr;
};

class TnArvoreMenu {
 public:
  // Actions with an empty category or kept out of menus (SemMenu, not
  // CriarMenu) are left out, and so is a lookup twin beside an item of its
  // caption at its level that shows its table: the registry's stays, else
  // the first twin's (the others still open by name). The actions stay in
  // the caller's list, which must outlive the tree.
  explicit TnArvoreMenu(const TnActionList& lista);

  const TnNoMenu& Raiz() const { return raiz_; }

  // Enables or shows every category and item whose caption (without order
  // numbers, any case) matches, under a parent of that caption when given.
  // Returns how many matched.
  int EdEnabledMenu(std::string_view caption, bool valor, std::string_view captionPai = {});
  int EdVisibleMenu(std::string_view caption, bool valor, std::string_view captionPai = {});

  // The enabled and shown states of another tree's categories, matched by
  // their whole path: a tree made again after actions were added keeps the
  // switches applied to the old one.
  void CopiarEstadoCategorias(const TnArvoreMenu& anterior);
  // Whether the action may be opened from this menu: enabled itself and
  // under no category switched off or hidden. An action the menu does not
  // hold (details, rights, buttons) answers its own Enabled.
  bool ActionAlcancavel(const TnAction& action) const;

  // The visible items in menu order.
  std::vector<TnEntradaMenu> Listar() const;
  // The visible items whose caption or path holds the text (any case, accents ignored).
  std::vector<TnEntradaMenu> Buscar(std::string_view texto) const;
  // The visible tree, two spaces per level; items as "Caption [actName]",
  // disabled ones marked " (desabilitado)".
  std::string Texto() const;

 private:
  using TnAlteracao = void (*)(TnNoMenu&, bool);
  int EditarMenu(std::string_view caption, bool valor, std::string_view captionPai, TnAlteracao alterar);

  TnNoMenu raiz_;
};

// Folds case and the accents of Portuguese letters, for searching.
std::string TextoParaBusca(std::string_view texto);

}  // namespace fw
