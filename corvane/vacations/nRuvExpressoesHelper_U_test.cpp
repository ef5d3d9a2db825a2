#include "nRuvExpressoesHelper_U.h"

#include <gtest/gtest.h>

namespace corvane {
namespace nRuvExpressoesHelper_U_test {

using namespace fw;

namespace {

TEST(RuvExpressoesHelper, CadeiaDosCincoSetters) {
  TnFieldDefinicao def;
  TnRuvExpressoesHelper ajudante(def);
  TnRuvExpressoesHelper& fim = ajudante.SetPermiteAlterarValorCloud(true)
                                   .SetExpressaoValue("INCDAY(DATAINICIALFERIAS, 20)")
                                   .SetExpressaoEnabled("DIFERENTE(CONCESSAOABONO, 2)")
                                   .SetExpressaoRequired("MAIORQUE(DIASABONO, 0)")
                                   .SetExpressaoClear("IGUAL(CONCESSAOABONO, 2)");
  EXPECT_EQ(&fim.Definicao(), &def);
  EXPECT_EQ(def.Expressao(TnSlotExpressao::Valor), "INCDAY(DATAINICIALFERIAS, 20)");
  EXPECT_EQ(def.Expressao(TnSlotExpressao::Enabled), "DIFERENTE(CONCESSAOABONO, 2)");
  EXPECT_EQ(def.Expressao(TnSlotExpressao::Required), "MAIORQUE(DIASABONO, 0)");
  EXPECT_EQ(def.Expressao(TnSlotExpressao::Clear), "IGUAL(CONCESSAOABONO, 2)");
  EXPECT_FALSE(def.ForcarValor());
  EXPECT_TRUE(def.Expressao(TnSlotExpressao::Visible).empty());  // not one of the five
}

TEST(RuvExpressoesHelper, SegundoTextoSubstituiEVazioLimpa) {
  TnFieldDefinicao def;
  TnRuvExpressoesHelper(def).SetExpressaoValue("'1'").SetExpressaoValue("'2'").SetPermiteAlterarValorCloud(false);
  EXPECT_EQ(def.Expressao(TnSlotExpressao::Valor), "'2'");
  EXPECT_TRUE(def.ForcarValor());
  TnRuvExpressoesHelper(def).SetExpressaoValue("");
  EXPECT_TRUE(def.Expressao(TnSlotExpressao::Valor).empty());
}

}  // namespace
}  // namespace nRuvExpressoesHelper_U_test
}  // namespace corvane
