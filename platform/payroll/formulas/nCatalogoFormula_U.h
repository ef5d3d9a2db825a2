#pragma once
// The vocabulary of pay-item formulas as the formula editor offers it: the
// formula types, the eight menu groups, and every function and variable with
// the text its menu item inserts. The evaluator (nFormulaFolha_U) takes the
// variable names from here, so the editor and the engine never disagree.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// ---- Formula types (EVENTOFORMULA.TIPO) ----

// The types as numbers; the stored text is two digits ("01", "16").
inline constexpr int kFormulaValor = 1;
inline constexpr int kFormulaValorHora = 16;
inline constexpr int kFormulaBase = 31;
inline constexpr int kFormulaReferenciaFixo = 41;
inline constexpr int kFormulaReferenciaVariavel = 42;
inline constexpr int kFormulaReferencia = 51;
inline constexpr int kFormulaHoraMedia = 61;
inline constexpr int kFormulaValorMedia = 71;
inline constexpr int kFormulaAcrescentarBaseReferencia = 84;
inline constexpr int kFormulaAcrescentarValorBase = 85;
inline constexpr int kFormulaAcrescentarValorReferencia = 86;
inline constexpr int kFormulaAcrescentarTudo = 87;
inline constexpr int kFormulaAcrescentarBase = 88;
inline constexpr int kFormulaAcrescentarReferencia = 89;
inline constexpr int kFormulaAcrescentarValor = 90;

struct TnTipoFormula {
  std::string exibicao;  // "01-Valor do Evento"
  std::string valor;     // "01"
  int numero = 0;        // 1
};

// The types in list order, read from the dictionary entry TIPOEVENTOBASE
// (declared once there for the TIPO field's combo).
std::vector<TnTipoFormula> TiposFormula();

// "16" -> 16, " 01 " -> 1; nullopt for empty or non-numeric text (the
// formula test then does not run).
std::optional<int> LerTipoFormula(std::string_view valor);
// 1 -> "01", 16 -> "16": the stored form, also used in messages.
std::string TextoTipoFormula(int tipo);

// What an "Acrescentar" type (84 to 90) adds its result to; all false for
// the other types.
struct TnAlvosAcrescimo {
  bool valor = false;
  bool referencia = false;
  bool base = false;
  bool operator==(const TnAlvosAcrescimo&) const = default;
};
TnAlvosAcrescimo AlvosAcrescimo(int tipo);

// ---- The editor's menu ----

inline constexpr std::string_view kLegendaBotaoFormulas = "Fórmulas";
inline constexpr std::string_view kDicaBotaoFormulas = "Listagem das fórmulas";

enum class TnGrupoFormula : std::uint8_t {
  Condicoes, Eventos, CargasHorarias, Dias, Horas, Avos13, Colaborador, Personalizados
};

struct TnDescricaoGrupo {
  TnGrupoFormula grupo;
  std::string_view legenda;
  std::string_view dica;
};
// The eight groups in menu order.
std::span<const TnDescricaoGrupo> GruposFormula();

enum class TnTipoItemFormula : std::uint8_t {
  Funcao,    // inserts a template with its arguments
  Variavel,  // inserts "v" + name (two exceptions)
  Campo,     // a custom field of EventoFormulaCampo: inserts its name
};

struct TnItemFormula {
  std::string nome;          // the item's component name, the key of the insertion
  std::string textoInserir;  // "condIF(Condição; Valor 1; valor 2)", "vDiaFolga", "X1"
  std::string legenda;
  std::string dica;
  TnGrupoFormula grupo;
  TnTipoItemFormula tipo;
};

// Every fixed item (groups "Condições" to "Colaborador"), in menu order.
const std::vector<TnItemFormula>& ItensFormula();
// A fixed item by its name, without regard to case; nullptr when none.
const TnItemFormula* EncontrarItemFormula(std::string_view nome);

// A "Personalizados" item: caption "Nome (Descricao)", hint Descricao,
// inserts Nome.
TnItemFormula ItemPersonalizado(std::string_view nome, std::string_view descricao);
// One item per row of EventoFormulaCampo, as the table stands now.
std::vector<TnItemFormula> CarregarItensPersonalizados(fw::TnDMConexao& conexao);

// The text a click on the item of that name inserts: a function's template,
// a variable's "v" name, or (any other name, such as a custom field) the
// name itself.
std::string TextoInserir(std::string_view nome);

}  // namespace payroll
