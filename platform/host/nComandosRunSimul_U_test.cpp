#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "nRescisaoDemoHostTeste_U.h"

namespace host {
namespace nComandosRunSimul_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;

// The simulated collective termination through `tavirel run`, page after
// page: the demo's simulation of Carla and Diego (its batch 2) edited.
class ComandoRunSimulTest : public teste::TnHostRescisaoDemo {
 protected:
  int Simular(const std::vector<std::string>& extras) {
    std::vector<std::string> args = {"run",           "TnRuvDPRescisaoColetivaSimul", "--company", "1",
                                     "--compet-from", "01/2026",                      "--compet-to", "12/2026"};
    args.insert(args.end(), extras.begin(), extras.end());
    return Tavirel(args);
  }
  std::string Simulacao() {
    return Linha("SELECT CODIGOFUNCCONTR, TIPORESCISAO, DATARESC, DATAPGTORESC FROM RESCISAOSIMUL ORDER BY 1");
  }
  std::string Contagens() {
    std::string r;
    for (const char* tabela : {"RESCISAOSIMUL", "RESCISAOEVENTOSIMUL", "RESCISAOMOVIMSIMUL", "RESCISAORATEIOSIMUL",
                               "PERIODOAQUISSIMUL", "RECIBOFERIASSIMUL", "FERIASEVENTOSIMUL"})
      r += Linha(std::string("SELECT COUNT(*) FROM ") + tabela);
    return r;
  }
};

TEST_F(ComandoRunSimulTest, EditaASimulacaoDoDemoDeUmaVez) {
  const std::string simulacao = Simulacao();
  ASSERT_EQ(simulacao, "3;1;31/12/2026;08/01/2027;4;1;31/12/2026;08/01/2027;");
  const std::string contagens = Contagens();
  const std::string lotes = Linha("SELECT LOTEAVPREVRESCCOLET, ORIGEM, ESTADO FROM AVISOPREVRESCCOLET ORDER BY 1");
  ASSERT_EQ(Simular({"--param", "pTipo=2", "--param", "pLote=2", "--press", "Confirmação=back", "--answer",
                     "Não Alterar - A Data Está Correta"}),
            kSaidaSucesso)
      << erros_.str() << saida_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Simulação de Rescisão Calculada com sucesso"));
  EXPECT_THAT(saida_.str(), HasSubstr("Assistente concluído"));
  // Its rows written again, once each; no termination left behind.
  EXPECT_EQ(Simulacao(), simulacao);
  EXPECT_EQ(Contagens(), contagens);
  EXPECT_EQ(Linha("SELECT LOTEAVPREVRESCCOLET, ORIGEM, ESTADO FROM AVISOPREVRESCCOLET ORDER BY 1"), lotes);
  EXPECT_EQ(Linha("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR IN (3, 4)"), "0;");
  EXPECT_EQ(Linha("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR IN (3, 4) AND DATADEM IS NOT NULL"), "0;");
}

// A complementary simulation of a simulation batch is refused on pTipo.
TEST_F(ComandoRunSimulTest, ComplementarDeLoteDeSimulacaoRecusada) {
  EXPECT_NE(Simular({"--param", "pTipoRescisao=2", "--param", "pLote=2"}), kSaidaSucesso);
  EXPECT_THAT(erros_.str() + saida_.str(),
              HasSubstr("Não é possível simular rescisão complementar de um lote de simulação da rescisão normal!"));
}

}  // namespace
}  // namespace nComandosRunSimul_U_test
}  // namespace host
