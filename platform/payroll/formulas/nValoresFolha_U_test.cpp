#include "nValoresFolha_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace payroll {
namespace nValoresFolha_U_test {

using namespace fw;

namespace {

TEST(ValoresFolha, CadaTipoOuErroComOValor) {
  const TnValorCalculo numero = TnDecimal::DeTexto("12.5"), texto = std::string("abc"),
                       data = TnData::DeAnoMesDia(2025, 5, 1), logico = true;
  EXPECT_EQ(ComoDecimal(numero), TnDecimal::DeTexto("12.5"));
  EXPECT_EQ(ComoTexto(texto), "abc");
  EXPECT_EQ(ComoData(data), TnData::DeAnoMesDia(2025, 5, 1));
  EXPECT_TRUE(ComoBooleano(logico));
  struct Caso {
    std::function<void()> f;
    const char* mensagem;
  };
  const Caso casos[] = {
      {[&] { ComoDecimal(texto); }, "Valor não numérico: abc"},
      {[&] { ComoDecimal(data); }, "Valor não numérico: 01/05/2025"},
      {[&] { ComoTexto(numero); }, "Valor não é texto: 12.5"},
      {[&] { ComoData(logico); }, "Valor não é data: Verdadeiro"},
      {[&] { ComoBooleano(numero); }, "Valor não é lógico: 12.5"},
  };
  for (const auto& c : casos) {
    try {
      c.f();
      ADD_FAILURE() << c.mensagem;
    } catch (const EnValorCalculo& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
}

TEST(ValoresFolha, CentavosMeioParaCima) {
  const std::pair<const char*, const char*> casos[] = {
      {"253.4136", "253.41"}, {"0.005", "0.01"}, {"0.0049999", "0.00"}, {"-0.005", "-0.01"}, {"7", "7.00"}};
  for (auto [valor, esperado] : casos)
    EXPECT_EQ(ArredondarCentavos(TnDecimal::DeTexto(valor)).ParaTexto(), esperado) << valor;
}

}  // namespace
}  // namespace nValoresFolha_U_test
}  // namespace payroll
