// The document portal's admission import on both faces on the demo
// database: without the portal's address nothing is asked and the person
// is told so; the screen's grid offers its tools by name and shortcut.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "nApiDemoHostTeste_U.h"

namespace host {
namespace nApiImportacaoCadastroKiv_U_test {

namespace {

using json = nlohmann::json;
using ::testing::HasSubstr;

constexpr const char* kNaoConfigurado =
    "O Vanta não está configurado: informe o endereço do Vanta nas opções do sistema e a chave de acesso do "
    "usuário ao Vanta. Nenhuma admissão foi consultada.";

class ApiImportacaoCadastroKivTest : public teste::TnProcessoWebDemo {};

TEST_F(ApiImportacaoCadastroKivTest, SemPortalNadaEConsultado) {
  const json aberto = Operar("process.open", {{"action", "actTnRuvDPImportacaoCadastroKivAdmissao"}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  const std::string id = aberto["result"]["instance"];
  const json run = Operar("process.run", {{"instance", id}, {"params", {{"pCodigoEmpresa", "1"}}}});
  EXPECT_EQ(run["state"], "error") << run.dump();
  EXPECT_EQ(run["error"], kNaoConfigurado);
  const json g = Operar("process.grids", {{"instance", id}});
  ASSERT_EQ(g["state"], "done") << g.dump();
  bool integrar = false;
  for (const json& t : g["result"]["tools"])
    integrar = integrar || (t["name"] == "nActIntegrarCadastro" && t["caption"] == "Integrar Cadastros KIV" &&
                            t["shortCut"] == "Ctrl+I" && t["hint"] == "Integrar os Cadastros no KIV");
  EXPECT_TRUE(integrar) << g["result"]["tools"].dump();
}

class LinhaDeComandoImportacaoCadastroKivTest : public teste::TnHostRescisaoDemo {};

TEST_F(LinhaDeComandoImportacaoCadastroKivTest, SemPortalNadaEConsultado) {
  EXPECT_EQ(Tavirel({"run", "TnRuvDPImportacaoCadastroKivAdmissao", "--param", "pCodigoEmpresa=1"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr(kNaoConfigurado));
}

}  // namespace
}  // namespace nApiImportacaoCadastroKiv_U_test
}  // namespace host
