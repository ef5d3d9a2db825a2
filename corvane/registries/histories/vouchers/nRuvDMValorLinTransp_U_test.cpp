#include "nRuvDMValorLinTransp_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nRuvDMLinhaTransp_U.h"

namespace corvane {
namespace nRuvDMValorLinTransp_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class ValorLinTranspTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"VALORLINTRANSP"});
  }
};

// The values open under the demo's line 101; a line's values by date are
// all kept, none of them 0.
TEST_P(ValorLinTranspTeste, ValoresDaLinhaPorData) {
  auto& linhas = Abrir("TnRuvDMLinhaTransp");
  ASSERT_EQ(linhas.InfoDetalhes().size(), 1u);
  EXPECT_EQ(linhas.InfoDetalhes()[0].classe, "TnRuvDMValorLinTransp");
  ASSERT_TRUE(linhas.nClientDataSet().Locate("CODIGOLINHAVT", {TnValor(1)}));
  TnDMClientDataSet& dm = linhas.CriarDetalhe("TnRuvDMValorLinTransp");
  struct Caso {
    const char *data, *valor;
    std::string erro;
  };
  const Caso casos[] = {{"01/01/2025", "0,00", std::string("VALOR: ") + kMsgValorLinhaZero},
                        {"01/01/2025", "5,00", ""},
                        {"01/03/2025", "5,50", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.data) + " " + c.valor);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"DATA", c.data}, {"VALOR", c.valor}}); linhas.Gravar(); }), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOLINHAVT, DATA, VALOR FROM VALORLINTRANSP ORDER BY 2"),
            "1,01/01/2025,5.00;1,01/03/2025,5.50;");
}

TEST_P(ValorLinTranspTeste, LinhaEDataObrigatorias) {
  auto& dm = Abrir("TnRuvDMValorLinTransp");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOLINHAVT", "0"}, {"DATA", "01/01/2025"}, {"VALOR", "5,00"}}); dm.Gravar(); }),
            std::string("CODIGOLINHAVT: ") + kMsgCodigoLinhaInvalido);
}

TAVIREL_NOS_DOIS_MOTORES(ValorLinTranspTeste);

}  // namespace
}  // namespace nRuvDMValorLinTransp_U_test
}  // namespace corvane
