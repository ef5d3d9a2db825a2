#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nInterlocutorTerminal_U.h"
#include "nRescisaoDemoHostTeste_U.h"

namespace host {
namespace nComandosLimpezaColet_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;

// The clearing of a collective batch as the command line meets it: the
// demo's termination of Daniel (contract 51) in a termination batch.
class ComandoLimpezaColetTest : public teste::TnHostRescisaoDemo {
 protected:
  int Limpar(const std::vector<std::string>& extras) {
    std::vector<std::string> args = {"run",           "TnRuvDPAvisoPrevRescColetLimpeza",
                                     "--company",     "1",
                                     "--compet-from", "01/2025",
                                     "--compet-to",   "12/2025"};
    args.insert(args.end(), extras.begin(), extras.end());
    return Tavirel(args);
  }
};

TEST_F(ComandoLimpezaColetTest, LoteInexistenteRecusadoELoteLimpo) {
  ASSERT_EQ(Limpar({"--param", "pLimpar=0", "--param", "pLote=99", "--answer", "Sim"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("pLote: Origem do Lote não encontrado! Verifique o Lote")) << erros_.str();

  Sql("INSERT INTO AVISOPREVRESCCOLET (CODIGOEMPRESA, LOTEAVPREVRESCCOLET, DATACADASTRO, ORIGEM, ESTADO, DATARESC, "
      "DATAPGTORESC) SELECT 1, 9, DATARESC, 1, 1, DATARESC, DATAPGTORESC FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND "
      "CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1");
  Sql("INSERT INTO AVISOPREVRESCCOLETFUNC (CODIGOEMPRESA, LOTEAVPREVRESCCOLET, CODIGOFUNCCONTR, CALCULADO) "
      "VALUES (1, 9, 51, '1')");
  // Batch 1 is the demo's collective notice of Carla and Diego, 2 its simulation.
  const std::vector<std::string> limpar = {"--param", "pLimpar=0", "--param", "pLote=9", "--param",
                                           "pCodigoFuncContr=51"};
  EXPECT_EQ(Limpar(limpar), kSaidaPerguntaSemResposta);
  EXPECT_THAT(erros_.str(), HasSubstr("Confirma esta ação?"));
  auto sim = limpar;
  sim.insert(sim.end(), {"--answer", "Sim"});
  ASSERT_EQ(Limpar(sim), kSaidaSucesso) << erros_.str() << saida_.str();
  for (const char* m : {"Rescisões Normal Excluídas: 1", "Funcionários Excluídos do Lote: 1",
                        "Lote removido por não restar funcionários vinculados."})
    EXPECT_THAT(saida_.str(), HasSubstr(m)) << saida_.str();
  EXPECT_EQ(Linha("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "0;");
  EXPECT_EQ(Linha("SELECT LOTEAVPREVRESCCOLET FROM AVISOPREVRESCCOLET ORDER BY 1"), "1;2;");
}

}  // namespace
}  // namespace nComandosLimpezaColet_U_test
}  // namespace host
