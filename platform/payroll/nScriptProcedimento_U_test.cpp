/*
 * Tests the payroll script interpreter by compiling short script texts, running them against a
 * fake calculation and comparing the results, or the error, with what is expected. The table tests
 * go through Rodar, which gives each script its own TnContextoFalso; ErroDe wraps Rodar and hands
 * back the EnScript it caught. The tables pair a script with a value, or with part of a message
 * and a position. Tests that look at recorded calls, or at what is known from compiling alone,
 * drive TnScriptProcedimento themselves. The later tests turn to endless loops, runaway growth,
 * very deep nesting and random text.
 */
#include "nScriptProcedimento_U.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nValoresFolha_U.h"

namespace fw::folha {
namespace {

// Expected figures are built from text, so 150.25 or 0.3333333333 is compared as an exact decimal
// and not through a binary double.
TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }

// An error of the calculation itself, which scripts must let through.
struct EnFalhaCalculo : std::runtime_error {
  // Derived from std::runtime_error and not from EnScript, so the catch in ErroDe does not take it
  // and EXPECT_THROW can tell the two kinds of error apart.
  EnFalhaCalculo() : std::runtime_error("erro do cálculo") {}
};

// A calculation with a few known figures; it records the functions asked of it.
class TnContextoFalso : public ITnContextoCalculo {
 public:
  // Keys carry no "v" prefix: a script's vCargaHoraMensal is answered by CargaHoraMensal, and
  // vDiaFolga by DiasFolga.
  std::map<std::string, TnDecimal, TnMenorSemCaixa> variaveis{{"CargaHoraMensal", 220}, {"DiasFolga", 4}};
  std::map<std::string, TnDecimal, TnMenorSemCaixa> campos{{"X1", 7}};
  std::map<int, TnDecimal> valores{{1, 3000}, {2, D("150.25")}};
  std::vector<std::string> chamadas;

  std::optional<TnDecimal> Variavel(std::string_view nome) override { return Achar(variaveis, nome); }
  std::optional<TnDecimal> CampoPersonalizado(std::string_view nome) override { return Achar(campos, nome); }
  // The count check keeps operator[] from adding an entry for an unknown code; such a code simply
  // reads 0.
  TnDecimal EventoValor(int c) override { return valores.count(c) ? valores[c] : TnDecimal(0); }
  // From here to DiasAfastamentoNoAno each method has its own formula, so a call sent to the wrong
  // one, or with its arguments swapped, changes the sum a test expects. EventoBase(2) is 20,
  // EventoReferencia(3) is 180, EventoTipo(4, 16) is 416.
  TnDecimal EventoBase(int c) override { return TnDecimal(c * 10); }
  TnDecimal EventoReferencia(int c) override { return TnDecimal(c * 60); }
  TnDecimal EventoTipo(int c, int tipo) override { return TnDecimal(c * 100 + tipo); }
  TnDecimal HorasDiurnasSituacao(int s) override { return TnDecimal(s + 1000); }
  TnDecimal HorasNoturnasSituacao(int s) override { return TnDecimal(s + 2000); }
  TnDecimal DiasAfastamentoNoAno(int s) override { return TnDecimal(s + 3000); }

  // Answers the names that have no dedicated method in the context. An empty optional means "not
  // known here", which the script then reports as an unknown identifier or an unknown function.
  std::optional<TnValorCalculo> Funcao(std::string_view nome, std::span<const TnValorCalculo> args) override {
    // Recorded before the name is looked up, so unknown and failing calls are listed too. The
    // entry is the name and the argument count, as in "INSSEmpregado/1".
    chamadas.push_back(std::string(nome) + "/" + std::to_string(args.size()));
    if (IguaisSemCaixa(nome, "BsCalcVlr")) return D("1500.50");
    if (IguaisSemCaixa(nome, "BsCalcVlrHora")) return D("6.82");
    if (IguaisSemCaixa(nome, "EstruturaEvento")) return std::string("97.10.05");
    if (IguaisSemCaixa(nome, "DataPagamento")) return TnData::DeAnoMesDia(2025, 6, 5);
    // The arguments are not looked at, so both Falhar and Falhar(2) throw.
    if (IguaisSemCaixa(nome, "Falhar")) throw EnFalhaCalculo();
    // A stand-in tax: 7.5% of its one argument.
    if (IguaisSemCaixa(nome, "INSSEmpregado") && args.size() == 1)
      return ArredondarCentavos(ComoDecimal(args[0]) * D("0.075"));
    // Echoes its argument, to see how values reach the calculation.
    if (IguaisSemCaixa(nome, "Eco") && args.size() == 1) return args[0];
    // Also reached by INSSEmpregado and Eco when they get a number of arguments other than one.
    return std::nullopt;
  }

