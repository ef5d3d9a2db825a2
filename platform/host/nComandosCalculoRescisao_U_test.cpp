#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "nRescisaoDemoHostTeste_U.h"

namespace host {
namespace nComandosCalculoRescisao_U_test {

namespace {

using ::testing::HasSubstr;

// The demo's termination of Daniel calculated by `tavirel calc
// --termination`: the module's button run, its written items shown as a
// vacation receipt's.
class ComandoCalcRescisaoTest : public teste::TnHostRescisaoDemo {};

constexpr const char* kOndeDanielCalc = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51";

// The figures of the demo's example 1 (the action's test): 22.475,00
// earned, 746,63 deducted, 21.728,37 net, the fine 5.967,20 written.
TEST_F(ComandoCalcRescisaoTest, CalculaPeloBotaoEMostraComoUmRecibo) {
  Sql(std::string("DELETE FROM RESCISAOEVENTO") + kOndeDanielCalc);
  Sql(std::string("UPDATE RESCISAO SET VALORMULTA = 0") + kOndeDanielCalc);
  ASSERT_EQ(Tavirel({"calc", "--company", "1", "--termination", "51"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(Linha(std::string("SELECT VALORMULTA FROM RESCISAO") + kOndeDanielCalc), "5967.20;");
  const std::string texto = saida_.str();
  EXPECT_THAT(texto, HasSubstr("Contrato 51 - ")) << texto;
  EXPECT_THAT(texto, HasSubstr("5.850,00\n")) << texto;
  EXPECT_THAT(texto, HasSubstr("Proventos: 22.475,00  Descontos: 746,63  Líquido: 21.728,37")) << texto;

  ASSERT_EQ(Tavirel({"calc", "--company", "1", "--termination", "51:1", "--format", "json"}), kSaidaSucesso)
      << erros_.str();
  const std::string json = saida_.str();
  EXPECT_NO_THROW((void)nlohmann::json::parse(json)) << "the document alone on standard output:\n" << json;
  EXPECT_THAT(json, HasSubstr("\"contract\": 51")) << json;
  EXPECT_THAT(json, HasSubstr("\"code\": 5020")) << json;
  EXPECT_THAT(json, HasSubstr("\"value\": 21728.37")) << json;
  EXPECT_THAT(json, HasSubstr("\"warnings\": []")) << json;
}

// No such termination: the row is not found and nothing is calculated.
TEST_F(ComandoCalcRescisaoTest, SemARescisaoFalha) {
  EXPECT_EQ(Tavirel({"calc", "--company", "1", "--termination", "51:7"}), kSaidaFalha);
  EXPECT_EQ(Tavirel({"calc", "--company", "1", "--termination", "x"}), kSaidaFalha);
}

}  // namespace
}  // namespace nComandosCalculoRescisao_U_test
}  // namespace host
