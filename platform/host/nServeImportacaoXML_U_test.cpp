// The import work area as the web client and the command line open it: its
// information banner comes with the screen's widgets, titled and closable,
// and under the rows that `show` prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "nServeDemoHostTeste_U.h"

namespace host {
namespace nServeImportacaoXML_U_test {

using namespace fw;

namespace {

using json = nlohmann::json;

class ServeImportacaoXMLTest : public teste::TnServeDemo {};

TEST_F(ServeImportacaoXMLTest, WorkAreaAnswersWithItsInformationBanner) {
  Servir({"--cloud"});
  const teste::TnSessaoWeb ana = Entrar();
  SelecionarDemo(ana);
  const json aberto = Operar(ana, "POST", "/api/modules/actTnRuvDMImpXML");
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  const json& alertas = aberto["result"]["form"]["widgets"]["alerts"];
  ASSERT_EQ(alertas.size(), 1u) << aberto["result"]["form"].dump();
  EXPECT_EQ(alertas[0]["title"], "Importações XML - Admissões e Histórico");
  EXPECT_EQ(alertas[0]["text"],
            "Você pode importar arquivos por meio da opção Importar XML e consultar as informações de importação de "
            "admissões e históricos na mesma tela. Após a importação, os arquivos com status de sucesso estarão "
            "disponíveis para serem relacionados.");
  EXPECT_EQ(alertas[0]["kind"], "info");
  EXPECT_EQ(alertas[0]["closable"], true);
}

class ShowImportacaoXMLTest : public teste::TnHostRescisaoDemo {};

TEST_F(ShowImportacaoXMLTest, ShowPrintsTheBannerUnderTheRows) {
  ASSERT_EQ(Tavirel({"show", "TnRuvDMImpXML"}), 0) << erros_.str();
  EXPECT_THAT(saida_.str(), ::testing::HasSubstr("(aviso) Importações XML - Admissões e Histórico: Você pode importar "
                                                 "arquivos por meio da opção Importar XML"));
}

}  // namespace
}  // namespace nServeImportacaoXML_U_test
}  // namespace host
