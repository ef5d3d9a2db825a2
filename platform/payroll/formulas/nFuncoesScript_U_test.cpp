#include "nFuncoesScript_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/payroll/testsupport/nScriptTeste_U.h"

namespace payroll {
namespace nFuncoesScript_U_test {

using namespace fw;
using namespace payroll::teste;

namespace {

using namespace teste;

TEST(FuncoesScript, TextosENumeros) {
  const TnCasoValor casos[] = {
      // texts: lengths and positions count characters
      {"ResultadoValor := Length('ação') + Pos('ç', 'ação') * 10", "24"},
      {"if Copy('folha de pagamento', 7, 2) = 'de' then ResultadoValor := 1", "1"},
      {"if (UpperCase('abc') = 'ABC') and (Trim('  x ') = 'x') and ('abc' < 'abd') then ResultadoValor := 1", "1"},
      {"ResultadoValor := StrToFloat('2,5') + StrToFloat('1.25')", "3.75"},
      {"if FloatToStr(2.50) = '2,5' then ResultadoValor := 1", "1"},
      // numbers
      {"ResultadoValor := Abs(-3.5) + Trunc(2.9) + Frac(1.25) + Min(4, 9) + Max(4, 9)", "18.75"},
      {"ResultadoValor := Round(2.5) + Round(3.5) * 10", "42"},
      {"ResultadoValor := TruncarValor(10.569, 2)", "10.56"},
      {"ResultadoValor := TruncarValor(-10.569, 1)", "-10.5"},
      {"ResultadoValor := TruncarValor(7.99, 0)", "7"},
      {"ResultadoValor := RoundValor(2.345, 2) + RoundValor(-0.005, 2)", "2.34"},
  };
  ConferirValores(casos);
}

TEST(FuncoesScript, DatasContamDiasESemanasDeSegundaADomingo) {
  // 05/06/2025 is a Thursday; its week ends on Sunday 08/06; a Sunday ends its own week.
  const int serial = TnData::DeAnoMesDia(2025, 6, 5).Dias();
  const std::string d = std::to_string(serial);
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
  ConferirValores(casos);
  // A number is a day count with the time as its fraction, as the host's dates are.
  EXPECT_EQ(Rodar("if DataSemHora(" + d + ".75) = DataPagamento then ResultadoValor := Dia(" + d + ".75)").valor,
            std::optional<TnDecimal>(5));
  // The calculation receives dates without their time.
  TnContextoFalso contexto;
  const auto s = TnScriptProcedimento::Compilar(1, "if Eco(DataPagamento + 0.5) = DataPagamento then ResultadoValor := 1");
  EXPECT_EQ(s.Executar(contexto, {}).valor, std::optional<TnDecimal>(1));
}

TEST(FuncoesScript, ErrosTrazemProcedimentoLinhaEColuna) {
  const TnCasoErro casos[] = {
      {"ResultadoValor := TruncarValor(1, 19)", "casas decimais devem estar entre 0 e 18", 1, 19},
      {"ResultadoValor := Dia('x')", "Dia espera uma data e recebeu texto 'x'", 1, 19},
      {"ResultadoValor := Dia(99999999)", "data fora do intervalo", 1, 19},
      {"ResultadoValor := StrToInt('1,5')", "'1,5' não é um número inteiro válido", 1, 19},
      {"ResultadoValor := EventoValor(1.5)", "EventoValor espera um número inteiro", 1, 19},
  };
  ConferirErros(casos);
}

}  // namespace
}  // namespace nFuncoesScript_U_test
}  // namespace payroll
