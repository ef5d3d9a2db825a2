#include "nSimulaFormula_U.h"

#include <gtest/gtest.h>

#include "platform/payroll/formulas/nCatalogoFormula_U.h"

namespace payroll {
namespace nSimulaFormula_U_test {

using namespace fw;

namespace {

TEST(SimulaFormula, NomeiaUmaFormulaERecebeOResultado) {
  TnSimulaFormula simulador;
  simulador.DefinirCodigoEvento(150);
  simulador.DefinirTipoFormula(LerTipoFormula("16").value());  // the stored type, read as a number
  EXPECT_TRUE(simulador.EhFormulaSimulada(150, 16));
  EXPECT_FALSE(simulador.EhFormulaSimulada(150, 1));
  EXPECT_FALSE(simulador.EhFormulaSimulada(151, 16));

  EXPECT_FALSE(simulador.Avaliada());
  EXPECT_EQ(simulador.Resultado(), 0.0);  // nothing evaluated: the pay item had no such formula

  simulador.RegistrarResultado(TnDecimal::DeTexto("13.6363636364"));
  EXPECT_TRUE(simulador.Avaliada());
  EXPECT_EQ(simulador.ResultadoExato(), TnDecimal::DeTexto("13.6363636364"));
  EXPECT_DOUBLE_EQ(simulador.Resultado(), 13.6363636364);
}

}  // namespace
}  // namespace nSimulaFormula_U_test
}  // namespace payroll
