#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nInterlocutorTerminal_U.h"
#include "nRescisaoDemoHostTeste_U.h"

namespace host {
namespace {

using ::testing::HasSubstr;

// The collective termination as the command line meets it: the demo's
// collective notice batch 1 of Carla (3) and Diego (4), terminated straight
// through the wizard.
class ComandoRescisaoColetivaTest : public teste::TnHostRescisaoDemo {
 protected:
  int Rodar(const std::vector<std::string>& extras) {
    std::vector<std::string> args = {"run",           "TnRuvDPRescisaoColetiva",
                                     "--company",     "1",
                                     "--compet-from", "01/2026",
                                     "--compet-to",   "12/2026",
                                     "--answer",      "Não Alterar - A Data Está Correta"};
    args.insert(args.end(), extras.begin(), extras.end());
    return Tavirel(args);
  }
};

TEST_F(ComandoRescisaoColetivaTest, LoteRecusadoELoteDeAvisoRescindido) {
  ASSERT_EQ(Rodar({"--param", "pTipo=1", "--param", "pTipoRescisao=2", "--param", "pLote=1"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("pLote: Lote informado não permitido para calcular este Tipo de Rescisão"))
      << erros_.str();
  EXPECT_EQ(Linha("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR IN (3, 4)"), "0;");

  ASSERT_EQ(Rodar({"--param", "pTipo=1", "--param", "pTipoRescisao=1", "--param", "pLote=1"}), kSaidaSucesso)
      << erros_.str() << saida_.str();
  for (const char* m : {"ok - 3 Carla Ferreira", "ok - 4 Diego Martins", "Lote rescisão coletiva gerado com sucesso",
                        "Rescisão Coletiva Calculada com sucesso"})
    EXPECT_THAT(saida_.str(), HasSubstr(m)) << saida_.str();
  EXPECT_EQ(Linha("SELECT CODIGOFUNCCONTR, TIPORESCISAO FROM RESCISAO WHERE CODIGOFUNCCONTR IN (3, 4) ORDER BY 1"),
            "3;1;4;1;");
  EXPECT_EQ(Linha("SELECT LOTEAVPREVRESCCOLET, ORIGEM, ESTADO FROM AVISOPREVRESCCOLET ORDER BY 1"), "1;0;0;2;-1;1;3;1;1;");
}

}  // namespace
}  // namespace host
