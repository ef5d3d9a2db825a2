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

// The demo's November 2026 (period 3), 2026 tables. The director who is not
// an employee (contract 50, eSocial category 722, 3.000,00) has 11% withheld
// as a contribuinte individual (Lei 8.212/1991 arts. 21, 28 III and 30 §4;
// Lei 10.666/2003 art. 4): 330,00, not the table's 248,60. The imported
// contracts 52 to 54 (undSalFixo 5, 2.500,00 a month) are paid their month:
// INSS 1.621,00 x 7,5% + 879,00 x 9% = 200,685 -> 200,69; contract 53's
// spouse (tpDep 01) is an income-tax dependant: base 2.500,00 - 200,69 -
// 189,59 = 2.109,72.
TEST_P(RuvDPCalculoFolhaTeste, DiretorPagaOnzePorCentoEImportadosSeuMes) {
  Selecionar(1, 3, "01/11/2026", "30/11/2026");
  Rodar({{"pContratos", "50,52-54"}, {"pSimulado", "0"}});
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOPERCALCULO = 3 AND CODIGOEVENTO IN (1, 70) ORDER BY 1, 2"),
            "50,1,3000.00;50,70,330.00;52,1,2500.00;52,70,200.69;53,1,2500.00;53,70,200.69;54,1,2500.00;54,70,200.69;");
  EXPECT_EQ(Linhas("SELECT BASEEVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 3 AND "
                   "CODIGOFUNCCONTR = 53 AND CODIGOEVENTO = 71"),
            "2109.720000000;");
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
