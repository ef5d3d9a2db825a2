#include "nRuvDPCalculoFolha_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPCalculoFolha_U_test {

using namespace fw;
using namespace fw::teste;
using ::testing::HasSubstr;

namespace {

// The demo company's March 2025 (platform/payroll/engine/nDemoCalculo_U_test.cpp has
// its arithmetic), calculated through the process as the web client and
// `tavirel run` do.
class RuvDPCalculoFolhaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"MEMORIACALCULO", "CALCULOEVENTO"});
  }
  // Runs the process with the given values; its messages, or the run's refusal.
  std::string Rodar(const TnParesCampo& valores) {
    auto& processo = Abrir<TnRuvDPCalculoFolha>("TnRuvDPCalculoFolha");
    for (const auto& [alias, texto] : valores) processo.DefinirParametro(alias, texto);
    const std::string erro = Erro([&] { processo.ExecutarProcesso(); });
    return erro.empty() ? processo.Mensagens().EmTexto() : "Recusado: " + erro;
  }
  std::string Calculados() { return Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1"); }
};

TEST_P(RuvDPCalculoFolhaTeste, SimulaOuGravaOPeriodoSelecionado) {
  std::string mensagens = Rodar({{"pContratos", "1"}, {"pSimulado", "1"}});
  EXPECT_THAT(mensagens, HasSubstr("Contrato 1 - Ana Souza: líquido 2.733,39"));
  EXPECT_THAT(mensagens, HasSubstr("1 contrato(s)"));
  EXPECT_EQ(Calculados(), "0;");
  mensagens = Rodar({{"pContratos", "1"}, {"pSimulado", "0"}});
  EXPECT_THAT(mensagens, HasSubstr("Contrato 1 - Ana Souza: líquido 2.733,39"));
  EXPECT_EQ(Calculados(), "9;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TRAVACALCULO"), "0;");
}

// A contract that fails is one error line; the others are written.
TEST_P(RuvDPCalculoFolhaTeste, ContratoQueFalhaEUmaLinhaDeErro) {
  Conexao().Executar("DELETE FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 2");
  const std::string mensagens = Rodar({});
  EXPECT_THAT(mensagens, HasSubstr("Contrato 2 - Bruno Lima: Contrato 2: salário não cadastrado"));
  EXPECT_THAT(mensagens, HasSubstr("Contrato 3 - Carla Ferreira: líquido "));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR = 2"), "0;");
  EXPECT_NE(Calculados(), "0;");
}

// A run refused whole shows its message and writes nothing.
TEST_P(RuvDPCalculoFolhaTeste, CalculoRecusadoMostraAMensagem) {
  Conexao().Executar("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1");
  EXPECT_THAT(Rodar({}), HasSubstr("Recusado: Empresa 1 - "));
  EXPECT_THAT(Rodar({}), HasSubstr("o período de cálculo 1 (03/2025) está fechado"));
  EXPECT_EQ(Calculados(), "0;");
  Contexto().SetarValorExternalVar("gCodigoPerCalculo", "");
  EXPECT_EQ(Rodar({}), "Recusado: Selecione o período de cálculo.");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPCalculoFolhaTeste);

}  // namespace
}  // namespace nRuvDPCalculoFolha_U_test
}  // namespace corvane
