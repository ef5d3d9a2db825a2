#pragma once
// The calculation procedures' scripts: a small Pascal the users type into the
// procedure registry. A script is compiled once and run for each contract's
// pay item against the running calculation (ITnContextoCalculo); it reaches
// nothing but its own functions and that context.
//
// The language
//   Program     [var Decl {Decl}] ( begin Comandos end [.|;] | Comandos )
//   Decl        Nome {, Nome} : Tipo ;     Tipo: Double Extended Real Currency
//               (numbers), Integer Int64 SmallInt Byte Word LongInt Cardinal
//               (whole numbers), String, Boolean, TDateTime TDate TTime.
//               Numbers start at 0, texts at '', Boolean at false, dates at
//               30/12/1899.
//   Comandos    Comando {; Comando}  (empty commands are allowed)
//   Comando     Nome := Expr | Nome[(Args)] | begin Comandos end
//               | if Expr then Comando [else Comando] | while Expr do Comando
//               | for Nome := Expr to|downto Expr do Comando
//               | repeat Comandos until Expr
//               | case Expr of Rotulos: Comando; ... [else Comandos] end
//               | Inc(Nome[, Expr]) | Dec(Nome[, Expr]) | exit | break | continue
//   Expr        Pascal precedence, lowest first: = <> < <= > >= (one per
//               expression, so "(a > 1) and (b < 2)" needs its parentheses);
//               + - or xor; * / div mod and; not and signs.
//   Literals    123  1.5  'texto' ('' is a quote; #13 is a character code)
//               true false
//   Comments    // to the end of the line, { ... }, (* ... *)
// Keywords and names are case-insensitive.
//
// Values are exact decimals (never binary floating point), texts, dates and
// truth values. "/" divides at the calculation's scale and a zero divisor
// gives 0, as in the formulas; "div" and "mod" take whole numbers, truncate
// toward zero as Pascal does, and a zero divisor is an error. A whole-number
// variable refuses a value with decimals. Dates add and subtract days
// (date + 1, date - date gives days); "and"/"or" evaluate left to right and
// stop as soon as the answer is known.
//
// Names
//   ResultadoValor, ResultadoReferencia, ResultadoBase: the pay item's figures,
//     starting as given to Executar (0 when it has none); their final values
//     are the result, and those the script never assigns stay as given.
//   TruncarValor(Valor, CasasDecimais)  toward zero at that many decimals
//   RoundValor(Valor, CasasDecimais)    half away from zero (0.005 -> 0.01)
//   DataSemHora(DataHora)  the date alone
//   UltimoDiaSemana(Data)  the Sunday of the date's week (weeks run Monday to
//                          Sunday, the 7th day), the date alone
//   Dia(Data), Mes(Data), Ano(Data)
//   Abs, Trunc, Round (half to even, as Pascal rounds), Frac, Int, Min, Max,
//   Length, UpperCase, LowerCase, Trim, Copy(Texto, Inicio, Quantos),
//   Pos(Parte, Texto), IntToStr, FloatToStr, StrToInt, StrToFloat
//   EventoValor(E), EventoBase(E), EventoReferencia(E), EventoTipo(E, T),
//   HorasDiurnasSituacao(S), HorasNoturnasSituacao(S), DiasAfastamentoNoAno(S):
//     the calculation's own figures.
//   vNome: the calculation's variable Nome ("vCargaHoraMensal").
//   Any other name (BsCalcVlr, BsCalcVlrHora, EstruturaEvento, the legal taxes,
//     a custom formula field by its name): asked of the calculation, with or
//     without arguments; a name the calculation does not know is an error.
// Errors of the calculation itself (a missing tax table...) pass through as
// they are; every error of the script is an EnScript with its position.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/framework/values/nDecimal_U.h"
#include "nFormulaFolha_U.h"

namespace payroll {

// "Procedimento 12: <problema> (linha L, coluna C)"; lines and columns count
// characters from 1.
struct EnScript : std::runtime_error {
  EnScript(int procedimento, int linha, int coluna, const std::string& problema);
  int procedimento;
  int linha;
  int coluna;
  std::string problema;
};

struct TnResultadoProcedimento {
  std::optional<fw::TnDecimal> valor, referencia, base;
};

// What one run of a script may spend before it is stopped: steps (every
// statement run and every loop turn), work (the bytes of every text its
// expressions yield, so that a loop copying a large text is stopped by what
// it copies, not after its steps) and time.
struct TnLimitesScript {
  std::uint64_t passos = 1'000'000;
  std::uint64_t trabalho = std::uint64_t{64} << 20;
  std::chrono::milliseconds tempo{2000};
};

class TnProgramaScript;

class TnScriptProcedimento {
 public:
  // Throws EnScript for a script that does not parse, names an undeclared
  // variable as a target or nests past 256 levels.
  static TnScriptProcedimento Compilar(int codigoProced, std::string_view texto);

  // Past any of its limits the run stops with EnScript, at the statement or
  // expression it was at. Safe to call from several threads at once.
  TnResultadoProcedimento Executar(ITnContextoCalculo& contexto, const TnResultadoProcedimento& inicial,
                                   const TnLimitesScript& limites = {}) const;
  // The default limits but the steps.
  TnResultadoProcedimento Executar(ITnContextoCalculo& contexto, const TnResultadoProcedimento& inicial,
                                   std::uint64_t limitePassos) const;

  // Pay items named by a literal first argument of EventoValor, EventoBase,
  // EventoReferencia or EventoTipo.
  std::set<int> EventosReferidos() const;

  int CodigoProced() const { return codigoProced_; }

 private:
  TnScriptProcedimento(int codigoProced, std::shared_ptr<const TnProgramaScript> programa);
  int codigoProced_;
  std::shared_ptr<const TnProgramaScript> programa_;  // shared: copies are cheap, the tree is immutable
};

}  // namespace payroll
