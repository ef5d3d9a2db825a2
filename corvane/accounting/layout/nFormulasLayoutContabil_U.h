#pragma once
// The "Fórmulas" menu of the accounting export layouts: the groups of tokens
// and every token with its caption, hint and field type, the formatting
// parameters each field type asks (nruvFrmParamFormula_U.h composes the
// token of the answers), and the reading of a selected token to edit it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {
class TnpqPowerParam;
}

namespace corvane {

inline constexpr const char* kGrupoContasGerenciais = "pContasGerenciais";
inline constexpr const char* kDicaGrupoFormula = "Condições para utilizar nas Fórmulas";
inline constexpr const char* kMsgRegraGerencialNoDetalheContabil =
    "Não é permitido incluir Regras exclusivas do DETALHE DE CONTAS GERENCIAIS no DETALHE CONTAS CONTÁBEIS, "
    "verifique.";

// One group of the menu.
struct TDadosMenuPai {
  std::string AName;
  std::string ACaption;
  std::string AHint;
};

// One token: its group's name, its name, caption, hint and field type.
struct TDadosMenuFilho {
  std::string ANamePai;
  std::string AName;
  std::string ACaption;
  std::string AHint;
  int ATipoCampo = 2;
};

// The groups in menu order, a group declared twice listed once.
const std::vector<TDadosMenuPai>& GruposFormulaLayout();
// Every token, in menu order within its group.
const std::vector<TDadosMenuFilho>& TokensFormulaLayout();
// By name without regard to case; nullptr when no menu token has it.
const TDadosMenuFilho* TokenFormulaLayout(std::string_view nome);

// The formatting parameters of a field type, in token order, with their
// captions, hints, lists and required flags.
void AdicionarParametrosTipoCampo(report::TnpqPowerParam& parametros, int tipoCampo);

// A selection holding exactly one "[" and one "]" (blanks around it
// trimmed), starting with the "[": its parts split at ";" (name, type,
// then the values); nullopt for anything else.
std::optional<std::vector<std::string>> PartesTokenSelecionado(std::string_view selecao);

// Opens the formula dialog for the token (editing: the parts of the token
// being edited fill the parameters, part k + 2 for parameter k) and answers
// the composed token, or nullopt when nothing is to be written (a plain
// choice cancelled). Editing writes back whatever way the dialog closes.
std::optional<std::string> ComporTokenLayout(const TDadosMenuFilho& token, bool alterando,
                                             const std::vector<std::string>& partes);

}  // namespace corvane
