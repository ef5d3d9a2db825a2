// `tavirel calc`, which the payroll layer registers, run by the host.
#include "platform/payroll/engine/nComandosCalculo_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <map>
#include <sstream>
#include <utility>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nHostEmTeste_U.h"
#include "nHost_U.h"
#include "platform/payroll/testsupport/nTabelasNoBancoTeste_U.h"
#include "platform/payroll/testsupport/nTabelasOficiaisTeste_U.h"

namespace host {
namespace nComandosCalculo_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;

// The demo database: its March 2025 is calculated by `db init --demo`.
class ComandosCalculoTest : public ::testing::Test, protected teste::TnHostEmTeste {
 protected:
  ComandosCalculoTest() {
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
    // A copy of the run's demo template, which `tavirel db init --demo` made
    // (nModeloDemoTeste_U.h): the same database, without the half minute
    // each case spent making its own.
    banco_ = *fw::teste::BancoDemoTemporario(fw::teste::kFirebird);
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
  // Ana, Bruno and Carla: Daniel, dismissed on 28/02/2025, has no March.
  ASSERT_EQ(json.size(), 3u);
  EXPECT_EQ(json[1]["contract"], 2);
  EXPECT_EQ(json[2]["contract"], 3);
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

// A period of 11/2026 of the demo company, paid on 05/12/2026, under the
// delivered 2026 tables: Ana raised to 6.000,00 (INSS 641,51, IRRF 385,10
// after the reduction of Lei 15.270/2025) and Carla, two income-tax
// dependants, to 5.000,00 (INSS 501,51, IRRF 0,00).
TEST_F(ComandosCalculoTest, PeriodoDe2026ComAsTabelasEntregues) {
  auto conexao = fw::TnDMConexao::Conectar(banco_);
  // Only the raised salaries: the demo's open-ended fixed entries would add to the bases.
  conexao->Executar("DELETE FROM EVENTOFIXO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (1, 3)");
  conexao->Executar(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET) VALUES (1, 20, 1, '2026-11-01', '2026-11-01', '2026-11-30', "
      "'2026-12-05', '2026-12-05')");
  for (auto [contrato, salario] : {std::pair{1, "6000.00"}, {3, "5000.00"}})
    conexao->Executar(
        "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, CODIGOMOTIVO, TIPOSALARIO, "
        "VALORSAL, SALCARNE, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (1, :C, '2026-11-01', 1, 1, 1, "
        "CAST(:V AS NUMERIC(18,2)), 0, 2, 0, '2026-11-01 08:00:00')",
        {{"C", contrato}, {"V", std::string(salario)}});
  conexao.reset();
  ASSERT_EQ(Tavirel({"calc", "--company", "1", "--period", "20", "--contracts", "1,3", "--format", "json"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(erros_.str(), "");
  const auto json = nlohmann::json::parse(saida_.str());
  ASSERT_EQ(json.size(), 2u);
  struct Caso {
    std::size_t contrato;
    int evento;
    double valor;
  };
  const Caso casos[] = {{0, 1, 6000.00}, {0, 70, 641.51}, {0, 71, 385.10}, {1, 1, 5000.00}, {1, 70, 501.51}, {1, 71, 0.0}};
  for (const auto& c : casos) {
    std::map<int, double> valores;
    for (const auto& item : json[c.contrato]["items"]) valores[item["code"]] = item["value"];
    EXPECT_EQ(valores[c.evento], c.valor) << json[c.contrato]["contract"] << "/" << c.evento;
    EXPECT_TRUE(json[c.contrato]["warnings"].empty()) << json[c.contrato]["warnings"].dump();
  }
}

TEST_F(ComandosCalculoTest, ErrosDaLinhaEContratoQueFalha) {
  // The company's current period, or the period's company, as the selection proposes them.
  for (const std::vector<std::string>& argumentos :
       {std::vector<std::string>{"calc", "--company", "1", "--simulate"},
        std::vector<std::string>{"calc", "--period", "1", "--simulate"}}) {
    EXPECT_EQ(Tavirel(argumentos), kSaidaSucesso) << erros_.str();
    EXPECT_EQ(erros_.str(), "Seleção: empresa 1, período 1 (03/2025)\n");
  }
  EXPECT_NE(Tavirel({"calc"}), kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe a empresa com --company"));
  EXPECT_NE(Tavirel({"calc", "--company", "99"}), kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("Empresa 99 não encontrada: informe --company"));
  EXPECT_NE(Tavirel({"calc", "--company", "x", "--period", "1"}), kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("Empresa inválida: x"));
  // A contract list that is no list is the operator's typing: a usage error.
  EXPECT_EQ(Tavirel({"calc", "--company", "1", "--contracts", "1-x"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("--contracts: informe códigos de contrato como 1,3-5"));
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

// The demo's 13th salary of 2026 for Diego (admitted on 01/03/2026 at
// 3.000,00), with the INSS table of 2026 in the database: the first
// instalment of November is calculated by `db init --demo`; December pays
// 2.500,00 - 1.250,00 - INSS 200,69 = 1.049,31, and the memory tells why.
TEST_F(ComandosCalculoTest, DecimoTerceiroDaDemonstracao) {
  auto conexao = fw::TnDMConexao::Conectar(banco_);
  payroll::teste::GravarTabelaINSS(*conexao, payroll::teste::TabelaINSSOficial(2026));
  conexao.reset();
  ASSERT_EQ(Tavirel({"calc", "--company", "1", "--period", "4", "--contracts", "4"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("      30  13º Salário Adiantamento                         10,00      1.250,00\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("  Proventos: 1.250,00  Descontos: 0,00  Líquido: 1.250,00\n"));
  ASSERT_EQ(Tavirel({"calc", "--company", "1", "--period", "5", "--contracts", "4", "--memory"}), kSaidaSucesso)
      << erros_.str();
  const std::string t = saida_.str();
  EXPECT_THAT(t, HasSubstr("Contrato 4 - Diego Martins\n"));
  EXPECT_THAT(t, HasSubstr("      31  13º Salário                                      10,00      2.500,00\n"));
  EXPECT_THAT(t, HasSubstr("      33  Desconto 13º Salário Adiantamento                 0,00      1.250,00\n"));
  EXPECT_THAT(t, HasSubstr("      72  INSS 13º Salário                                  8,03        200,69\n"));
  EXPECT_THAT(t, HasSubstr("    5031  FGTS 13º Salário                                  8,00        100,00\n"));
  EXPECT_THAT(t, HasSubstr("  Proventos: 2.500,00  Descontos: 1.450,69  Líquido: 1.049,31\n"));
  EXPECT_THAT(t, HasSubstr("  | Avos do 13º Salário: 10/12 (meses com 15 dias ou mais de trabalho: 03, 04, 05, 06, 07, 08, "
                           "09, 10, 11, 12/2026)\n"));
  EXPECT_THAT(t, HasSubstr("  | INSS 13º faixa 2: 879,00 x 9% = 79,1100\n"));
  EXPECT_THAT(t, HasSubstr("  | IRRF 13º deduções legais: INSS 200,69 + 0 dependente(s) x 189,59 + pensão 0,00 = 200,69; "
                           "base 2.299,31, isenta (até 2.428,80)\n"));
  EXPECT_THAT(t, HasSubstr("  | Encargos da empresa - INSS empresa: 2.500,00 x 20% = 500,00\n"));
}

}  // namespace
}  // namespace nComandosCalculo_U_test
}  // namespace host
