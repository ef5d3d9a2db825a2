#include "nAnalisadorScript_U.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/payroll/testsupport/nScriptTeste_U.h"

namespace payroll {
namespace nAnalisadorScript_U_test {

using namespace payroll::teste;

namespace {

using namespace teste;

TEST(AnalisadorScript, PrecedenciaBlocosEPalavrasEmQualquerCaixa) {
  const TnCasoValor casos[] = {
      // precedence: * before +, signs, parentheses
      {"ResultadoValor := 1 + 2 * 3", "7"},
      {"ResultadoValor := (1 + 2) * 3", "9"},
      {"ResultadoValor := -2 * 3 + 10", "4"},
      {"ResultadoValor := 2 - -3", "5"},
      {"ResultadoValor := 10 - 4 - 3", "3"},
      // nested blocks, empty statements, keywords in any case, what follows "end." is not read
      {"begin begin begin ResultadoValor := 4;; end; end end.", "4"},
      {"BEGIN resultadovalor := 1; RESULTADOVALOR := ResultadoValor + 1 END.", "2"},
      {"begin ResultadoValor := 1 end. ResultadoValor := 2; isto não é lido", "1"},
  };
  ConferirValores(casos);
}

TEST(AnalisadorScript, EventosReferidosSoComCodigoLiteral) {
  const auto s = TnScriptProcedimento::Compilar(
      1, "var x: Integer; begin if false then ResultadoValor := EventoValor(10) + eventobase(20) * EventoTipo(30, 16)"
         " + EventoReferencia(x) + Eco(EventoValor(40)) end");
  EXPECT_EQ(s.EventosReferidos(), (std::set<int>{10, 20, 30, 40}));
}

TEST(AnalisadorScript, ErrosTrazemProcedimentoLinhaEColuna) {
  const TnCasoErro casos[] = {
      {"ResultadoValor := 1 +", "esperado uma expressão, encontrado o fim do procedimento", 1, 22},
      {"ResultadoValor := (1 + 2", "esperado ')'", 1, 25},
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
      {"Inc(Foo)", "variável não declarada 'Foo'", 1, 5},
  };
  ConferirErros(casos);
}

}  // namespace
}  // namespace nAnalisadorScript_U_test
}  // namespace payroll
