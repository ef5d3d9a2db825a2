#pragma once
// The field-expression language: the enabled, required, visible, value and
// clear slots of field definitions and panel items are texts in it, parsed
// once and evaluated on the current row whenever a field they mention changes.
//
// Grammar (names without regard to case; blanks anywhere between tokens):
//   expressao := e { OR e }                  infix, as in "IGUAL(A, 1) AND IN(B, [2])"
//   e         := termo { AND termo }
//   termo     := literal | lista | chamada | campo
//   chamada   := NOME "(" [ argumento { "," argumento } ] ")"
//   argumento := expressao | nothing         nothing is no value, allowed only where
//                                            a value may be left out: IF(c, a, )
//   lista     := "[" [ expressao { "," expressao } ] "]"   lists only as arguments
//   literal   := TRUE | FALSE | numero | texto
//   numero    := [ "-" ] digitos [ "." digitos ]
//   texto     := "'" ... "'" | '"' ... '"'   the quote doubled stands for itself
//   campo     := NOME                        letters, digits and "_", resolved by the row
// A call names a built-in (IF, CASE, AND, OR, NOT, IGUAL, DIFERENTE, MAIORQUE,
// MENORQUE, MAIORIGUAL, MENORIGUAL, IN, VAZIO, SOMAR, SUBTRAIR, INCDAY, COPY,
// MONTHOF, FORMSTATE, EXTERNO, EXTERNOSEMCACHE) or a registered function
// (nFuncoesExpressao_U.h), called with its arguments as texts.
//
// Comparisons: numbers as numbers (exact), dates as dates, texts as texts; a
// text holding a number against a number compares as numbers. Null equals only
// null and the empty text; in an ordering it stands for the other side's empty
// value (0, the zero date, "").
#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "nFuncoesExpressao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

// A malformed expression, or one that failed on a row: names the expression,
// the position (1-based, in characters) and what went wrong.
class EnExpressao : public std::runtime_error {
 public:
  EnExpressao(std::string expressao, std::size_t posicao, std::string problema);
  const std::string& Expressao() const { return expressao_; }
  std::size_t Posicao() const { return posicao_; }
  const std::string& Problema() const { return problema_; }

 private:
  std::string expressao_;
  std::size_t posicao_;
  std::string problema_;
};

// One round of evaluations (the slots of a row after a change): EXTERNO
// answers are kept here for the same function and arguments. EXTERNOSEMCACHE
// never reads or fills it.
class TnContextoAvaliacao {
 public:
  const TnValor* ProcurarExterno(const std::string& chave) const;
  void GuardarExterno(std::string chave, TnValor valor);
  void Limpar() { cache_.clear(); }

 private:
  std::map<std::string, TnValor> cache_;
};

struct TnNoExpressao;

// An expression parsed once; evaluating it never changes it, so one compiled
// expression serves every row and thread.
class TnExpressaoCompilada {
 public:
  // Throws EnExpressao for a malformed text or an unknown function.
  explicit TnExpressaoCompilada(std::string_view texto);

  const std::string& Texto() const { return texto_; }
  // Each call with its own cache of EXTERNO answers, or with the round's.
  TnValor Avaliar(ITnLinhaExpressao& linha) const;
  TnValor Avaliar(ITnLinhaExpressao& linha, TnContextoAvaliacao& contexto) const;
  // The answer as a condition (see EhVerdadeiro).
  bool AvaliarCondicao(ITnLinhaExpressao& linha) const;
  bool AvaliarCondicao(ITnLinhaExpressao& linha, TnContextoAvaliacao& contexto) const;

  // Field names mentioned, upper case, in order of first mention.
  const std::vector<std::string>& CamposReferenciados() const { return campos_; }
  // Whether FORMSTATE is asked: then a state change of a module matters too.
  bool UsaEstadoModulo() const { return usaEstadoModulo_; }

 private:
  std::string texto_;
  std::shared_ptr<const TnNoExpressao> raiz_;
  std::vector<std::string> campos_;
  bool usaEstadoModulo_ = false;
};

// The field names an expression mentions; throws EnExpressao when malformed.
std::vector<std::string> CamposReferenciados(std::string_view expressao);

// A value as a condition: null, false, zero, the zero date and blank text
// are false; texts "1"/"0", "true"/"false", "S"/"N", "Sim"/"Não" and numbers
// read as such. Any other text throws EConvertError.
bool EhVerdadeiro(const TnValor& valor);
// Equality and order as the comparison built-ins see them.
bool ValoresIguais(const TnValor& a, const TnValor& b);
int CompararValores(const TnValor& a, const TnValor& b);  // <0, 0, >0
// A value as a registered function receives it: dates "dd/mm/yyyy" (the zero
// date and null are ""), decimals with a point, booleans "1"/"0".
std::string TextoArgumento(const TnValor& valor);

// A row held in memory: panels, tests and any caller without a dataset.
class TnLinhaExpressaoValores : public ITnLinhaExpressao {
 public:
  explicit TnLinhaExpressaoValores(TnContextoHost* contexto = nullptr) : contexto_(contexto) {}
  void DefinirCampo(std::string_view nome, TnValor valor);
  void DefinirEstadoModulo(std::string_view modulo, std::string estado);

  // Throws std::out_of_range for a field it does not hold.
  TnValor ValorCampo(std::string_view nome) const override;
  std::string EstadoModulo(std::string_view modulo) const override;
  TnContextoHost* ContextoHost() const override { return contexto_; }
  TnEstadoFuncoesExpressao& EstadoFuncoes() override { return estado_; }

 private:
  TnContextoHost* contexto_;
  std::map<std::string, TnValor, TnMenorSemCaixa> campos_;
  std::map<std::string, std::string, TnMenorSemCaixa> estados_;
  TnEstadoFuncoesExpressao estado_;
};

}  // namespace fw
