// `tavirel serve --cloud`: the sessions of that server run the modules' web
// build, and the termination screen answers through the web API with its
// web expressions; a server without it keeps the desktop's rules.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "nServeDemoHostTeste_U.h"
#include "nSessoesWeb_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace host {
namespace nServeCloud_U_test {

using namespace fw;

namespace {

using json = nlohmann::json;

constexpr const char* kAcaoRescisao = "actTnRuvDMRescisao";

class ServeCloudTest : public teste::TnServeDemo {};

// A field of the screen's description by name (null when not shown).
json Campo(const json& modulo, const std::string& nome) {
  for (const json& c : modulo["fields"])
    if (c["name"] == nome) return c;
  return nullptr;
}

// Only serve --cloud gives a signed-in session's context the web build;
// the web modes are on either way.
TEST_F(ServeCloudTest, SoComCloudASessaoTemOBuildWeb) {
  for (const bool cloud : {false, true}) {
    SCOPED_TRACE(cloud ? "--cloud" : "sem --cloud");
    Servir(cloud ? std::vector<std::string>{"--cloud"} : std::vector<std::string>{});
    const teste::TnSessaoWeb ana = Entrar();
    const auto sessao = servidor_->Sessoes().Encontrar(ana.cookie.substr(ana.cookie.find('=') + 1));
    ASSERT_NE(sessao, nullptr);
    const fw::TnModosHost& modos = fw::ModosHost(sessao->Contexto());
    EXPECT_EQ(modos.cloud, cloud);
    EXPECT_TRUE(modos.web);
    EXPECT_TRUE(modos.httpExe);
  }
}

// The termination screen as the web client opens it: in the web build the
// notice's days carry the web labels, their end dates are fields of their
// own filled by the web expressions as the clerk types, and the cause's
// codes are the expressions' alone.
TEST_F(ServeCloudTest, RescisaoRespondeComAsExpressoesWeb) {
  for (const bool cloud : {false, true}) {
    SCOPED_TRACE(cloud ? "--cloud" : "sem --cloud");
    Sql("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
    Sql("DELETE FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
    Servir(cloud ? std::vector<std::string>{"--cloud"} : std::vector<std::string>{});
    const teste::TnSessaoWeb ana = Entrar();
    SelecionarDemo(ana);
    const json aberto = Operar(ana, "POST", std::string("/api/modules/") + kAcaoRescisao);
    ASSERT_EQ(aberto["state"], "done") << aberto.dump();
    const json& modulo = aberto["result"];
    EXPECT_EQ(Campo(modulo, "DIASAVINDEN")["label"],
              cloud ? "Dias Aviso Indenizado" : "Dias Aviso Indenizado/Data Final");
    EXPECT_EQ(Campo(modulo, "DIASAVREAV")["label"], cloud ? "Dias Aviso Reavido" : "Dias Aviso Reavido/Data Final");
    const json dataAviso = Campo(modulo, "DATAAVISOINDEN");
    EXPECT_EQ(!dataAviso.is_null() && dataAviso["visible"] == true, cloud) << dataAviso.dump();

    const std::string instancia = "/api/instances/" + modulo["instance"].get<std::string>();
    json r = Operar(ana, "POST", instancia + "/insert");
    ASSERT_EQ(r["state"], "done") << r.dump();
    for (const auto& [campo, texto] : {std::pair{"CODIGOFUNCCONTR", "51"}, std::pair{"COMPLEMENTAR", "1"},
                                       std::pair{"CODIGOCAUSA", "2"}, std::pair{"AVISOPREVIO", "2"},
                                       std::pair{"DATAAVPREVIO", "28/02/2025"}}) {
      r = Operar(ana, "POST", instancia + "/setField", {{"name", campo}, {"text", texto}});
      ASSERT_EQ(r["state"], "done") << campo << ": " << r.dump();
    }
    const json& form = r["result"];
    EXPECT_EQ(form["values"]["DATARESC"]["text"], "28/02/2025") << form["values"].dump();
    EXPECT_EQ(form["fields"]["TIPOAFASTSEFIP"]["readOnly"], cloud);
    if (cloud) {
      EXPECT_EQ(form["values"]["DATAAVISOINDEN"]["text"].get<std::string>().substr(0, 10), "08/04/2025");
    }
    Operar(ana, "POST", instancia + "/cancel");
  }
}

}  // namespace
}  // namespace nServeCloud_U_test
}  // namespace host
