#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "nRescisaoDemoHostTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/values/nData_U.h"

namespace host {
namespace nComandosRunSimulLimp_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;

// The clearing of simulated collective terminations through `tavirel run`:
// Daniel's (51) simulation batch 7 with a row in two simulation tables.
class ComandoRunSimulLimpTest : public teste::TnHostRescisaoDemo {
 protected:
  ComandoRunSimulLimpTest() {
    Sql("INSERT INTO AVISOPREVRESCCOLET (CODIGOEMPRESA, LOTEAVPREVRESCCOLET, DATACADASTRO, ORIGEM, ESTADO, "
        "DATARESC, DATAPGTORESC) VALUES (1, 7, '2025-02-01', -1, 1, '2025-02-28', '2025-03-07')");
    Sql("INSERT INTO AVISOPREVRESCCOLETFUNC (CODIGOEMPRESA, LOTEAVPREVRESCCOLET, CODIGOFUNCCONTR, CALCULADO) "
        "VALUES (1, 7, 51, '1')");
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    for (const char* tabela : {"RESCISAOSIMUL", "RESCISAOEVENTOSIMUL"})
      fw::teste::InserirLinhaMinima(*conexao, tabela,
                                    {{"CODIGOEMPRESA", fw::TnValor(1)},
                                     {"CODIGOFUNCCONTR", fw::TnValor(51)},
                                     {"DATARESC", fw::TnValor(*fw::TnData::LerBR("28/02/2025"))},
                                     {"DATAPGTORESC", fw::TnValor(*fw::TnData::LerBR("07/03/2025"))}});
  }
  int Limpar(const char* resposta) {
    return Tavirel({"run", "TnRuvDPRescisaoColetivaSimulLimp", "--company", "1", "--compet-from", "01/2025",
                    "--compet-to", "12/2025", "--param", "pLimpar=0", "--param", "pLote=7", "--answer", resposta});
  }
  std::string Restante() {
    // The simulation batch's rows only (the demo has a notice batch and a
    // simulation of its own).
    return Linha("SELECT (SELECT COUNT(*) FROM AVISOPREVRESCCOLET WHERE LOTEAVPREVRESCCOLET = 7), "
                 "(SELECT COUNT(*) FROM AVISOPREVRESCCOLETFUNC WHERE LOTEAVPREVRESCCOLET = 7), "
                 "(SELECT COUNT(*) FROM RESCISAOSIMUL WHERE CODIGOFUNCCONTR = 51), "
                 "(SELECT COUNT(*) FROM RESCISAOEVENTOSIMUL WHERE CODIGOFUNCCONTR = 51) FROM RDB$DATABASE");
  }
};

TEST_F(ComandoRunSimulLimpTest, RunPerguntaELimpaASimulacao) {
  // "Não" ends the run as a cancel and deletes nothing.
  EXPECT_NE(Limpar("Não"), kSaidaSucesso);
  EXPECT_THAT(erros_.str() + saida_.str(), HasSubstr("Confirma a Exclusão das Simulações de Rescisão Normal?"));
  EXPECT_EQ(Restante(), "1;1;1;1;");

  ASSERT_EQ(Limpar("Sim"), kSaidaSucesso) << erros_.str() << saida_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Simulações Removidas: 1"));
  EXPECT_THAT(saida_.str(), HasSubstr("Lotes Removidos: 1"));
  EXPECT_THAT(saida_.str(), HasSubstr("Processo de exclusão executado com sucesso!"));
  EXPECT_EQ(Restante(), "0;0;0;0;");

  ASSERT_EQ(Limpar("Sim"), kSaidaSucesso) << erros_.str() << saida_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Nenhum Registro foi excluído."));
}

}  // namespace
}  // namespace nComandosRunSimulLimp_U_test
}  // namespace host
