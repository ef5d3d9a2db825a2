/*
 * Checks how TnArgumentosCloud turns a call's JSON text into codes and dates; no method or module
 * has to be registered for it. The first test reads well-formed members by one name and by a list
 * of names, the second covers empty text, text that is not an object and values that do not
 * convert. Bad JSON fails in the constructor, a bad value when it is read.
 */
#include "nMetodosCloud_U.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/framework/values/nValor_U.h"

namespace fw {
namespace nMetodosCloud_U_test {
namespace {

TEST(ArgumentosCloudTest, CodigosEDatasPorNome) {
  const TnArgumentosCloud a(R"({"ACodigoEmpresa": 1, "ACodigoFuncContr": " 27 ", "ACodigoOutEmp": null,
                               "ACompet": "04/2025", "DATAINICIAL": "2025-04-15", "DATAFINAL": "15/05/2025",
                               "Vazia": ""})");
  EXPECT_EQ(a.Inteiro("ACodigoEmpresa"), 1);
  EXPECT_EQ(a.Inteiro("acodigofunccontr"), 27);  // any case; a number as text
  EXPECT_EQ(a.Inteiro("ACodigoOutEmp"), 0);      // null is absent
  EXPECT_FALSE(a.Tem("ACodigoOutEmp"));
  EXPECT_EQ(a.Inteiro("NaoVeio"), 0);
  // A competence carries no day, so "04/2025" reads as the first of its month, 1 April 2025.
  EXPECT_EQ(a.Data("ACompet"), TnData::DeAnoMesDia(2025, 4, 1));
  EXPECT_EQ(a.Data("DATAINICIAL"), TnData::DeAnoMesDia(2025, 4, 15));
  EXPECT_EQ(a.Data("DATAFINAL"), TnData::DeAnoMesDia(2025, 5, 15));
  EXPECT_TRUE(a.Data("Vazia").EhZero());
  EXPECT_TRUE(a.Data("NaoVeio").EhZero());
  // The first name the call gives.
  const TnArgumentosCloud cartao(R"({"CODIGOEMPRESA": 2, "COMPET": "01/03/2025"})");
  EXPECT_EQ(cartao.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}), 2);
  EXPECT_EQ(a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}), 1);
  EXPECT_EQ(cartao.Data({"ACompet", "COMPET"}), TnData::DeAnoMesDia(2025, 3, 1));
}

TEST(ArgumentosCloudTest, ArgumentosInvalidos) {
  EXPECT_EQ(TnArgumentosCloud("").Inteiro("X"), 0);
  // Blank text counts as no arguments, just as empty text does.
  EXPECT_EQ(TnArgumentosCloud("  ").Inteiro("X"), 0);
  EXPECT_THROW(TnArgumentosCloud("[1, 2]"), std::invalid_argument);
  EXPECT_THROW(TnArgumentosCloud("{não é json"), std::invalid_argument);
  // Both values are valid JSON strings, so construction succeeds. "31/02/2025" has the right shape
  // but names a day that does not exist.
  const TnArgumentosCloud a(R"({"N": "abc", "D": "31/02/2025"})");
  EXPECT_THROW(a.Inteiro("N"), EConvertError);
  EXPECT_THROW(a.Data("D"), std::invalid_argument);
}

}  // namespace
}  // namespace nMetodosCloud_U_test
}  // namespace fw
