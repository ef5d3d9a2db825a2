#pragma once
// The text filters of client datasets (`Filter` with `Filtered`) and the
// constraints of their fields: one small language, parsed once into a tree
// and evaluated per row.
//
// Grammar (keywords and names without regard to case; blanks between tokens):
//   filtro     := e { OR e }                 an empty text accepts every row
//   e          := nao { AND nao }
//   nao        := NOT nao | "(" filtro ")" | condicao
//   condicao   := operando [ op operando
//                          | [NOT] IN "(" operando { "," operando } ")"
//                          | IS [NOT] NULL
//                          | [NOT] LIKE operando
//                          | [NOT] BETWEEN operando AND operando ]
//   op         := "=" | "<>" | "!=" | "<" | "<=" | ">" | ">="
//   operando   := campo | numero | texto | NULL | TRUE | FALSE | funcao
//   funcao     := UPPER(x) | LOWER(x) | TRIM(x) | SUBSTRING(x, de, tamanho)
//   campo      := letters, digits, "_" and "." ("T_T.COMPET"), or any text in
//                 [brackets] ("[Descrição]")
//   numero     := [ "-" ] digitos [ "." digitos ]
//   texto      := '...' or "..."; the quote doubled stands for itself
// An operand alone is a logical value ("ATIVO", "TRUE").
//
// Comparisons go by the field's kind: numbers numerically (a text on the other
// side is read as a number), dates and date-times as such (a text on the other
// side is read as dd/mm/yyyy or yyyy-mm-dd), texts as texts, case-sensitive
// (wrap both sides in UPPER to ignore case). A text compared with "=" that
// ends in "*" matches every value starting with what precedes the "*"
// ("NOME = 'AB*'"); "<>" is its negation. LIKE takes "%" for any run and "_"
// for one character.
//
// Null: every comparison (=, <>, <, IN, NOT IN, LIKE, BETWEEN) with a null
// value is false; only IS NULL, "= NULL" match it ("<> NULL" is IS NOT NULL).
// NOT, AND and OR are plain logic over those answers, so "NOT X IN (4, 5)"
// accepts a null X while "X NOT IN (4, 5)" does not. A blank text is not null.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

// A malformed filter or constraint, or one that failed on a row: names the
// text, the position (1-based, in characters) and what was expected. A row
// that has no such field throws CampoDesconhecido, which the evaluation
// completes with the text and the position where the field is named.
class EnFiltro : public std::runtime_error {
 public:
  EnFiltro(std::string filtro, std::size_t posicao, std::string problema);
  static EnFiltro CampoDesconhecido(std::string_view nome);

  const std::string& Filtro() const { return filtro_; }
  std::size_t Posicao() const { return posicao_; }  // 0 when not known
  const std::string& Problema() const { return problema_; }

 private:
  explicit EnFiltro(std::string problema);

  std::string filtro_;
  std::size_t posicao_ = 0;
  std::string problema_;
};

// The row a filter is evaluated on, by field name (any case).
class ITnLinhaFiltro {
 public:
  virtual ~ITnLinhaFiltro() = default;
  // Throws EnFiltro::CampoDesconhecido for a field the row does not hold.
  virtual TnValor ValorCampo(std::string_view nome) const = 0;
};

// The same row by field index, after the filter was bound (Vincular): no name
// lookup and no copy per row.
class ITnLinhaFiltroIndexada {
 public:
  virtual ~ITnLinhaFiltroIndexada() = default;
  virtual const TnValor& ValorCampo(int indice) const = 0;
};

struct TnNoFiltro;
class TnRestricaoCompilada;

// A filter parsed once. Evaluating never changes it: one compiled filter
// serves every row (and thread). Copies share the tree.
class TnFiltroCompilado {
 public:
  TnFiltroCompilado();  // accepts every row

  const std::string& Texto() const { return texto_; }
  bool AceitaTudo() const { return raiz_ == nullptr; }

  // Throws EnFiltro (a comparison that cannot be made, an unknown field).
  bool Aceita(const ITnLinhaFiltro& linha) const;

  // Resolves every field named to the index the dataset gives it; a negative
  // index throws EnFiltro naming the field and its position. Binding again
  // (after the dataset's fields changed) replaces the indexes.
  void Vincular(const std::function<int(std::string_view)>& indiceDoCampo);
  bool Vinculado() const { return vinculado_; }
  // Requires Vincular first (std::logic_error otherwise).
  bool Aceita(const ITnLinhaFiltroIndexada& linha) const;

  // Field names mentioned, upper case, in order of first mention.
  const std::vector<std::string>& CamposReferenciados() const { return campos_; }

 private:
  friend TnFiltroCompilado CompilarFiltro(std::string_view texto);
  friend class TnRestricaoCompilada;
  friend TnRestricaoCompilada CompilarRestricao(std::string_view texto, std::string_view nomeCampo);

  std::string texto_;
  std::shared_ptr<const TnNoFiltro> raiz_;
  std::vector<std::string> campos_;
  std::vector<std::size_t> offsetsCampos_;  // first mention, for Vincular's errors
  std::vector<int> indices_;
  bool vinculado_ = false;
  bool testaNulo_ = false;  // IS [NOT] NULL, = NULL or <> NULL somewhere
};

// Throws EnFiltro for a malformed text.
TnFiltroCompilado CompilarFiltro(std::string_view texto);

// A filter narrowed by a further condition, as a lookup restricts what the
// host or the person asked for: "(filtro) and condicao", the condition alone
// when the filter is blank. The brackets keep an OR of the filter from
// letting rows round the condition.
std::string RestringirFiltro(std::string_view filtro, std::string_view condicao);

// A field's constraint: every name in it stands for the field's own value
// (its name, "x", "Value", "Campo": any placeholder, as client datasets
// allow): "x >= 1 and x <= 9999", "Campo = '1' or Campo = '0'". The value is
// refused when the constraint is false; a null value passes unless the
// constraint tests for null itself ("x IS NOT NULL"). The message shown on
// refusal is the caller's.
class TnRestricaoCompilada {
 public:
  TnRestricaoCompilada() = default;  // accepts every value

  const std::string& Texto() const { return filtro_.Texto(); }
  const std::string& Campo() const { return campo_; }
  // Throws EnFiltro when the value cannot be compared as the text asks.
  bool Aceita(const TnValor& valor) const;

 private:
  friend TnRestricaoCompilada CompilarRestricao(std::string_view texto, std::string_view nomeCampo);

  TnFiltroCompilado filtro_;
  std::string campo_;
};

TnRestricaoCompilada CompilarRestricao(std::string_view texto, std::string_view nomeCampo);

// A row held in memory: tests and callers without a dataset.
class TnLinhaFiltroValores : public ITnLinhaFiltro {
 public:
  void DefinirCampo(std::string_view nome, TnValor valor);
  TnValor ValorCampo(std::string_view nome) const override;

 private:
  std::map<std::string, TnValor, TnMenorSemCaixa> campos_;
};

}  // namespace fw
