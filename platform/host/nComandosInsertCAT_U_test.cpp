#include "nComandosEscrita_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "nRescisaoDemoHostTeste_U.h"

namespace host {
namespace nComandosInsertCAT_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;

// A reopening of Bruno's demo CAT (contract 2, 12/03/2025, accident 1)
// typed at the command line: it telling of a leave, the person is asked
// whether to type it, and "Sim" prints the insert that types it.
class ComandoInsertCATTest : public teste::TnHostRescisaoDemo {};

TEST_F(ComandoInsertCATTest, ReaberturaComAfastamentoImprimeOInsertDoAfastamento) {
  ASSERT_EQ(Tavirel({"insert", "TnRuvDMFUNCCATSST", "--company", "1", "CODIGOEMPRESA=1", "CODIGOFUNCCONTR=2",
                     "DATACAT=12/03/2025", "NUMEROACIDENTE=1", "TIPOCAT=2", "ULTIMODIATRAB=13/03/2025", "HOUVEAFAST=1",
                     "DATAATENDIMENTO=13/03/2025", "HORAATENDIMENTO=600", "AFASTTRATAMENTO=1",
                     "CODIGOLESAO=706050000", "CODIGOCID=S619", "CODIGOCORPOCLINICO=1", "--answer", "Sim"}),
            kSaidaSucesso)
      << erros_.str() << saida_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Parâmetro \"Houve afastamento do trabalhador\" preenchido com SIM, deseja "
                                      "cadastrar o afastamento agora?"));
  EXPECT_THAT(saida_.str(), HasSubstr("SEQ=2;TIPOCAT=2\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("Cadastro: Cadastro - Afastamento\n"
                                      "  tavirel insert TnRuvDMAfastamento CODIGOEMPRESA=1 CODIGOFUNCCONTR=2\n"));
}

}  // namespace
}  // namespace nComandosInsertCAT_U_test
}  // namespace host
