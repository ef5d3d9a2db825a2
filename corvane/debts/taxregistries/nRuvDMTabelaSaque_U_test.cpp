#include "nRuvDMTabelaSaque_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTabelaSaque_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class TabelaSaqueTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"TABELASAQUE"});
  }
};

TEST_P(TabelaSaqueTeste, CodigoPrimeiroDepoisDescricao) {
  struct Caso {
    const char* codigo;
    const char* descricao;
    std::string erro;
  };
  const Caso casos[] = {
      {"0", "", kMsgCodigoTabelaSaqueInvalido},  // the code is checked first
      {"0", "Despedida sem justa causa", kMsgCodigoTabelaSaqueInvalido},
      {"5", "   ", kMsgDescricaoTabelaSaqueNula},
      {"5", "", kMsgDescricaoTabelaSaqueNula},
      {"1", "Despedida sem justa causa", ""},
  };
  auto& dm = Abrir("TnRuvDMTabelaSaque");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + "/" + c.descricao);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOSAQUE", c.codigo}, {"DESCRSAQUE", c.descricao}});
                dm.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOSAQUE, DESCRSAQUE FROM TABELASAQUE"), "1,Despedida sem justa causa;");
}

TAVIREL_NOS_DOIS_MOTORES(TabelaSaqueTeste);

}  // namespace
}  // namespace nRuvDMTabelaSaque_U_test
}  // namespace corvane
