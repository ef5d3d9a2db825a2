#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "nApiDemoHostTeste_U.h"
#include "nRescisaoDemoHostTeste_U.h"

namespace host {
namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

// The eSocial work area opens on both faces with its header; the
// transaction work area it shows in its detail panel is not part of this
// system, so the header names no detail.
class AreaTrabalhoeSocialLinhaDeComandoTest : public teste::TnHostRescisaoDemo {};

TEST_F(AreaTrabalhoeSocialLinhaDeComandoTest, AbreComOCabecalho) {
  ASSERT_EQ(Tavirel({"run", "TnRuvDPAreaTrabalhoeSocialWidget", "--company", "1", "--compet-from", "03/2025",
                     "--compet-to", "03/2025"}), kSaidaSucesso)
      << erros_.str() << saida_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("[eSocial] eSocial: \n")) << saida_.str();
}

class AreaTrabalhoeSocialWebTest : public teste::TnProcessoWebDemo {};

TEST_F(AreaTrabalhoeSocialWebTest, AbreComOCabecalho) {
  const json aberto = Operar("process.open", {{"action", "actTnRuvDPAreaTrabalhoeSocialWidget"}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  EXPECT_EQ(aberto["result"]["caption"], "Áreas de Trabalho - Nova");
  const json& cartoes = aberto["result"]["widgets"]["cards"];
  ASSERT_EQ(cartoes.size(), 1u) << aberto.dump();
  EXPECT_EQ(cartoes[0]["title"], "eSocial");
  EXPECT_EQ(cartoes[0]["value"], "");
}

}  // namespace
}  // namespace host
