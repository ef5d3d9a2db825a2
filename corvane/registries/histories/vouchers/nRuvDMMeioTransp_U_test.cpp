#include "nRuvDMMeioTransp_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMMeioTransp_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class MeioTranspTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"MEIOTRANSP"});
  }
};

// The code comes from the framework; a name of blanks is no name.
TEST_P(MeioTranspTeste, NomeObrigatorio) {
  auto& dm = Abrir("TnRuvDMMeioTransp");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"NOMEMEIOVT", "   "}}); dm.Gravar(); }),
            std::string("NOMEMEIOVT: ") + kMsgNomeMeioTranspNulo);
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"NOMEMEIOVT", "Metrô"}}); dm.Gravar(); }), "");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"NOMEMEIOVT", "Barca"}}); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOMEIOVT, NOMEMEIOVT FROM MEIOTRANSP ORDER BY 1"), "1,Metrô;2,Barca;");
}

TEST_P(MeioTranspTeste, CodigoPositivo) {
  auto& dm = Abrir("TnRuvDMMeioTransp");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOMEIOVT", "0"}, {"NOMEMEIOVT", "Metrô"}}); dm.Gravar(); }),
            std::string("CODIGOMEIOVT: ") + kMsgCodigoMeioTranspInvalido);
}

TAVIREL_NOS_DOIS_MOTORES(MeioTranspTeste);

}  // namespace
}  // namespace nRuvDMMeioTransp_U_test
}  // namespace corvane
