/*
 * Compares amounts given as decimal text with their full wording, and checks that values outside
 * the accepted range throw.
 */
#include "nValorPorExtenso_U.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace corvane {
namespace nValorPorExtenso_U_test {
namespace {

TEST(ValorPorExtenso, ValoresDeCheque) {
  struct Caso {
    const char* valor;
    const char* extenso;
  };
  // The cases sit where the wording changes: "cem" against "cento", singular against plural, "e"
  // against a comma, and "de" after whole millions. 1000001 takes no "de" because its last group
  // is not zero.
  const Caso casos[] = {
      {"0", "zero real"},
      {"0,01", "um centavo"},
      {"0,50", "cinquenta centavos"},
      {"1", "um real"},
      {"2", "dois reais"},
      {"15,10", "quinze reais e dez centavos"},
      {"100", "cem reais"},
      {"101", "cento e um reais"},
      {"999,99", "novecentos e noventa e nove reais e noventa e nove centavos"},
      {"1000", "mil reais"},
      {"1001", "mil e um reais"},
      {"1100", "mil e cem reais"},
      {"1234,56", "mil, duzentos e trinta e quatro reais e cinquenta e seis centavos"},
      {"2500", "dois mil e quinhentos reais"},
      {"21000", "vinte e um mil reais"},
      {"1000000", "um milhão de reais"},
      {"2000000", "dois milhões de reais"},
      {"1000001", "um milhão e um reais"},
      {"1250000", "um milhão, duzentos e cinquenta mil reais"},
      {"3000000000", "três bilhões de reais"},
  };
  for (const Caso& c : casos) EXPECT_EQ(ValorPorExtenso(fw::TnDecimal::DeTexto(c.valor)), c.extenso) << c.valor;
}

TEST(ValorPorExtenso, ForaDoAlcance) {
  EXPECT_THROW(ValorPorExtenso(fw::TnDecimal::DeTexto("-1")), std::invalid_argument);
  // One real above the highest accepted whole part, 999999999999.
  EXPECT_THROW(ValorPorExtenso(fw::TnDecimal::DeTexto("1000000000000")), std::invalid_argument);
}

}  // namespace
}  // namespace nValorPorExtenso_U_test
}  // namespace corvane
