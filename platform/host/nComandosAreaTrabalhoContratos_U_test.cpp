/*
 * Runs the Contracts work area through the command line and through the web API, and compares the
 * menu and warnings each one yields. The command-line runs match the printed text, spaces and line
 * breaks included, while the web test reads the JSON result of process.open. Between openings the
 * tests change one condition at a time, such as an environment variable, the layout version in
 * ESOCIALCFG or the active company, so a changed menu points to that condition.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "nApiDemoHostTeste_U.h"
#include "nRescisaoDemoHostTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace host {
namespace nComandosAreaTrabalhoContratos_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using json = nlohmann::json;

// The Contracts work area on the command line: its tree after the run, the
// digital work card's notes by the installation's switch, and never a
// warning on the desktop, whatever the company's layout.
class AreaTrabalhoContratosLinhaDeComandoTest : public teste::TnHostRescisaoDemo {
 protected:
  // Both streams are emptied first, so the Not(HasSubstr) checks judge the latest run alone.
  int Rodar() {
    saida_.str("");
    erros_.str("");
    return Tavirel({"run", "TnRuvDPAreaTrabalhoContratos", "--company", "1", "--compet-from", "03/2025",
                    "--compet-to", "03/2025"});
  }
  // An ASSERT that fails leaves the test body at once and skips its own unsetenv. The variable
  // belongs to the whole process, so it is cleared here too, before later tests run.
  void TearDown() override {
    unsetenv("TAVIREL_CTPS_DIGITAL");
    teste::TnHostRescisaoDemo::TearDown();
  }
};

TEST_F(AreaTrabalhoContratosLinhaDeComandoTest, ArvoreNaOrdemEChaveDaCTPSDigital) {
  ASSERT_EQ(Rodar(), kSaidaSucesso) << erros_.str();
  const std::string saida = saida_.str();
  EXPECT_THAT(saida, HasSubstr("Menu:\nNovos Cadastros -> TnRuvDPWizardAdmissao\nCadastros\n"
                               "  Contratos de Empregados -> TnRuvDMFuncContrato\n"));
  // The line breaks and indentation are part of the match: "\nHistóricos\n" must start a line,
  // while "\n  Acordos\n" must sit one level down.
  for (const char* grupo : {"\nHistóricos\n", "\nRelatórios\n  Ficha Registro\n", "\n  Acordos\n", "\n  Contratos\n",
                            "\n  Documentos\n", "\n  Etiquetas CTPS\n", "\n  LGPD\n",
                            "\nImportação Cadastro KIV -> TnRuvDPImportacaoCadastroKivAdmissao\nUtilitários\n"})
    EXPECT_THAT(saida, HasSubstr(grupo));
  // A missing text gives npos, the largest value, so these comparisons prove the order only
  // together with the presence checks above.
  EXPECT_LT(saida.find("\nHistóricos\n"), saida.find("\nRelatórios\n"));
  EXPECT_LT(saida.find("\nRelatórios\n"), saida.find("\nImportação Cadastro KIV"));
  EXPECT_THAT(saida, Not(HasSubstr("Anotações CTPS Digital")));
  EXPECT_THAT(saida, Not(HasSubstr("Aviso:")));

  setenv("TAVIREL_CTPS_DIGITAL", "1", 1);
  ASSERT_EQ(Rodar(), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("  Adicionais -> TnRuvDMFuncAdicional\n"
                                      "  Anotações CTPS Digital -> TnRuvDMFuncAnotacaoCTPSDigital\n"));
  unsetenv("TAVIREL_CTPS_DIGITAL");

  // On 02_05_00 the new admission entry stays and the KIV import disappears.
  Sql("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = '02_05_00' WHERE CODIGOEMPRESA = 1");
  ASSERT_EQ(Rodar(), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Menu:\nNovos Cadastros -> TnRuvDPWizardAdmissao\n"));
  EXPECT_THAT(saida_.str(), Not(HasSubstr("Aviso:")));
  EXPECT_THAT(saida_.str(), Not(HasSubstr("Importação Cadastro KIV")));
}

// In the cloud, a company off S-1.0 reads the warning above the menu, which
// offers neither a new admission nor the portal import.
class AreaTrabalhoContratosWebTest : public teste::TnProcessoWebDemo {};

TEST_F(AreaTrabalhoContratosWebTest, AvisoNaNuvemParaEmpresaForaDoS10) {
  // The cloud mode set here also holds for the second opening below, where only the company
  // changes.
  operacoes_->Submeter(*contexto_, [this] {
    ModosHost(*contexto_).cloud = true;
    contexto_->SetarValorExternalVar("gCodigoEmpresaAtiva", "9876");
    return json();
  });
  const json aberto = Operar("process.open", {{"action", "actTnRuvDPAreaTrabalhoContratos"}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  EXPECT_EQ(aberto["result"]["warnings"],
            json::array({"Para usar a área de trabalho de contratos a versão do layout do eSocial deve ser S-1.0"}));
  const json& menu = aberto["result"]["menu"];
  ASSERT_TRUE(menu.is_array()) << aberto.dump();
  EXPECT_EQ(menu[0]["caption"], "Cadastros");
  for (const json& g : menu) {
    EXPECT_NE(g["caption"], "Novos Cadastros");
    EXPECT_NE(g["caption"], "Importação Cadastro KIV");
  }
  Operar("module.close", {{"instance", aberto["result"]["instance"]}});
  operacoes_->Submeter(*contexto_, [this] {
    contexto_->SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    return json();
  });
  const json s10 = Operar("process.open", {{"action", "actTnRuvDPAreaTrabalhoContratos"}});
  ASSERT_EQ(s10["state"], "done") << s10.dump();
  // With nothing to warn about, the key is absent rather than an empty array.
  EXPECT_FALSE(s10["result"].contains("warnings"));
  EXPECT_EQ(s10["result"]["menu"][0], json({{"caption", "Novos Cadastros"}, {"class", "TnRuvDPWizardAdmissao"}}));
}

}  // namespace
}  // namespace nComandosAreaTrabalhoContratos_U_test
}  // namespace host
