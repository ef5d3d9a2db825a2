#include "nComandosCalculo_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nHostEmTeste_U.h"
#include "nHost_U.h"

namespace host {
namespace {

using ::testing::HasSubstr;

// The demo database: its March 2025 is calculated by `db init --demo`.
class ComandosCalculoTest : public ::testing::Test, protected teste::TnHostEmTeste {
 protected:
  ComandosCalculoTest() {
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
    banco_ = fw::teste::BancoFirebirdTemporario();
    EXPECT_EQ(Tavirel({"db", "init", "--demo"}), kSaidaSucesso) << erros_.str();
  }
  ~ComandosCalculoTest() override { unsetenv("TAVIREL_PLUGIN_DIR"); }
};

TEST_F(ComandosCalculoTest, TextoPorContratoComTotais) {
  ASSERT_EQ(Tavirel({"calc", "--company", "1", "--period", "1", "--contracts", "1,3"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Contrato 1 - Ana Souza\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("       1  Salário Mensal                                   30,00      3.000,00\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("  Proventos: 3.000,00  Descontos: 266,61  Líquido: 2.733,39\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("Contrato 3 - Carla Ferreira\n"));
  EXPECT_EQ(saida_.str().find("Contrato 2"), std::string::npos);
}

TEST_F(ComandosCalculoTest, JsonUmObjetoPorContrato) {
  ASSERT_EQ(Tavirel({"calc", "--company", "1", "--period", "1", "--simulate", "--format", "json"}), kSaidaSucesso)
      << erros_.str();
  const auto json = nlohmann::json::parse(saida_.str());
  ASSERT_EQ(json.size(), 3u);
  EXPECT_EQ(json[1]["contract"], 2);
  EXPECT_TRUE(json[1]["warnings"].empty());
  std::map<int, double> valores;
  for (const auto& item : json[1]["items"]) valores[item["code"]] = item["value"];
  // Bruno: 2.200,00 + 10 overtime hours 150,00 + DSR 28,85; INSS 191,33; net 2.187,52.
  EXPECT_EQ(valores[10], 150.00);
  EXPECT_EQ(valores[13], 28.85);
  EXPECT_EQ(valores[5020], 2187.52);
  EXPECT_EQ(valores[5021], 2378.85);
  EXPECT_EQ(valores[5023], 191.33);
  EXPECT_EQ(json[1]["items"][0].dump(), R"({"code":1,"description":"Salário Mensal","reference":30.0,"value":2200.0})");
}

TEST_F(ComandosCalculoTest, ErrosDaLinhaEContratoQueFalha) {
  EXPECT_NE(Tavirel({"calc", "--company", "1"}), kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe o período de cálculo com --period"));
  EXPECT_NE(Tavirel({"calc", "--company", "x", "--period", "1"}), kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("Empresa inválida: x"));
  fw::TnDMConexao::Conectar(banco_)->Executar("DELETE FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 2");
  EXPECT_EQ(Tavirel({"calc", "--company", "1", "--period", "1"}), kSaidaFalha);
  EXPECT_THAT(saida_.str(), HasSubstr("Contrato 2 - Bruno Lima (não calculado)\n  Aviso: "));
  EXPECT_THAT(saida_.str(), HasSubstr("Contrato 3 - Carla Ferreira\n"));
}

// A run refused whole: exit 1, its message on standard error, nothing printed.
TEST_F(ComandosCalculoTest, CalculoRecusadoSaiComAMensagem) {
  const std::string periodo = "período de cálculo 99 não cadastrado";
  for (const bool simulado : {false, true}) {
    std::vector<std::string> argumentos{"calc", "--company", "1", "--period", "99"};
    if (simulado) argumentos.push_back("--simulate");
    EXPECT_EQ(Tavirel(argumentos), kSaidaFalha);
    EXPECT_THAT(erros_.str(), HasSubstr("tavirel: Empresa 1 - "));
    EXPECT_THAT(erros_.str(), HasSubstr(periodo));
    EXPECT_EQ(saida_.str(), "");
  }
}

}  // namespace
}  // namespace host
