#include "nScriptProcedimento_U.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/payroll/testsupport/nScriptTeste_U.h"

namespace payroll {
namespace nScriptProcedimento_U_test {

using namespace fw;
using namespace payroll::teste;

namespace {

using namespace teste;

TEST(ScriptProcedimento, CalculaCadaComandoEOperador) {
  const TnCasoValor casos[] = {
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
      // booleans; and/or stop at the left side when it decides
      {"var b: Boolean; begin b := (1 < 2) and not (3 > 4); if b then ResultadoValor := 1 end", "1"},
      {"if (1 > 2) and (Falhar > 0) then ResultadoValor := 1 else ResultadoValor := 2", "2"},
      {"if (1 < 2) or (Falhar > 0) then ResultadoValor := 3", "3"},
      {"if true xor true then ResultadoValor := 1 else ResultadoValor := 2", "2"},
  };
  ConferirValores(casos);
}

TEST(ScriptProcedimento, ResultadosComecamComoDadosEOsNaoTocadosFicamComoEstavam) {
  TnResultadoProcedimento inicial;
  inicial.referencia = D("8");
  const TnResultadoProcedimento r = Rodar("ResultadoValor := ResultadoReferencia * 2 + ResultadoBase", inicial);
  EXPECT_EQ(r.valor, std::optional<TnDecimal>(16));  // an absent base reads 0
  EXPECT_EQ(r.referencia, std::optional<TnDecimal>(8));
  EXPECT_EQ(r.base, std::nullopt);

  for (const char* script : {"var x: Double; begin x := 1 end", "", "// só um comentário", "begin end."}) {
    const TnResultadoProcedimento nada = Rodar(script, inicial);
    EXPECT_EQ(nada.valor, std::nullopt) << script;
    EXPECT_EQ(nada.referencia, std::optional<TnDecimal>(8)) << script;
  }
  // A whole-number variable written to a result stays a number.
  EXPECT_EQ(Rodar("var i: Integer; begin i := 3; ResultadoBase := i end").base, std::optional<TnDecimal>(3));
}

TEST(ScriptProcedimento, NomesQueNaoSaoDoScriptVaoAoCalculo) {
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
  EXPECT_EQ(contexto.chamadas,
            (std::vector<std::string>{"EstruturaEvento/0", "BsCalcVlr/0", "INSSEmpregado/1", "BsCalcVlrHora/0"}));
  EXPECT_EQ(s.EventosReferidos(), (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(s.CodigoProced(), 7);
}

TEST(ScriptProcedimento, ErrosDoCalculoPassamComoSao) {
  EXPECT_THROW(Rodar("ResultadoValor := Falhar"), EnFalhaCalculo);
  EXPECT_THROW(Rodar("ResultadoValor := EventoValor(1) + Falhar(2)"), EnFalhaCalculo);
}

TEST(ScriptProcedimento, ErrosTrazemProcedimentoLinhaEColuna) {
  const TnCasoErro casos[] = {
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
      {"var s: String; begin Inc(s) end", "tipos incompatíveis em '+': texto '' e número 1", 1, 22},
  };
  ConferirErros(casos);
  EXPECT_STREQ(ErroDe("ResultadoValor := Foo").what(),
               "Procedimento 12: identificador desconhecido 'Foo' (linha 1, coluna 19)");
}

TEST(ScriptProcedimento, LacoSemFimEhInterrompido) {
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
  EXPECT_THROW(Rodar("var i: Integer; begin for i := 1 to 10 do ResultadoValor := i end", {}, 20), EnScript);
}

// A loop copying a large text stops at what it has copied, long before its
// steps run out; time bounds the rest. Each message names the procedure and
// where the run was.
TEST(ScriptProcedimento, TrabalhoETempoLimitados) {
  const char* copiaGrande =
      "var s, t: String; i: Integer;\nbegin\n  s := 'x';\n  for i := 1 to 19 do s := s + s;\n"
      "  while true do t := s\nend";
  const char* laco = "while true do ;";
  struct Caso {
    const char* script;
    TnLimitesScript limites;
    const char* mensagem;
  };
  const Caso casos[] = {
      {copiaGrande, {},
       "Procedimento 12: execução interrompida após manipular mais de 64 MB de texto (linha 5, coluna 22)"},
      {"var s: String; begin while true do s := 'abcdefghij' end", {.trabalho = 1000},
       "Procedimento 12: execução interrompida após manipular mais de 1000 bytes de texto (linha 1, coluna 41)"},
      // A function's text result costs as much.
      {"var s: String; begin while true do s := IntToStr(1234567890) end", {.trabalho = 1000},
       "Procedimento 12: execução interrompida após manipular mais de 1000 bytes de texto (linha 1, coluna 41)"},
      {laco, {.passos = std::uint64_t{1} << 62, .tempo = std::chrono::milliseconds(1)},
       "Procedimento 12: execução interrompida: tempo limite de 1 ms excedido (linha 1, coluna 1)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.script);
    TnContextoFalso contexto;
    try {
      TnScriptProcedimento::Compilar(12, c.script).Executar(contexto, {}, c.limites);
      ADD_FAILURE() << "sem erro";
    } catch (const EnScript& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
  // Text work looks at the clock too (where it stops depends on the machine's speed).
  TnContextoFalso contexto;
  const TnLimitesScript semFim{.passos = std::uint64_t{1} << 62, .trabalho = std::uint64_t{1} << 62,
                               .tempo = std::chrono::milliseconds(1)};
  try {
    TnScriptProcedimento::Compilar(12, copiaGrande).Executar(contexto, {}, semFim);
    ADD_FAILURE() << "sem erro";
  } catch (const EnScript& e) {
    EXPECT_EQ(e.problema, "execução interrompida: tempo limite de 1 ms excedido");
  }
  // Texts within the budget run to the end.
  EXPECT_EQ(Rodar("var s: String; i: Integer; begin for i := 1 to 100 do s := s + 'ab'; ResultadoValor := Length(s) end")
                .valor,
            std::optional<TnDecimal>(200));
}

TEST(ScriptProcedimento, CrescimentoSemLimiteEhRecusado) {
  const TnCasoErro casos[] = {
      {"var s: String; i: Integer; begin s := 'ab'; for i := 1 to 40 do s := s + s end", "texto com mais de", 1, 72},
      {"var x: Double; i: Integer; begin x := 2; for i := 1 to 200 do x := x * x end", "resultado fora do alcance",
       1, 70},
  };
  ConferirErros(casos);
}

std::string Repetir(std::string_view s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST(ScriptProcedimento, AninhamentoProfundoEhRecusadoSemEstourarAPilha) {
  for (const std::string& script : {
           "ResultadoValor := " + Repetir("(", 100000) + "1" + Repetir(")", 100000),
           Repetir("begin ", 100000) + Repetir(" end", 100000),
           "ResultadoValor := " + Repetir("-", 100000) + "1",
           Repetir("if true then ", 100000) + "exit",
       }) {
    EXPECT_NE(ErroDe(script).problema.find("aninhamento acima de 256 níveis"), std::string::npos);
  }
  EXPECT_NE(ErroDe("ResultadoValor := 1" + Repetir(" + 1", 5000)).problema.find("expressão longa demais"),
            std::string::npos);
  // Nesting a real procedure uses is fine.
  EXPECT_EQ(Rodar("ResultadoValor := " + Repetir("(", 200) + "1" + Repetir(")", 200) + Repetir(" + 1", 1500)).valor,
            std::optional<TnDecimal>(1501));
}

// Random scripts, and valid ones with random damage: each gives a result or
// an EnScript, within the step limit, whatever the text.
TEST(ScriptProcedimento, TextoQualquerDaResultadoOuErroDoScript) {
  const std::vector<std::string> pecas = {
      "begin", "end", "if", "then", "else", "while", "do", "for", "to", "downto", "repeat", "until", "case", "of",
      "var", "exit", "break", "continue", "and", "or", "not", "xor", "div", "mod", "true", "false", ":=", "+", "-",
      "*", "/", "(", ")", ",", ";", ":", "=", "<>", "<", "<=", ">", ">=", ".", "..", "i", "s", "d", "x",
      "ResultadoValor", "ResultadoBase", "ResultadoReferencia", "BsCalcVlr", "EstruturaEvento", "vCargaHoraMensal",
      "X1", "Dia", "Mes", "Ano", "UltimoDiaSemana", "DataSemHora", "TruncarValor", "Copy", "Length", "EventoValor",
      "DataPagamento", "Eco", "Integer", "Double", "String", "Boolean", "TDateTime", "0", "1", "2.5", "99999999999",
      "'a'", "''", "#13", "{c}", "//c\n", "(*c*)", "\n", " ", "ç",
  };
  const std::string validos[] = {
      "var i: Integer; s: String; d: TDateTime; x: Double;\nbegin\n  d := DataPagamento;\n  for i := 1 to Dia(d) do\n"
      "    if (i mod 2 = 0) and (Length(s) < 5) then s := s + 'a' else x := x + i / 3;\n"
      "  case i of 1..3: ResultadoValor := x; else ResultadoBase := BsCalcVlr end;\n"
      "  repeat x := x - 1 until x < 0;\n  while x < 100 do x := x * 2 + EventoValor(1)\nend.",
      "ResultadoValor := TruncarValor(BsCalcVlr * vCargaHoraMensal / 30, 2); if EstruturaEvento <> '' then exit",
  };
  std::mt19937 aleatorio(20250605);
  auto sortear = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(aleatorio); };
  auto experimentar = [](const std::string& script) {
    TnContextoFalso contexto;
    try {
      TnScriptProcedimento::Compilar(3, script).Executar(contexto, {}, 20000);
    } catch (const EnScript& e) {
      EXPECT_GE(e.linha, 1);
      EXPECT_GE(e.coluna, 1);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << " em:\n" << script;
    }
  };
  for (int n = 0; n < 3000; ++n) {
    std::string script;
    const std::size_t tamanho = 1 + sortear(40);
    for (std::size_t k = 0; k < tamanho; ++k) script += pecas[sortear(pecas.size())] + " ";
    experimentar(script);
  }
  for (int n = 0; n < 3000; ++n) {
    std::string script = validos[n % 2];
    for (std::size_t k = 0, danos = 1 + sortear(4); k < danos; ++k) {
      const std::size_t p = sortear(script.size());
      switch (sortear(3)) {
        case 0: script.erase(p, 1 + sortear(6)); break;
        case 1: script.insert(p, pecas[sortear(pecas.size())]); break;
        default: script[p] = static_cast<char>(32 + sortear(95)); break;
      }
    }
    experimentar(script);
  }
}

}  // namespace
}  // namespace nScriptProcedimento_U_test
}  // namespace payroll
