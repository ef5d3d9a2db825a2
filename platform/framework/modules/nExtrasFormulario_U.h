#pragma once
// What a registry's form carries beyond its bound fields, declared by the
// module (usually in DepoisConfigurar) and kept with its dataset:
// - free inputs: controls that are no column of the table (a group of
//   companies to create a row for, a yes/no switch, a search panel's dates,
//   month-year, value list or several codes); the module reads and
//   writes their values and enabled state, the person types them through
//   DigitarCampo like a field (the web client below the field they follow,
//   the command line as NAME=VALUE beside the fields);
// - lists: a read-only dataset the module offers with a caption per column,
//   shown below the fields while it has rows.
// Coloured status texts are in nRotuloStatus_U.h, check-style tool buttons
// in nAction_U.h (TnOpcoesToolButton::alternavel, TnAction::Checked).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class TnClientDataSet;
class TnDMClientDataSet;

// ---------------------------------------------------------------- free inputs

// Data keeps "dd/mm/yyyy", MesAno "mm/yyyy", whatever way the person typed them.
enum class TnTipoEntradaLivre { Inteiro, Texto, SimNao, Data, MesAno };
// "integer", "text", "yesno", "date", "monthyear": the name the web client reads.
const char* NomeTipoEntradaLivre(TnTipoEntradaLivre tipo);

// One choice of a value list: its caption and the value kept ("Todos", "-1").
struct TnOpcaoEntradaLivre {
  std::string legenda;
  std::string valor;
};

struct TnDeclaracaoEntradaLivre {
  std::string nome;     // unique in the form, never a field's name
  std::string legenda;  // the caption shown beside it
  TnTipoEntradaLivre tipo = TnTipoEntradaLivre::Texto;
  std::string hint = {};
  std::string valorPadrao = {};  // its value when declared ("1", "0", a code, "")
  std::string depoisDe = {};     // the field it shows below; empty: after every field
  // A lookup: the registry class a code is picked from, its key field and
  // the field shown for it. Empty class: none.
  std::string lookupClasse = {};
  std::string lookupChave = {};
  std::string lookupResultado = {};
  // Several codes at once as an interval text ("1-5,8"), integer codes.
  bool variosValores = false;
  // A value list: the person picks one (typed as its value or its caption,
  // the value kept); empty: any text of the kind.
  std::vector<TnOpcaoEntradaLivre> opcoes = {};
  bool habilitada = true;
  // Kept out of every face (a value only the module sets).
  bool oculta = false;
  // Typed also while the row is only shown, not edited: a control of the
  // screen rather than of the row (the contract a test runs for).
  bool navegando = false;
  // Runs after the person typed a new value (not after DefinirValorEntradaLivre).
  std::function<void(const std::string& valor)> aoMudar = {};
};

struct TnEntradaLivre {
  TnDeclaracaoEntradaLivre declaracao;
  std::string valor;
};

// std::invalid_argument when the name is empty, already declared, or a field
// of the module's dataset.
void DeclararEntradaLivre(TnDMClientDataSet& dm, TnDeclaracaoEntradaLivre declaracao);
bool TemEntradaLivre(TnDMClientDataSet& dm, std::string_view nome);
// The declared inputs, in the order declared.
const std::vector<TnEntradaLivre>& EntradasLivres(TnDMClientDataSet& dm);

// By name without regard to case; std::out_of_range for an undeclared name.
const std::string& ValorEntradaLivre(TnDMClientDataSet& dm, std::string_view nome);
// The module's own write: no check, no aoMudar (clearing a control after a post).
void DefinirValorEntradaLivre(TnDMClientDataSet& dm, std::string_view nome, std::string valor);
bool EntradaLivreHabilitada(TnDMClientDataSet& dm, std::string_view nome);
void HabilitarEntradaLivre(TnDMClientDataSet& dm, std::string_view nome, bool habilitada);

// The person's typing (DigitarCampo sends a name that is no field here):
// EnField on the input when it is disabled (kTextoEntradaNaoAlteravel) or the
// text is not of its kind; yes/no takes 1/0, Sim/Não, True/False and keeps
// "1" or "0". Then aoMudar runs with the value kept.
void DigitarEntradaLivre(TnDMClientDataSet& dm, std::string_view nome, std::string_view texto);

// A yes/no as the person types it (1/0, Sim/Não, S/N, True/False, without
// regard to case or surrounding blanks); nullopt for any other text.
std::optional<bool> LerSimNao(std::string_view texto);

inline constexpr const char* kTextoEntradaNaoAlteravel = "O campo %s não pode ser alterado";
inline constexpr const char* kTextoEntradaNaoInteira = "Informe um número inteiro";
inline constexpr const char* kTextoEntradaNaoSimNao = "Informe 1 (Sim) ou 0 (Não)";
inline constexpr const char* kTextoEntradaIntervaloInvalido = "Informe códigos e faixas (1-5,8): %s";
inline constexpr const char* kTextoEntradaNaoData = "Informe uma data (dd/mm/aaaa)";
inline constexpr const char* kTextoEntradaNaoMesAno = "Informe o mês e o ano (mm/aaaa)";
inline constexpr const char* kTextoEntradaForaDaLista = "Informe um dos valores: %s";

// ---------------------------------------------------------------- lists

struct TnColunaListaFormulario {
  std::string campo;
  std::string legenda;
};

struct TnListaFormulario {
  std::string nome;
  std::string legenda;  // caption above the grid (may be empty)
  std::vector<TnColunaListaFormulario> colunas;
  // The rows now: the module's cursor, re-run as it pleases; null or closed: none.
  std::function<TnClientDataSet*()> dados;
};

// Offers the list (replacing one of the same name).
void OferecerListaFormulario(TnDMClientDataSet& dm, TnListaFormulario lista);
void RetirarListaFormulario(TnDMClientDataSet& dm, std::string_view nome);

// A list as the faces show it: the texts of its rows, column by column.
struct TnLinhasListaFormulario {
  std::string nome;
  std::string legenda;
  std::vector<std::string> legendas;
  std::vector<std::vector<std::string>> linhas;
};
// Every offered list with its rows now (a list without rows too: the faces hide it).
std::vector<TnLinhasListaFormulario> ListasFormulario(TnDMClientDataSet& dm);

}  // namespace fw
