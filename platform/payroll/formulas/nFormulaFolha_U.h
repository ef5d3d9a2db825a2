#pragma once
// The formula language of pay items (EVENTOFORMULA.FORMULA): compiled once,
// evaluated per contract against the running calculation.
//
//   condIF(vDiasMes > 30; EventoValor(1) / vDiasMes * 30; EventoValor(1) * 1,5)
//
// - Numbers: "1.5" and "1,5" are the same number (arguments are separated by
//   ';', so the comma is free to be the decimal mark); no thousands grouping.
// - Operators: + - * / with the usual precedence, unary minus, parentheses;
//   comparisons > >= < <= = <> give 1 or 0 and bind loosest. Division keeps
//   kEscalaCalculo decimals; division by zero gives zero, and the context
//   hears of it (ITnContextoCalculo::Avisar).
// - Truth: any value other than zero is true.
// - condIF(c; a; b) evaluates only the branch it takes; condAND and condOR
//   take two conditions; condMAIOR, condMAIORIGUAL, condMENOR,
//   condMENORIGUAL, condIGUAL two values; condIN a value and any number of
//   others; condBETWEEN(v; a; b) is 1 when v lies between a and b, both ends
//   included, in whichever order a and b come.
// - EventoValor(c), EventoBase(c), EventoReferencia(c) (minutes for hour
//   references), EventoTipo(c; tipo): the code c must be a whole number as
//   written, so the calculation order knows every pay item a formula needs.
// - HorasDiurnasSituacao(s), HorasNoturnasSituacao(s), DiasAfastamentoNoAno(s).
// - "v" variables (vCargaHoraMensal): the context is asked with the name
//   without the "v", spelt as the editor's vocabulary spells it; vDiaFolga
//   and vDiaCompensado (what the editor inserts) and vDiasFolga and
//   vDiasCompensado all ask for "DiasFolga" and "DiasCompensado". A "v" name
//   the vocabulary lacks is asked as typed, then as a custom field.
// - Any other bare name is a custom field of EventoFormulaCampo; any other
//   function goes to ITnContextoCalculo::Funcao, its arguments evaluated
//   first ('texts' in quotes may be passed to such functions).
// - Names of functions and variables are compared without regard to case.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/framework/values/nDecimal_U.h"
#include "nValoresFolha_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// A formula that does not compile or cannot be evaluated. The message ends
// with the position: "Variável desconhecida: vXYZ (linha 1, coluna 5)".
struct EnFormula : std::runtime_error {
  EnFormula(std::string_view problema, int linha, int coluna);
  // The same error told in a wider setting: prefixo + what().
  EnFormula Prefixado(std::string_view prefixo) const;
  // An error of the stored formula row rather than of its text (line 0, column 0).
  static EnFormula SemPosicao(const std::string& mensagem);

  int linha = 0;
  int coluna = 0;

 private:
  struct TnPronta {};
  EnFormula(TnPronta, const std::string& mensagem, int linha, int coluna);
};

// What a formula or a procedure script asks of the running calculation.
class ITnContextoCalculo {
 public:
  virtual ~ITnContextoCalculo() = default;
  // A "v" variable by its name without the "v" ("CargaHoraMensal", "DiasFolga");
  // nullopt when the name is unknown (the evaluator raises naming it).
  virtual std::optional<fw::TnDecimal> Variavel(std::string_view nome) = 0;
  // A custom field of EventoFormulaCampo by Nome; nullopt when unknown.
  virtual std::optional<fw::TnDecimal> CampoPersonalizado(std::string_view nome) = 0;
  virtual fw::TnDecimal EventoValor(int codigoEvento) = 0;
  virtual fw::TnDecimal EventoBase(int codigoEvento) = 0;
  virtual fw::TnDecimal EventoReferencia(int codigoEvento) = 0;  // minutes for hour references
  virtual fw::TnDecimal EventoTipo(int codigoEvento, int tipo) = 0;
  virtual fw::TnDecimal HorasDiurnasSituacao(int codigoSituacao) = 0;
  virtual fw::TnDecimal HorasNoturnasSituacao(int codigoSituacao) = 0;
  virtual fw::TnDecimal DiasAfastamentoNoAno(int codigoSituacao) = 0;
  // Any other function name (the legal taxes, BsCalcVlr, ...): nullopt = unknown.
  virtual std::optional<TnValorCalculo> Funcao(std::string_view nome, std::span<const TnValorCalculo> argumentos) = 0;
  // Something the formula went past rather than failed on (a division by
  // zero counted 0), for the calculation's warnings; ignored by default.
  virtual void Avisar(const std::string& aviso) { (void)aviso; }
};

// A compiled formula: immutable, cheap to copy, safe to evaluate from
// several calculations at once (the state is in the context).
class TnFormula {
 public:
  // Throws EnFormula with the position: unbalanced parentheses, a missing
  // value, trailing text, a built-in function with the wrong number of
  // arguments, a pay-item code that is not a whole number.
  static TnFormula Compilar(std::string_view texto);

  // Throws EnFormula for an unknown variable, field or function, a value that
  // is not a number, or a number past the decimal range. What the context
  // throws passes through unchanged.
  fw::TnDecimal Avaliar(ITnContextoCalculo& contexto) const;

  // Pay items named by EventoValor/Base/Referencia/Tipo, in any branch.
  std::set<int> EventosReferidos() const;
  const std::string& Texto() const;

  struct TImpl;

 private:
  explicit TnFormula(std::shared_ptr<const TImpl> impl) : impl_(std::move(impl)) {}
  std::shared_ptr<const TImpl> impl_;
};

// The formulas of EVENTOFORMULA for one calculation run, keyed by pay item
// and formula type. Each compiles the first time it is asked for (a broken
// formula of a pay item nobody calculates stops nobody); its error is kept
// and raised again on every later request.
class TnCacheFormulas {
 public:
  // Every row of EVENTOFORMULA. A TIPO that is not a number throws EnFormula
  // naming the pay item.
  static TnCacheFormulas Carregar(fw::TnDMConexao& conexao);

  void Adicionar(int codigoEvento, int tipo, std::string texto);
  bool Tem(int codigoEvento, int tipo) const;
  std::vector<int> Tipos(int codigoEvento) const;  // ascending

  // nullptr when the pay item has no formula of that type; throws EnFormula
  // "Evento 150, fórmula 01: ..." when it does not compile.
  const TnFormula* Formula(int codigoEvento, int tipo) const;
  // nullopt when there is no such formula; errors of compiling or evaluating
  // are prefixed as above.
  std::optional<fw::TnDecimal> Avaliar(int codigoEvento, int tipo, ITnContextoCalculo& contexto) const;
  // The pay items all formulas of one pay item refer to.
  std::set<int> EventosReferidos(int codigoEvento) const;

 private:
  struct TnEntrada {
    std::string texto;
    mutable std::shared_ptr<const TnFormula> formula;
    mutable std::shared_ptr<const EnFormula> erro;
  };
  const TnFormula& Compilada(int codigoEvento, int tipo, const TnEntrada& entrada) const;

  std::map<std::pair<int, int>, TnEntrada> formulas_;
};

// "Evento 150, fórmula 01: "
std::string PrefixoFormula(int codigoEvento, int tipo);

}  // namespace payroll
