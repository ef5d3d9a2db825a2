/*
 * Checks the functions through the expression layer, by name and with text arguments, the way a
 * form reaches them. One table of cases holds name, arguments and expected answer, and a single
 * loop runs it against the demo data, after one contract has been changed to a casual worker's
 * category.
 */
#include "nRuvFieldExpressionsCATSST_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/testsupport/nFuncaoExpressaoTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvFieldExpressionsCATSST_U_test {

using namespace fw;
namespace {

// The demo: Bruno's initial CAT of 12/03/2025 (accident 1), Bruno's
// workplace at the head office (1), the company on layout S-1.3.
class RuvFieldExpressionsCATSSTTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // The base SetUp may have skipped the test; its return does not end this method, so the rest
    // must be left out here.
    if (IsSkipped()) return;
    bookkeeping::eSocialRuv().Recarregar();
    SelecionarDemo();
  }
  static std::string Chamar(const char* nome, const TnArgumentosExpressao& args) {
    return fw::teste::RespostaFuncaoExpressao(nome, args);
  }
};

TEST_P(RuvFieldExpressionsCATSSTTeste, RespostasDasFuncoes) {
  // Gives contract 3 the category 202, which the case expecting "true" of HABILITARESTABEMPCAT
  // needs; contract 2 is left alone and answers "false". It has to run before the loop, as the
  // functions look at the contract when called.
  Conexao().Executar("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 202 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3");
  // Answers are compared as text, so booleans read "true" or "false" and an empty value reads
  // "(nada)", as for contract 999, which has no workplace.
  struct Caso {
    const char* funcao;
    TnArgumentosExpressao args;
    const char* esperado;
  };
  // In the first three cases accident 1 already has sequence 1, so the next is 2; accident 2 has
  // none and starts at 1; a blank date matches no CAT and gives 1 too.
  const std::vector<Caso> casos{
      {"BUSCASEQUENCIACATSST", {"1", "2", "12/03/2025", "1"}, "2"},
      {"BUSCASEQUENCIACATSST", {"1", "2", "12/03/2025", "2"}, "1"},
      {"BUSCASEQUENCIACATSST", {"1", "2", "", "1"}, "1"},
      // Typical accidents always; commuting ones from 20/07/2022; a disease
      // or a reopening never.
      {"HABILITARHORAATEACIDTRABFUNCCATSST", {"1", "1", "1", "01/01/2022"}, "true"},
      {"HABILITARHORAATEACIDTRABFUNCCATSST", {"1", "1", "3", "19/07/2022"}, "false"},
      {"HABILITARHORAATEACIDTRABFUNCCATSST", {"1", "1", "3", "20/07/2022"}, "true"},
      {"HABILITARHORAATEACIDTRABFUNCCATSST", {"1", "1", "2", "20/07/2022"}, "false"},
      {"HABILITARHORAATEACIDTRABFUNCCATSST", {"1", "2", "1", "20/07/2022"}, "false"},
      {"LIMPARHORAATEACIDTRABFUNCCATSST", {"1", "1", "2", "20/07/2022"}, "true"},
      {"LIMPARHORAATEACIDTRABFUNCCATSST", {"1", "1", "3", "20/07/2022"}, "false"},
      // The layout of technical note 06/2022, and with a date from 16/01/2023.
      {"LEIAUTESIMPLIFICADONT062022", {"1"}, "true"},
      {"LEIAUTESIMPLIFICADONT062022", {"1", "15/01/2023"}, "false"},
      {"LEIAUTESIMPLIFICADONT062022", {"1", "16/01/2023"}, "true"},
      {"LEIAUTESIMPLIFICADONT062022", {"1", ""}, "false"},
      // A casual worker's category (2xx) asks the establishment.
      {"HABILITARESTABEMPCAT", {"3", "", "1"}, "true"},
      {"HABILITARESTABEMPCAT", {"2", "", "1"}, "false"},
      {"SUGEREESTABACID", {"1", "2"}, "1"},
      {"SUGEREESTABACID", {"1", "999"}, "(nada)"},
  };
  for (const Caso& c : casos) {
    std::string args;
    for (const auto& a : c.args) args += a + ";";
    // Names the failing case, for example HABILITARESTABEMPCAT(3;;1;), where the empty argument
    // shows as two semicolons together. EXPECT_EQ lets the remaining cases run after a failure.
    SCOPED_TRACE(std::string(c.funcao) + "(" + args + ")");
    EXPECT_EQ(Chamar(c.funcao, c.args), c.esperado);
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvFieldExpressionsCATSSTTeste);

}  // namespace
}  // namespace nRuvFieldExpressionsCATSST_U_test
}  // namespace corvane
