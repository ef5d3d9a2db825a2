#pragma once
// SQL literals of values and the filter conditions the system splices into
// statement texts. Everything that reaches the text is either a validated
// identifier or a literal built here: texts quoted with their quotes doubled,
// numbers and dates validated by their kind. Engines: 0 Firebird, 3
// PostgreSQL (the connection's PegarTipoCon).
//
// The literals are the same on both engines (DATE '2024-01-31', TRUE, 'O''Neil')
// except for texts holding a backslash, which PostgreSQL gets as E'..\\..'
// so that they stay harmless whatever standard_conforming_strings says.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nValor_U.h"

namespace fw {

// The field type a value is written as: a TnTipoCampo, a full TnDefTipo or
// none (the value's own kind).
struct TnTipoValor {
  std::optional<TnDefTipo> def;

  TnTipoValor() = default;
  TnTipoValor(std::nullopt_t) {}
  TnTipoValor(TnTipoCampo tipo) : def(TnDefTipo{tipo}) {}
  TnTipoValor(const TnDefTipo& tipo) : def(tipo) {}
  TnTipoValor(const std::optional<TnDefTipo>& tipo) : def(tipo) {}
};

// What the codes of an inclusion list or interval are.
constexpr int kInclusaoInteiro = 1;
constexpr int kInclusaoTexto = 2;
constexpr int kInclusaoData = 3;

// An engine literal of a value, converted first to `tipo` when given (a
// decimal rounded to the field's scale, a text checked against its size).
// Null is NULL; integers and decimals are plain with a point, negatives in
// parentheses ("(-5)") so that no "-" of the statement can join them into a
// comment; floats in their shortest exact form (with an exponent when long);
// dates DATE 'yyyy-mm-dd', date-times TIMESTAMP 'yyyy-mm-dd hh:mm:ss[.mmm]';
// booleans TRUE/FALSE; blobs X'..' (Firebird) or decode('..', 'hex')
// (PostgreSQL). NUL characters are removed from texts. Throws EConvertError
// for a value that cannot be written as the type, std::invalid_argument for
// an unknown engine.
std::string ValorParaSQL(const TnValor& v, int tipoCon, TnTipoValor tipo = {});
// "(a, b, c)". An empty list gives "(NULL)": "X IN (NULL)" is valid SQL and
// matches no row (beware: "X NOT IN (NULL)" matches none either).
std::string ValorParaSQL(const TnValores& lista, int tipoCon, TnTipoValor tipo = {});

// The literal of a value in an in-memory dataset filter: texts quoted with
// quotes doubled, numbers plain, dates 'yyyy-mm-dd', date-times
// 'yyyy-mm-dd hh:mm:ss', booleans TRUE/FALSE, null NULL.
std::string ValorParaFiltro(const TnValor& v);
// "COLUNA = literal" for a dataset filter; operators =, <>, <, <=, >, >=.
// A null value gives "COLUNA IS NULL" ("IS NOT NULL" for <>).
std::string ValorParaFiltro(std::string_view coluna, const TnValor& v, std::string_view operador = "=");

// Conditions for a WHERE clause. Each gives "" for empty input (null, blank
// text, the zero date) and otherwise carries its own connective: " and COND"
// when comE, "COND" otherwise. The column must be an identifier, optionally
// with an alias ("T.CODIGOEMPRESA"), or the placeholder "%s" (see
// TrocarColunaFiltro); anything else throws std::invalid_argument. Values are
// converted to `tipo` (EConvertError when they are not of it: "1 OR 1=1" is
// no integer).
std::string FiltroIgual(std::string_view coluna, const TnValor& valor, bool comE = true, TnTipoValor tipo = {},
                        int tipoCon = 0);
std::string FiltroDiferente(std::string_view coluna, const TnValor& valor, bool comE = true, TnTipoValor tipo = {},
                            int tipoCon = 0);
// COLUNA BETWEEN de AND ate; COLUNA >= de or COLUNA <= ate when one bound is empty.
std::string FiltroEntre(std::string_view coluna, const TnValor& de, const TnValor& ate, bool comE = true,
                        TnTipoValor tipo = {}, int tipoCon = 0);

// The column restricted to a list of codes of a kind (kInclusao...). The text
// form takes the interval grammar of FilterInterval ("1;2;5", "1-5,7").
std::string FiltroInclusion(std::string_view coluna, std::string_view lista, bool comE = true,
                            int tipo = kInclusaoInteiro, int tipoCon = 0);
std::string FiltroInclusion(std::string_view coluna, const TnValores& lista, bool comE = true,
                            int tipo = kInclusaoInteiro, int tipoCon = 0);
// An integer in the third place would silently become comE: name the kind
// after the connective (FiltroInclusion(col, lista, false, 1)).
std::string FiltroInclusion(std::string_view, std::string_view, int) = delete;
std::string FiltroInclusion(std::string_view, const TnValores&, int) = delete;
// The negation: "NOT (...)". Rows whose column is null match neither form.
std::string FiltroNotInclusion(std::string_view coluna, std::string_view lista, bool comE = true,
                               int tipo = kInclusaoInteiro, int tipoCon = 0);
std::string FiltroNotInclusion(std::string_view coluna, const TnValores& lista, bool comE = true,
                               int tipo = kInclusaoInteiro, int tipoCon = 0);
std::string FiltroNotInclusion(std::string_view, std::string_view, int) = delete;
std::string FiltroNotInclusion(std::string_view, const TnValores&, int) = delete;

// One item of an interval text: a single code (ate empty) or a range.
struct TnFaixa {
  TnValor de;
  std::optional<TnValor> ate;
};

// The interval grammar: items separated by ',' or ';' (empty items and
// spaces around them are ignored); an item is a code or a range. Integers
// (kind 1): digits only, ranges "3-5", "3..5" or "3.5". Texts (kind 2): any text
// without ',' or ';', ranges only "A..B" (so that "S-1200" stays one code).
// Dates (kind 3): dd/mm/yyyy or yyyy-mm-dd, ranges "a..b" or, between two
// dd/mm/yyyy dates, "a-b". A range must not run backwards. Anything else
// throws std::invalid_argument("Intervalo inválido: ...") naming the text and
// the position (from 1) of the fault.
std::vector<TnFaixa> LerIntervalo(std::string_view intervalo, int tipo = kInclusaoInteiro);

// The condition of an interval text on a column: "(COL = 1 OR COL BETWEEN 3
// AND 5)", singles gathered as "COL IN (1, 7)" (at most 1000 a list, as
// Firebird allows), the whole in parentheses; preceded by " and " when comE.
// An empty or blank text gives "" (no condition).
std::string FilterInterval(std::string_view coluna, std::string_view intervalo, bool comE = true,
                           int tipo = kInclusaoInteiro, int tipoCon = 0);
std::string FilterInterval(std::string_view, std::string_view, int) = delete;

// Whether a value lies in an interval text (an empty text holds every value,
// as it sets no condition; a null value lies in no non-empty interval).
bool CheckInInclusion(const TnValor& valor, std::string_view intervalo, int tipo = kInclusaoInteiro);

// The interval text of a list of integer codes, sorted, without repeats,
// runs of three or more as ranges: {7, 1, 2, 3, 4} gives "1-4;7". The text
// form reads a ";"-joined list (or any interval text of integers) and gives
// it in the same form, ranges merged.
std::string MontarInclusion(const std::vector<std::int64_t>& codigos);
std::string MontarInclusion(std::string_view lista);

// A filter built on the placeholder column "%s" made concrete: every "%s"
// outside the quoted literals becomes `coluna` (validated as above).
std::string TrocarColunaFiltro(std::string_view filtro, std::string_view coluna);

}  // namespace fw