 private:
  // Shared lookup for the two name maps; a template because it only needs find and end.
  template <class M>
  static std::optional<TnDecimal> Achar(const M& m, std::string_view nome) {
    // Searching with a string_view in a map keyed by std::string compiles only with a transparent
    // comparator; with std::less<std::string> a temporary key would have to be built.
    const auto it = m.find(nome);
    // The explicit optional gives both branches of the conditional a common type; nullopt and a
    // bare TnDecimal have none.
    return it == m.end() ? std::nullopt : std::optional<TnDecimal>(it->second);
  }
};

// Compiles and runs one script. inicial is what the results hold before the first statement; by
// default all three are absent. limite is the number of steps after which execution is cut off.
TnResultadoProcedimento Rodar(std::string_view script, TnResultadoProcedimento inicial = {},
                              std::uint64_t limite = 1'000'000) {
  // A new context for each run, so no recorded call carries over to the next script. The procedure
  // number 12 given below is the one the error tests expect in their messages.
  TnContextoFalso contexto;
  return TnScriptProcedimento::Compilar(12, script).Executar(contexto, inicial, limite);
}

// Runs a script that must fail and returns its error by copy, for the caller to check message and
// position. Only EnScript is caught: another exception goes on to the test, which then fails.
EnScript ErroDe(std::string_view script, std::uint64_t limite = 1'000'000) {
  try {
    Rodar(script, {}, limite);
  } catch (const EnScript& e) {
    return e;
  }
  // ADD_FAILURE does not leave the function, so a blank error follows it and the caller's
  // remaining checks still have an object to read.
  ADD_FAILURE() << "sem erro: " << script;
  return EnScript(0, 0, 0, "");
}

// Each script leaves its answer in ResultadoValor.
struct TnCasoValor {
  // Also used as the trace text that names the case when it fails.
  const char* script;
  const char* esperado;
};

// Goes through the language one construct at a time; a new rule is covered by adding a row. Rows
// that read ResultadoValor before writing it, such as the while loop that sums to 55, rely on an
// absent result reading as 0.
TEST(ScriptProcedimento, CalculaCadaComandoEOperador) {
  // Some rows worked out: 100 / 3 is cut at ten places, 33.3333333333, so times 3 gives
  // 99.9999999999. The loop with continue and break adds 1 + 3 + 5 + 7 = 16. Inc and Dec take i
  // from 0 to 1, 6 and 4, then add 40. Length('ação') is 4 and 'ç' is at position 2, so 4 + 20 =
  // 24. Round sends halves to the even neighbour: 2 + 4 * 10 = 42. The rows with Falhar would
  // throw if and/or evaluated their right side.
  const TnCasoValor casos[] = {
      // precedence: * before +, signs, parentheses
      {"ResultadoValor := 1 + 2 * 3", "7"},
      {"ResultadoValor := (1 + 2) * 3", "9"},
      {"ResultadoValor := -2 * 3 + 10", "4"},
      {"ResultadoValor := 2 - -3", "5"},
      {"ResultadoValor := 10 - 4 - 3", "3"},
      // "/" keeps the calculation's scale; a zero divisor gives 0
      {"ResultadoValor := 10 / 4", "2.5"},
      {"ResultadoValor := 1 / 3", "0.3333333333"},
      {"ResultadoValor := 10 / 0", "0"},
      {"ResultadoValor := 100 / 3 * 3", "99.9999999999"},
      // div and mod truncate toward zero, the remainder takes the dividend's sign
      {"ResultadoValor := 7 div 2", "3"},
      {"ResultadoValor := -7 div 2", "-3"},
      {"ResultadoValor := -7 mod 2", "-1"},
      {"ResultadoValor := 7 mod -2", "1"},
      // if/else, with the else binding to the nearest if
      {"var a: Integer; begin a := 5; if a > 3 then ResultadoValor := 1 else ResultadoValor := 2 end", "1"},
      {"if true then if false then ResultadoValor := 1 else ResultadoValor := 2", "2"},
      {"if 1 > 2 then ResultadoValor := 1 else if 2 > 1 then ResultadoValor := 3", "3"},
      // loops
      {"var i: Integer; begin i := 0; while i < 10 do begin i := i + 1; ResultadoValor := ResultadoValor + i end end",
       "55"},
      {"var i, f: Integer; begin f := 1; for i := 1 to 5 do f := f * i; ResultadoValor := f end", "120"},
      {"var i: Integer; s: String; begin for i := 3 downto 1 do s := s + IntToStr(i); ResultadoValor := StrToInt(s) "
       "end",
       "321"},
      {"var i: Integer; begin ResultadoValor := 0; for i := 5 to 1 do ResultadoValor := 99 end", "0"},
      {"var i: Integer; begin i := 1; repeat i := i * 2 until i > 100; ResultadoValor := i end", "128"},
      {"var i: Integer; begin for i := 1 to 20 do begin if i mod 2 = 0 then continue; if i > 7 then break; "
       "ResultadoValor := ResultadoValor + i end end",
       "16"},
      {"var i: Integer; begin i := 0; repeat i := i + 1; if i = 4 then break until false; ResultadoValor := i end",
       "4"},
      {"var i: Integer; begin Inc(i); Inc(i, 5); Dec(i, 2); inc(ResultadoValor, i * 10) end", "40"},
      // case with lists, ranges and else
      {"var n: Integer; begin n := 7; case n of 1, 2: ResultadoValor := 1; 3..8: ResultadoValor := 2; else "
       "ResultadoValor := 3 end end",
       "2"},
      {"case 'b' of 'a': ResultadoValor := 1; 'b': ResultadoValor := 2 end", "2"},
      {"case 99 of 1: ResultadoValor := 1 else ResultadoValor := 5; ResultadoValor := ResultadoValor + 1 end", "6"},
      // exit ends the script at once, also from inside a loop
      {"ResultadoValor := 1; exit; ResultadoValor := 2", "1"},
      {"var i: Integer; begin for i := 1 to 10 do begin ResultadoValor := i; if i = 3 then exit end end", "3"},
      // nested blocks, empty statements, keywords in any case, comments of the three kinds
      {"begin begin begin ResultadoValor := 4;; end; end end.", "4"},
      {"BEGIN resultadovalor := 1; RESULTADOVALOR := ResultadoValor + 1 END.", "2"},
      {"// linha\n{ chaves\n} ResultadoValor := (* par *) 8 // fim", "8"},
      {"begin ResultadoValor := 1 end. ResultadoValor := 2; isto não é lido", "1"},
      // texts: '' is a quote, #65 a character; lengths count characters
      {"var s: String; begin s := 'It''s' + #65; ResultadoValor := Length(s) end", "5"},
      {"ResultadoValor := Length('ação') + Pos('ç', 'ação') * 10", "24"},
      {"if Copy('folha de pagamento', 7, 2) = 'de' then ResultadoValor := 1", "1"},
      {"if (UpperCase('abc') = 'ABC') and (Trim('  x ') = 'x') and ('abc' < 'abd') then ResultadoValor := 1", "1"},
      {"ResultadoValor := StrToFloat('2,5') + StrToFloat('1.25')", "3.75"},
      {"if FloatToStr(2.50) = '2,5' then ResultadoValor := 1", "1"},
      // booleans; and/or stop at the left side when it decides
      {"var b: Boolean; begin b := (1 < 2) and not (3 > 4); if b then ResultadoValor := 1 end", "1"},
      {"if (1 > 2) and (Falhar > 0) then ResultadoValor := 1 else ResultadoValor := 2", "2"},
      {"if (1 < 2) or (Falhar > 0) then ResultadoValor := 3", "3"},
      {"if true xor true then ResultadoValor := 1 else ResultadoValor := 2", "2"},
      // numbers
      {"ResultadoValor := Abs(-3.5) + Trunc(2.9) + Frac(1.25) + Min(4, 9) + Max(4, 9)", "18.75"},
      {"ResultadoValor := Round(2.5) + Round(3.5) * 10", "42"},
      {"ResultadoValor := TruncarValor(10.569, 2)", "10.56"},
      {"ResultadoValor := TruncarValor(-10.569, 1)", "-10.5"},
      {"ResultadoValor := TruncarValor(7.99, 0)", "7"},
      {"ResultadoValor := RoundValor(2.345, 2) + RoundValor(-0.005, 2)", "2.34"},
  };
  // The bindings follow the order of the struct's fields, so reordering TnCasoValor would silently
  // swap script and expected value.
  for (const auto& [script, esperado] : casos) {
    SCOPED_TRACE(script);
    // Caught inside the loop: an exception that left it would end the test and hide the results of
    // the rows after it.
    try {
      // Compared as an optional, so a script that never writes ResultadoValor is not mistaken for
      // one that writes 0.
      EXPECT_EQ(Rodar(script).valor, std::optional<TnDecimal>(D(esperado)));
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// Checks the date functions, date arithmetic and the conversions between numbers and dates, all
// starting from the fake's DataPagamento.
TEST(ScriptProcedimento, DatasContamDiasESemanasDeSegundaADomingo) {
  // 05/06/2025 is a Thursday; its week ends on Sunday 08/06; a Sunday ends its own week.
  const int serial = TnData::DeAnoMesDia(2025, 6, 5).Dias();
  // The day number is taken from TnData and pasted into the scripts as a literal, so the test does
  // not depend on which day counts as zero.
  const std::string d = std::to_string(serial);
  // The first row packs the date into one number: 5 * 10000 + 6 * 100 + 25 = 50625. DataPagamento
  // + 3 is Sunday the 8th and stays in its week, while + 4 is Monday the 9th and moves on to the
  // 15th. Adding 30 days reaches 5 July, and subtracting two dates gives a plain day count.
  const TnCasoValor casos[] = {
      {"var d: TDateTime; begin d := DataPagamento; ResultadoValor := Dia(d) * 10000 + Mes(d) * 100 + Ano(d) - 2000 "
       "end",
       "50625"},
      {"ResultadoValor := Dia(UltimoDiaSemana(DataPagamento))", "8"},
      {"ResultadoValor := Dia(UltimoDiaSemana(DataPagamento + 3))", "8"},
      {"ResultadoValor := Dia(UltimoDiaSemana(DataPagamento + 4))", "15"},
      {"ResultadoValor := Dia(DataPagamento + 30)", "5"},
      {"ResultadoValor := (DataPagamento + 10) - DataPagamento", "10"},
      {"if DataPagamento + 1 > DataPagamento then ResultadoValor := 1", "1"},
  };
  for (const auto& [script, esperado] : casos) {
    SCOPED_TRACE(script);
    EXPECT_EQ(Rodar(script).valor, std::optional<TnDecimal>(D(esperado)));
  }
  // A number is a day count with the time as its fraction, as the host's dates are.
  EXPECT_EQ(Rodar("if DataSemHora(" + d + ".75) = DataPagamento then ResultadoValor := Dia(" + d + ".75)").valor,
            std::optional<TnDecimal>(5));
  // The calculation receives dates without their time.
  TnContextoFalso contexto;
  // Eco returns the argument as it arrived, so the comparison holds only if the half day was
  // dropped on the way into the calculation.
  const auto s = TnScriptProcedimento::Compilar(1, "if Eco(DataPagamento + 0.5) = DataPagamento then ResultadoValor := 1");
  EXPECT_EQ(s.Executar(contexto, {}).valor, std::optional<TnDecimal>(1));
}

// The results passed to Executar are both input and output: a script can read them, and those it
// does not assign come back unchanged, absent ones included.
TEST(ScriptProcedimento, ResultadosComecamComoDadosEOsNaoTocadosFicamComoEstavam) {
  TnResultadoProcedimento inicial;
  inicial.referencia = D("8");
  // 8 * 2 + 0 = 16. Reading the absent base does not create it, as the last check on r shows.
  const TnResultadoProcedimento r = Rodar("ResultadoValor := ResultadoReferencia * 2 + ResultadoBase", inicial);
  EXPECT_EQ(r.valor, std::optional<TnDecimal>(16));  // an absent base reads 0
  EXPECT_EQ(r.referencia, std::optional<TnDecimal>(8));
  EXPECT_EQ(r.base, std::nullopt);

  // Scripts that write no result, among them an empty text and one with only a comment. These are
  // valid procedures and not syntax errors.
  for (const char* script : {"var x: Double; begin x := 1 end", "", "// só um comentário", "begin end."}) {
    // The value must come back absent, not 0, so a caller can tell "not calculated" from
    // "calculated as zero".
    const TnResultadoProcedimento nada = Rodar(script, inicial);
    EXPECT_EQ(nada.valor, std::nullopt) << script;
    EXPECT_EQ(nada.referencia, std::optional<TnDecimal>(8)) << script;
  }
  // A whole-number variable written to a result stays a number.
  EXPECT_EQ(Rodar("var i: Integer; begin i := 3; ResultadoBase := i end").base, std::optional<TnDecimal>(3));
}

// Follows names the script does not declare to the context: variables with the "v" prefix, custom
// fields, event and situation functions, and finally Funcao.
TEST(ScriptProcedimento, NomesQueNaoSaoDoScriptVaoAoCalculo) {
  // Held by the test instead of using Rodar, because the recorded calls are read after the run.
  TnContextoFalso contexto;
  const auto s = TnScriptProcedimento::Compilar(7, R"(
var Horas: Double;
begin
  Horas := vCargaHoraMensal;            { 220 }
  if Horas = 0 then exit;
  ResultadoReferencia := vDiaFolga + X1;   // 4 + 7: the editor's spelling, a custom field
  if EstruturaEvento = '97.10.05' then
    ResultadoValor := TruncarValor(BsCalcVlr / Horas * 2, 2);
  ResultadoBase := EventoValor(1) + EventoBase(2) + EventoReferencia(3) + EventoTipo(4, 16)
                   + HorasDiurnasSituacao(1) + HorasNoturnasSituacao(1) + DiasAfastamentoNoAno(1)
                   + INSSEmpregado(3000) + BsCalcVlrHora();
end.)");
  const TnResultadoProcedimento r = s.Executar(contexto, {});
  EXPECT_EQ(r.referencia, std::optional<TnDecimal>(11));
  EXPECT_EQ(r.valor, std::optional<TnDecimal>(D("13.64")));  // 1500.50 / 220 * 2 = 13.6409..., truncated
  // 3000 + 20 + 180 + 416 + 1001 + 2001 + 3001 + 225 + 6.82
  EXPECT_EQ(r.base, std::optional<TnDecimal>(D("9850.82")));
  // The list follows evaluation order and counts the same with or without empty parentheses:
  // BsCalcVlr and BsCalcVlrHora() both have 0 arguments. Variables, custom fields, the event
  // functions and TruncarValor are missing from it because they are resolved without asking
  // Funcao.
  EXPECT_EQ(contexto.chamadas,
            (std::vector<std::string>{"EstruturaEvento/0", "BsCalcVlr/0", "INSSEmpregado/1", "BsCalcVlrHora/0"}));
  // Only the first argument counts as an event code, so the 16 of EventoTipo(4, 16) is not in the
  // set.
  EXPECT_EQ(s.EventosReferidos(), (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(s.CodigoProced(), 7);
}

// The codes come from compiling alone; the script is not run here. That is why the calls under "if
// false" are found, as is the one nested inside Eco.
TEST(ScriptProcedimento, EventosReferidosSoComCodigoLiteral) {
  const auto s = TnScriptProcedimento::Compilar(
      1, "var x: Integer; begin if false then ResultadoValor := EventoValor(10) + eventobase(20) * EventoTipo(30, 16)"
         " + EventoReferencia(x) + Eco(EventoValor(40)) end");
  // EventoReferencia(x) adds nothing, since the value of x is not known before the script runs.
  // The lower-case eventobase is recognised all the same.
  EXPECT_EQ(s.EventosReferidos(), (std::set<int>{10, 20, 30, 40}));
}

// An exception thrown by the context must reach the caller with its own type; wrapping it in
// EnScript would make a failed calculation look like a mistake in the script.
TEST(ScriptProcedimento, ErrosDoCalculoPassamComoSao) {
  EXPECT_THROW(Rodar("ResultadoValor := Falhar"), EnFalhaCalculo);
  // Here the failure comes in the middle of an expression, after a call that succeeded.
  EXPECT_THROW(Rodar("ResultadoValor := EventoValor(1) + Falhar(2)"), EnFalhaCalculo);
}

struct TnCasoErro {
  const char* script;
  const char* problema;  // part of the message
  // Line and column start at 1, and a column is a character, not a byte: in "ResultadoValor :=
  // 'ção' + 1" the text fills columns 19 to 23 and the plus is at 25.
  int linha;
  int coluna;
};

// Covers errors found while compiling and errors found while running; both arrive as the same
// EnScript, with the procedure number and a position.
TEST(ScriptProcedimento, ErrosTrazemProcedimentoLinhaEColuna) {
  // The position depends on the kind of error. A syntax error points at the token that does not
  // fit, or one past the last character when the text ends early: "ResultadoValor := 1 +" has 21
  // characters and reports 22. An operator that fails points at itself, a function at its name, a
  // condition at its first token, and an assignment of the wrong type at the variable on its left.
  const TnCasoErro casos[] = {
      // syntax
      {"ResultadoValor := 1 +", "esperado uma expressão, encontrado o fim do procedimento", 1, 22},
      {"ResultadoValor := (1 + 2", "esperado ')'", 1, 25},
      {"ResultadoValor := 1 @", "caractere inesperado '@'", 1, 21},
      {"ResultadoValor := 12abc", "número inválido '12a'", 1, 19},
      {"ResultadoValor := 'abc", "texto sem a aspa de fecho", 1, 19},
      {"\n  { sem fecho", "comentário sem fecho", 2, 3},
      {"ResultadoValor := 1.", "esperado ';' ou o fim do procedimento, encontrado '.'", 1, 20},
      {"begin ResultadoValor := 1", "esperado 'end', encontrado o fim do procedimento", 1, 26},
      {"begin ResultadoValor := 1 else end", "esperado 'end', encontrado 'else'", 1, 27},
      {"if true ResultadoValor := 1", "esperado 'then', encontrado 'ResultadoValor'", 1, 9},
      // Pascal precedence: "and" binds before ">", so the comparison needs parentheses
      {"var a, b: Integer;\nbegin\n  if a > 1 and b < 2 then exit\nend", "esperado 'then', encontrado '<'", 3, 18},
      {"ResultadoValor := 1 < 2 < 3", "esperado ';' ou o fim do procedimento, encontrado '<'", 1, 25},
      {"var i: Integer; begin for i := 1 do ; end", "esperado 'to' ou 'downto'", 1, 34},
      {"ResultadoValor := 1; ResultadoValor", "esperado ':=', encontrado o fim", 1, 36},
      {"begin\n  x := 1\nend", "variável não declarada 'x'", 2, 3},
      {"var x: Inteiro;", "tipo desconhecido 'Inteiro'", 1, 8},
      {"var x: Double; x: String;", "variável declarada duas vezes 'x'", 1, 16},
      {"var ResultadoValor: Double;", "variável declarada duas vezes 'ResultadoValor'", 1, 5},
      {"var d: Double; begin for d := 1 to 2 do ; end", "deve ser Integer: 'd'", 1, 26},
      {"break", "'break' fora de um laço", 1, 1},
      {"ResultadoValor := Dia(1, 2)", "a função 'Dia' espera 1 argumento(s) e recebeu 2", 1, 19},
      {"ResultadoValor := ResultadoBase(1)", "'ResultadoBase' é uma variável, não uma função", 1, 32},
      {"ResultadoValor := then", "esperado uma expressão, encontrado 'then'", 1, 19},
      // running
      {"ResultadoValor := Foo", "identificador desconhecido 'Foo'", 1, 19},
      {"\n\n   ResultadoValor := Foo(1, 'a')", "função desconhecida 'Foo'", 3, 22},
      {"ResultadoValor := 'ção' + 1", "tipos incompatíveis em '+': texto 'ção' e número 1", 1, 25},
      {"var i: Integer; begin i := 2.5 end", "a variável 'i' (Integer) espera um número inteiro", 1, 23},
      {"var s: String; begin s := 1 end", "a variável 's' (String) espera um texto", 1, 22},
      {"ResultadoValor := 'x'", "a variável 'ResultadoValor' (Double) espera um número", 1, 1},
      {"ResultadoValor := 5 div 0", "divisão inteira por zero", 1, 21},
      {"ResultadoValor := 5.5 mod 2", "'mod' espera números inteiros", 1, 23},
      {"if 1 then exit", "'if' espera um valor lógico e recebeu número 1", 1, 4},
      {"while 'a' do ;", "'while' espera um valor lógico", 1, 7},
      {"if not 3 then exit", "'not' espera um valor lógico", 1, 4},
      {"if (1 < 2) and 3 then exit", "'and' espera um valor lógico", 1, 12},
      {"ResultadoValor := TruncarValor(1, 19)", "casas decimais devem estar entre 0 e 18", 1, 19},
      {"ResultadoValor := Dia('x')", "Dia espera uma data e recebeu texto 'x'", 1, 19},
      {"ResultadoValor := Dia(99999999)", "data fora do intervalo", 1, 19},
      {"ResultadoValor := StrToInt('1,5')", "'1,5' não é um número inteiro válido", 1, 19},
      {"var s: String; begin Inc(s) end", "tipos incompatíveis em '+': texto '' e número 1", 1, 22},
      {"Inc(Foo)", "variável não declarada 'Foo'", 1, 5},
      {"ResultadoValor := EventoValor(1.5)", "EventoValor espera um número inteiro", 1, 19},
  };
  for (const auto& [script, problema, linha, coluna] : casos) {
    SCOPED_TRACE(script);
    const EnScript e = ErroDe(script);
    // Only a part of the message is looked for, so the rows can leave out the end of the longer
    // ones; the full text of a failing case is printed.
    EXPECT_NE(e.problema.find(problema), std::string::npos) << e.what();
    EXPECT_EQ(e.procedimento, 12);
    EXPECT_EQ(e.linha, linha) << e.what();
    EXPECT_EQ(e.coluna, coluna) << e.what();
  }
  // The complete layout of what() is checked here once: procedure, problem, then line and column.
  EXPECT_STREQ(ErroDe("ResultadoValor := Foo").what(),
               "Procedimento 12: identificador desconhecido 'Foo' (linha 1, coluna 19)");
}

// The step limit is what ends a script that would never finish; the error names the limit and the
// statement being run when it was reached.
TEST(ScriptProcedimento, LacoSemFimEhInterrompido) {
  // The loop has an empty body, so the turns themselves must be counted, or this would never
  // return.
  EXPECT_STREQ(ErroDe("while true do ;", 1000).what(),
               "Procedimento 12: execução interrompida após 1000 passos (linha 1, coluna 1)");
  EXPECT_STREQ(ErroDe("begin\n  repeat\n    ResultadoValor := ResultadoValor + 1\n  until false\nend", 500).what(),
               "Procedimento 12: execução interrompida após 500 passos (linha 3, coluna 5)");
  // A huge loop meets the default limit of a million steps.
  EXPECT_NE(ErroDe("var i: Integer; begin for i := 1 to 2000000000 do ; end").problema.find("1000000 passos"),
            std::string::npos);
  // The same loop inside the limit runs to the end: every statement and every turn is a step.
  EXPECT_EQ(Rodar("var i: Integer; begin for i := 1 to 10 do ResultadoValor := i end", {}, 22).valor,
            std::optional<TnDecimal>(10));
  // Ten turns and ten assignments already make 20 steps, and the statements around them need more,
  // so a limit of 20 is too small where 22 was enough.
  EXPECT_THROW(Rodar("var i: Integer; begin for i := 1 to 10 do ResultadoValor := i end", {}, 20), EnScript);
}

// The step limit does not help here, since a few turns are enough to exhaust memory or the number
// range. Size is therefore checked by the operation itself, and the column is that of the + or the
// *.
TEST(ScriptProcedimento, CrescimentoSemLimiteEhRecusado) {
  // 'ab' doubles on each turn and would reach 2 to the power 41 characters after 40 turns.
  // Squaring x doubles the exponent: 2, 4, 16, 256, 65536 and so on.
  const TnCasoErro casos[] = {
      {"var s: String; i: Integer; begin s := 'ab'; for i := 1 to 40 do s := s + s end", "texto com mais de", 1, 72},
      {"var x: Double; i: Integer; begin x := 2; for i := 1 to 200 do x := x * x end", "resultado fora do alcance",
       1, 70},
  };
  for (const auto& [script, problema, linha, coluna] : casos) {
    SCOPED_TRACE(script);
    const EnScript e = ErroDe(script);
    EXPECT_NE(e.problema.find(problema), std::string::npos) << e.what();
    EXPECT_EQ(e.linha, linha);
    EXPECT_EQ(e.coluna, coluna);
  }
}

// Joins n copies of s; zero or a negative n gives an empty text.
std::string Repetir(std::string_view s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// Nesting must be refused with an EnScript at a fixed depth. Recursion that followed 100000 levels
// could overflow the stack, which would end the whole test program instead of failing one case.
TEST(ScriptProcedimento, AninhamentoProfundoEhRecusadoSemEstourarAPilha) {
  // Four ways to nest: parentheses, blocks, signs and if statements. Each one has to count towards
  // the depth, so a new recursive construct belongs in this list too.
  for (const std::string& script : {
           "ResultadoValor := " + Repetir("(", 100000) + "1" + Repetir(")", 100000),
           Repetir("begin ", 100000) + Repetir(" end", 100000),
           "ResultadoValor := " + Repetir("-", 100000) + "1",
           Repetir("if true then ", 100000) + "exit",
       }) {
    EXPECT_NE(ErroDe(script).problema.find("aninhamento acima de 256 níveis"), std::string::npos);
  }
  // A chain of sums opens no nested level in the text, yet its length has a limit of its own, with
  // its own message. It lies above the 1500 additions accepted below and is passed by these 5000.
  EXPECT_NE(ErroDe("ResultadoValor := 1" + Repetir(" + 1", 5000)).problema.find("expressão longa demais"),
            std::string::npos);
  // Nesting a real procedure uses is fine.
  EXPECT_EQ(Rodar("ResultadoValor := " + Repetir("(", 200) + "1" + Repetir(")", 200) + Repetir(" + 1", 1500)).valor,
            std::optional<TnDecimal>(1501));
}

// Random scripts, and valid ones with random damage: each gives a result or
// an EnScript, within the step limit, whatever the text.
TEST(ScriptProcedimento, TextoQualquerDaResultadoOuErroDoScript) {
  // Mostly whole tokens, so that random joins often get past the first word and reach deeper parts
  // of the parser. The line breaks and the comment that ends in one also vary the positions
  // reported.
  const std::vector<std::string> pecas = {
      "begin", "end", "if", "then", "else", "while", "do", "for", "to", "downto", "repeat", "until", "case", "of",
      "var", "exit", "break", "continue", "and", "or", "not", "xor", "div", "mod", "true", "false", ":=", "+", "-",
      "*", "/", "(", ")", ",", ";", ":", "=", "<>", "<", "<=", ">", ">=", ".", "..", "i", "s", "d", "x",
      "ResultadoValor", "ResultadoBase", "ResultadoReferencia", "BsCalcVlr", "EstruturaEvento", "vCargaHoraMensal",
      "X1", "Dia", "Mes", "Ano", "UltimoDiaSemana", "DataSemHora", "TruncarValor", "Copy", "Length", "EventoValor",
      "DataPagamento", "Eco", "Integer", "Double", "String", "Boolean", "TDateTime", "0", "1", "2.5", "99999999999",
      "'a'", "''", "#13", "{c}", "//c\n", "(*c*)", "\n", " ", "ç",
  };
  // Two scripts that are valid before the damage, together using loops, case, texts, dates and
  // calls to the calculation.
  const std::string validos[] = {
      "var i: Integer; s: String; d: TDateTime; x: Double;\nbegin\n  d := DataPagamento;\n  for i := 1 to Dia(d) do\n"
      "    if (i mod 2 = 0) and (Length(s) < 5) then s := s + 'a' else x := x + i / 3;\n"
      "  case i of 1..3: ResultadoValor := x; else ResultadoBase := BsCalcVlr end;\n"
      "  repeat x := x - 1 until x < 0;\n  while x < 100 do x := x * 2 + EventoValor(1)\nend.",
      "ResultadoValor := TruncarValor(BsCalcVlr * vCargaHoraMensal / 30, 2); if EstruturaEvento <> '' then exit",
  };
  // A fixed seed makes a failure repeatable with the same standard library; the distribution's
  // algorithm may differ between libraries.
  std::mt19937 aleatorio(20250605);
  // Gives an index from 0 to n - 1. n must not be 0, because n - 1 would wrap round to the largest
  // size_t.
  auto sortear = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(aleatorio); };
  // Compiles and runs one text. A result or an EnScript is accepted, and the limit of 20000 steps
  // ends random endless loops as an EnScript too.
  auto experimentar = [](const std::string& script) {
    TnContextoFalso contexto;
    try {
      TnScriptProcedimento::Compilar(3, script).Executar(contexto, {}, 20000);
    } catch (const EnScript& e) {
      // Even for a damaged or cut text the error must carry a real position, so neither number may
      // be 0.
      EXPECT_GE(e.linha, 1);
      EXPECT_GE(e.coluna, 1);
    } catch (const std::exception& e) {
      // Any other standard exception fails the test and prints the script, so that it can be
      // copied into a case of its own.
      ADD_FAILURE() << e.what() << " em:\n" << script;
    }
  };
  for (int n = 0; n < 3000; ++n) {
    std::string script;
    // From 1 to 40 pieces, each followed by a space, so neighbouring words do not merge into one.
    const std::size_t tamanho = 1 + sortear(40);
    for (std::size_t k = 0; k < tamanho; ++k) script += pecas[sortear(pecas.size())] + " ";
    experimentar(script);
  }
  for (int n = 0; n < 3000; ++n) {
    std::string script = validos[n % 2];
    // One to four changes in a row, each applied to the text the previous one left. They remove at
    // most 24 characters in all, far fewer than either script has, so the size passed to sortear
    // stays above 0.
    for (std::size_t k = 0, danos = 1 + sortear(4); k < danos; ++k) {
      const std::size_t p = sortear(script.size());
      switch (sortear(3)) {
        // erase stops at the end of the text by itself, so a cut starting near the end needs no
        // check.
        case 0: script.erase(p, 1 + sortear(6)); break;
        case 1: script.insert(p, pecas[sortear(pecas.size())]); break;
        // Codes 32 to 126, the printable ASCII characters; this can also open a quote or a comment
        // that is never closed.
        default: script[p] = static_cast<char>(32 + sortear(95)); break;
      }
    }
    experimentar(script);
  }
}

}  // namespace
}  // namespace fw::folha
