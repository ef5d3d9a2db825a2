// The module API's dispatch: bodies and operations refused before any
// module work, rights checked on every instance, and the published
// methods a class offers through "call".
#include "nApiModulosTeste_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/framework/interface/nMetodosCloud_U.h"

namespace host {
namespace nApiModulos_U_test {

using namespace fw;
using namespace teste;

namespace {

using nlohmann::json;

// The instance is opened while the right still holds and the right is denied afterwards, so the
// module.rows refusal shows that an open instance gives no lasting permission.
TEST_F(ApiModulosTest, DireitoRecusadoAoAbrirEAoUsarUmaInstancia) {
  const std::string cargos = Abrir();
  NegarAction("actTstWebCargo");
  const json esperado = {{"state", "error"}, {"error", "Sem permissão: Cargos"}, {"status", 403}};
  EXPECT_EQ(Api("module.open", {{"action", "actTstWebCargo"}}), esperado);
  EXPECT_EQ(Api("module.rows", {{"instance", cargos}}), esperado);
  EXPECT_EQ(Api("call", {{"action", "actTstWebCargo"}, {"method", "Contar"}}), esperado);
}

TEST_F(ApiModulosTest, RecusasDeEntrada) {
  struct Caso {
    std::string operacao, corpo;
    int status;
    std::string erro;
  };
  // The first three rows are refused by Executar itself: the name, then truncated JSON, then valid
  // JSON that is no object. The others get as far as the operation, which refuses its own members.
  for (const Caso& c : std::vector<Caso>{
           {"module.nada", "{}", 404, "Operação desconhecida: module.nada"},
           {"module.open", "{\"action\":", 400, "O corpo da requisição não é um objeto JSON válido"},
           {"module.open", "[1]", 400, "O corpo da requisição não é um objeto JSON válido"},
           {"module.open", "{}", 400, "Informe \"action\" na requisição"},
           {"module.open", R"({"action":"actNaoExiste"})", 404, "Ação desconhecida: actNaoExiste"},
           {"module.open", R"({"action":"actTstWebReajuste"})", 400, "A classe TstWebReajuste não é um cadastro"},
           {"module.rows", R"({"instance":"abc"})", 404, "Instância desconhecida"},
       }) {
    SCOPED_TRACE(c.operacao + " " + c.corpo);
    const json r = json::parse(api_->Executar(*contexto_, c.operacao, c.corpo));
    EXPECT_EQ(r["status"], c.status);
    EXPECT_EQ(r["error"], c.erro);
  }
}

TEST_F(ApiModulosTest, SoMetodosPublicadosDaClasse) {
  // Contar returns its arguments under "echo", so the test sees both that it ran on the class's
  // data and what it was given.
  fw::RegistrarMetodoCloud("TstWebCargo", "Contar", [](fw::TnDM& dm, std::string_view argumentos) {
    return json{{"count", dynamic_cast<fw::TnDMClientDataSet&>(dm).nClientDataSet().RecordCount()},
                {"echo", json::parse(argumentos)}}
        .dump();
  });
  // The text returned is deliberately not JSON; the caller must get a 500 naming the method, not
  // the broken text.
  fw::RegistrarMetodoCloud("TstWebCargo", "Quebrado", [](fw::TnDM&, std::string_view) { return "{sem json"; });
  // The method is asked for as "contar" though registered as "Contar": the lookup ignores case. No
  // instance is opened first; naming the action is enough.
  EXPECT_EQ(Resultado("call", {{"action", "actTstWebCargo"}, {"method", "contar"}, {"args", {{"x", 1}}}}),
            json::parse(R"({"count":3,"echo":{"x":1}})"));
  const std::string id = Abrir();
  // "args" is left out here, yet Contar still parses its arguments, so it must be handed valid
  // JSON text even then.
  EXPECT_EQ(Resultado("call", {{"instance", id}, {"method", "Contar"}})["count"], 3);
  EXPECT_EQ(Api("call", {{"action", "actTstWebCargo"}, {"method", "Apagar"}}),
            (json{{"state", "error"}, {"error", "Método não publicado: Apagar"}, {"status", 404}}));
  // Contar was registered for TstWebCargo alone, so another class's action does not find it.
  EXPECT_EQ(Api("call", {{"action", "actTstWebReajuste"}, {"method", "Contar"}})["status"], 404);
  EXPECT_EQ(Api("call", {{"action", "actTstWebCargo"}, {"method", "Quebrado"}}),
            (json{{"state", "error"}, {"error", "O método Quebrado devolveu um resultado inválido"}, {"status", 500}}));
  // The registrations were made through free functions, not through the fixture, so the test takes
  // them back itself.
  fw::DesregistrarMetodoCloud("TstWebCargo", "Contar");
  fw::DesregistrarMetodoCloud("TstWebCargo", "Quebrado");
  EXPECT_FALSE(fw::MetodoCloudRegistrado("TstWebCargo", "Contar"));
}

}  // namespace
}  // namespace nApiModulos_U_test
}  // namespace host
