#include "nPrecoLancamento_U.h"

#include <gtest/gtest.h>

#include "nCalculoContrato_U.h"

namespace payroll {
namespace nPrecoLancamento_U_test {

using namespace fw;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }

// Salary 3.000,00, hourly wage 3.000,00 / 220 = 13,6363636364.
TEST(PrecoLancamento, CadaTipoDeReferencia) {
  struct Caso {
    int tipo;
    const char *taxa, *referencia, *base, *valor;
  } casos[] = {
      // 600 minutes x 13,6363636364 x 150 / 6.000
      {refHora, "150", "600", "13.6363636364", "204.545454546"},
      // 0 is 100%: 2 days x 3.000,00 / 30
      {refDia, "0", "2", "100", "200"},
      {refDia, "50", "2", "100", "100"},
      {refPercentual, "0", "10", "3000", "300"},
      // a value or unit reference: times the pay item's amount; none without one
      {refUnidade, "12.5", "4", "0", "50"},
      {refValor, "0", "4", "0", "0"},
  };
  for (const Caso& c : casos) {
    const TnPrecoLancamento p =
        PrecificarLancamento(c.tipo, D(c.taxa), D(c.referencia), D("3000"), D("13.6363636364"));
    EXPECT_EQ(p.base, D(c.base)) << c.tipo << " " << c.taxa;
    EXPECT_EQ(p.valor, D(c.valor)) << c.tipo << " " << c.taxa;
  }
  // A base a formula gave replaces the salary's.
  EXPECT_EQ(PrecificarLancamento(refDia, {}, D("3"), D("3000"), {}, D("50")).valor, D("150"));
}

}  // namespace
}  // namespace nPrecoLancamento_U_test
}  // namespace payroll
