#pragma once
// The facts the host reads of a registered class, given to its metaclass as
// data: the menu item of its main action (category, caption, order, image),
// how its right is checked, the product module and mode it needs, its kind
// the table and statement it edits, and what its action carries: the work
// area it opens in, the selection it needs filled, its default right. The class name is written once, in
// the class itself: the metaclass takes it from the type (NomeDoTipo) and the
// main action is "act" + that name.
//
//   constexpr TnFatosClasse kFatosTipoContrato{
//       .categoria = menu::kCalculo, .caption = "Tipos de Contrato", .ordem = 40,
//       .tabela = "TIPOCONTRATO", .sql = "SELECT T.* FROM TIPOCONTRATO T ORDER BY T.CODIGOTIPOCONTR"};
//   constexpr TnFatosClasse kFatosConsultaTipoContrato = ConsultaDe(kFatosTipoContrato);
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/interface/nAction_U.h"
#include "nModosHost_U.h"

namespace fw {

// A branch of the menu tree, its levels split by "\" and led by their order
// numbers ("01 Cadastros\070 Cálculo"). A library names the constants of its
// own catalogue, never a literal path, so that a typo cannot open a branch.
struct TnCategoriaMenu {
  std::string_view caminho;
  constexpr bool Vazia() const { return caminho.empty(); }
};

enum class TnDireitoClasse : std::uint8_t {
  Proprio,        // its own right, "act" + class name; with direitoDe, that class's
  NaoControlado,  // anyone may open it
  EmprestadoDe,   // a detail: the right of direitoDe's action, and no menu item
};

inline constexpr int kTipoClasseCadastro = 1;  // an editing module
inline constexpr int kTipoClasseConsulta = 2;  // a lookup twin
inline constexpr int kTipoClasseFormulario = 3;  // a process's form, no module of its own

struct TnFatosClasse {
  TnCategoriaMenu categoria = {};  // empty: no menu item (details, twins without their own)
  std::string_view caption = {};
  int ordem = 0;
  TnDireitoClasse direito = TnDireitoClasse::Proprio;
  // The class whose action's right is checked instead of the class's own:
  // a detail's master ("TnRuvDMCargo"), or, beside a menu item of its own
  // (Proprio), the record that owns the right. It need not be registered in
  // this host: the right is the hash of "act" + its name.
  std::string_view direitoDe = {};
  int modulo = kModuloFolha;        // the product module it belongs to; 0: every host
  // A further condition on the host (a mode, a switch); null: none.
  bool (*disponivel)(const TnModulos& rodando) = nullptr;
  int imageIndex = -1;
  bool web = true;  // an item in the web client's menu too (CriarHTTP)
  int tipoObjeto = kTipoClasseCadastro;
  std::string_view tabela = {};  // the table written; its key comes from the dictionary
  std::string_view sql = {};     // the statement; empty: every column of the table as T
  std::string_view indice = {};  // the rows' order in the grid (IndexFieldNames), empty: the statement's
  std::string_view shortCut = {};  // "Ctrl+Shift+E"
  bool separador = false;          // a separator before its menu item
  bool criarMenu = true;           // false: the action exists (rights, by name) but no menu shows it
  // The work area its action opens in (the class of a TnDMPowerParamAreaTrabalho);
  // empty: none. areaTrabalhoNaNuvem = false: none in the cloud host either.
  std::string_view areaTrabalho = {};
  bool areaTrabalhoNaNuvem = true;
  std::string_view verificaSelecao = {};  // the selection names its action needs filled, ";"-joined
  int direitoPadrao = 0;                  // the right a new user is given on its action; 0: none
  // Any signed-in user may open the class by name, with no action of its own
  // (a spreadsheet module): the web's instance API takes this in place of
  // the action's right; the session check stays. Off for every other class.
  bool abertaATodos = false;

  // A main action at all: a caption in a category, or a borrowed right.
  constexpr bool TemAction() const {
    return !caption.empty() && (!categoria.Vazia() || direito == TnDireitoClasse::EmprestadoDe);
  }
  // Whether its action checks direitoDe's right rather than its own.
  constexpr bool EmprestaDireito() const {
    return direito == TnDireitoClasse::EmprestadoDe || (direito == TnDireitoClasse::Proprio && !direitoDe.empty());
  }
};

// The lookup twin of an editing class: its table, statement and module, read
// only; a menu item of its own only when `menu` gives one (category, caption,
// order, right).
constexpr TnFatosClasse ConsultaDe(const TnFatosClasse& cadastro, TnFatosClasse menu = {}) {
  menu.tipoObjeto = kTipoClasseConsulta;
  menu.modulo = cadastro.modulo;
  menu.disponivel = menu.disponivel ? menu.disponivel : cadastro.disponivel;
  if (menu.tabela.empty()) menu.tabela = cadastro.tabela;
  if (menu.sql.empty()) menu.sql = cadastro.sql;
  if (menu.indice.empty()) menu.indice = cadastro.indice;
  return menu;
}

// "act" + classe.
std::string NomeActionDaClasse(std::string_view classe);

// The rights of the facts on an action: whether it is checked, and the
// action whose right it borrows when it borrows one.
void AplicarDireitoDaClasse(TnAction& action, const TnFatosClasse& fatos);

// The facts of a class with a menu row in each product: the payroll's when
// the host runs the payroll module, else the fiscal module's.
const TnFatosClasse& FatosDoModuloRodando(const TnModulos& rodando, const TnFatosClasse& folha,
                                          const TnFatosClasse& fiscal);

// The class's main action from its facts, when it has one and the host runs
// its module and meets its condition; nullptr otherwise.
TnAction* AdicionarActionDaClasse(TnActionList& lista, std::string_view classe, const TnFatosClasse& fatos,
                                  const TnExecutarAction& executar, const TnModulos& rodando);

// The main action of class T from its facts, its name written once, in T:
// for a class whose static GerarPrincAction adds to what the facts say
// (a condition of the host's options) or adds other actions beside it.
//   static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando) {
//     TnAction* acao = AdicionarActionDe<TnRuvDMX>(lista, kFatosX, executar, rodando);
//     if (acao && !ModosHostAtual().opcoes.usoInterno) acao->SetCriarMenu(false);
//   }
template <class T>
TnAction* AdicionarActionDe(TnActionList& lista, const TnFatosClasse& fatos, const TnExecutarAction& executar,
                            const TnModulos& rodando);

// The unqualified name of a type as the compiler spells it
// ("fw::TnRuvDMCargo" -> "TnRuvDMCargo").
template <class T>
constexpr std::string_view NomeDoTipo() {
  constexpr std::string_view assinatura = __PRETTY_FUNCTION__;  // "... [with T = fw::TnX; ...]"
  constexpr std::size_t inicio = assinatura.find("T = ") + 4;
  constexpr std::string_view resto = assinatura.substr(inicio);
  constexpr std::string_view qualificado = resto.substr(0, resto.find_first_of(";]"));
  constexpr std::size_t separador = qualificado.rfind("::");
  return separador == std::string_view::npos ? qualificado : qualificado.substr(separador + 2);
}

template <class T>
TnAction* AdicionarActionDe(TnActionList& lista, const TnFatosClasse& fatos, const TnExecutarAction& executar,
                            const TnModulos& rodando) {
  return AdicionarActionDaClasse(lista, NomeDoTipo<T>(), fatos, executar, rodando);
}

}  // namespace fw
