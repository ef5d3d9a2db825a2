#include "nComandosAcao_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "nRescisaoDemoHostTeste_U.h"

namespace host {
namespace nComandosInsertAvisoPrevio_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;

// The notice of Bruno Lima (demo contract 2) as the command line gives it:
// `tavirel insert` saves it and turns it into his calculated termination;
// changing it afterwards is refused.
class ComandoInsertAvisoPrevioTest : public teste::TnHostRescisaoDemo {};

constexpr const char* kOndeBruno = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2";
constexpr const char* kNaoAlterar = "Não Alterar - A Data Está Correta";

TEST_F(ComandoInsertAvisoPrevioTest, InsertDeixaAvisoERescisaoCalculadaEDepoisRecusaAlterar) {
  ASSERT_EQ(Tavirel({"insert", "TnRuvDMFuncAvisoPrevio", "--company", "1", "--compet-from", "01/2026", "--compet-to",
                     "12/2026", "CODIGOFUNCCONTR=2", "CODIGOCAUSA=2", "DATAAVPREVIO=15/12/2026", "DATARESC=15/12/2026",
                     "AVISOPREVIO=2", "--answer", kNaoAlterar, "--answer", kNaoAlterar, "--answer", "Não"}),
            kSaidaSucesso)
      << erros_.str() << saida_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Emitir relatório de aviso prévio?"));
  EXPECT_EQ(Linha(std::string("SELECT SEQ, AVISOPREVIO FROM FUNCAVISOPREVIO") + kOndeBruno), "1;2;");
  EXPECT_EQ(Linha(std::string("SELECT COMPLEMENTAR, TIPORESCISAO, DATARESC FROM RESCISAO") + kOndeBruno),
            "1;1;15/12/2026;");
  EXPECT_NE(Linha(std::string("SELECT COUNT(*) FROM RESCISAOEVENTO") + kOndeBruno), "0;");

  EXPECT_NE(Tavirel({"update", "TnRuvDMFuncAvisoPrevio", "--company", "1", "--compet-from", "01/2026", "--compet-to",
                     "12/2026", "CODIGOEMPRESA=1", "CODIGOFUNCCONTR=2", "COMPLEMENTAR=1", "SEQ=1",
                     "--set", "OBSERVACAO=outra"}),
            kSaidaSucesso);
  EXPECT_THAT(erros_.str() + saida_.str(),
              HasSubstr("Funcionário já possui rescisão cadastrada, não é permitido alterar aviso."));
}

}  // namespace
}  // namespace nComandosInsertAvisoPrevio_U_test
}  // namespace host
