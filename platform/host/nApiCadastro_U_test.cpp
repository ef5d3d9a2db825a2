#include "nApiCadastro_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nApiWebNoDemoTeste_U.h"
#include "nUsuariosWeb_U.h"

namespace nApiCadastro_U_test {

using nlohmann::json;

constexpr const char* kConsultaEmEdicao =
    "Grave ou cancele o registro em edição antes de pesquisar, filtrar, ordenar ou mudar de página";

class LinhaPendenteTest : public host::teste::TnApiWebNoDemo {
 protected:
  void SetUp() override {
    host::teste::TnApiWebNoDemo::SetUp();
    if (IsSkipped()) return;
    Entrar(host::TnUsuarioWeb{.codigo = 1, .nome = "admin", .administrador = true});
    const json aberto = Api("module.open", {{"action", "actTnRuvDMCargo"}});
    ASSERT_EQ(aberto["state"], "done") << aberto.dump();
    id_ = aberto["result"]["instance"];
  }
  json Operar(const std::string& operacao, json corpo = json::object()) {
    corpo["instance"] = id_;
    return Api(operacao, corpo);
  }
  std::string Cargos() { return Linhas("SELECT COUNT(*) FROM CARGO"); }
  std::string id_;
};

// The probe's ghost row: a pending insert (or edit) and a quick search,
// filter, order or page. Each is refused while the row is pending, the row
// stays pending, and once cancelled it shows nowhere.
TEST_P(LinhaPendenteTest, ConsultaComLinhaPendenteERecusadaENuncaMostraALinhaComoGravada) {
  if (IsSkipped()) return;
  const std::string antes = Cargos();
  ASSERT_EQ(Operar("module.rows")["state"], "done");
  for (const char* inicio : {"module.insert", "module.edit"}) {
    SCOPED_TRACE(inicio);
    json comeco = Operar(inicio, std::string(inicio) == "module.edit" ? json{{"recNo", 1}} : json::object());
    ASSERT_EQ(comeco["state"], "done") << comeco.dump();
    const std::string estado = comeco["result"]["state"];
    ASSERT_NE(estado, "dsBrowse");
    const json digitado = Operar("module.setField", {{"name", "DESCRCARGO"}, {"text", "Cargo Fantasma"}});
    ASSERT_EQ(digitado["state"], "done") << digitado.dump();
    for (const json& consulta : {json{{"search", "Fantasma"}}, json{{"filter", "DESCRCARGO = 'Cargo Fantasma'"}},
                                 json{{"sort", "-DESCRCARGO"}}, json{{"page", 1}, {"size", 1}}}) {
      SCOPED_TRACE(consulta.dump());
      const json r = Operar("module.rows", consulta);
      EXPECT_EQ(r["status"], 409) << r.dump();
      EXPECT_EQ(r["error"], kConsultaEmEdicao);
      EXPECT_EQ(Operar("module.export", consulta)["status"], 409);
    }
    const json mesma = Operar("module.rows");  // the grid as it is: the form still pending
    ASSERT_EQ(mesma["state"], "done") << mesma.dump();
    EXPECT_EQ(mesma["result"]["form"]["state"], estado);
    EXPECT_EQ(mesma["result"]["form"]["values"]["DESCRCARGO"]["text"], "Cargo Fantasma");
    ASSERT_EQ(Operar("module.cancel")["state"], "done");
    const json depois = Operar("module.rows", {{"search", "Fantasma"}});
    ASSERT_EQ(depois["state"], "done") << depois.dump();
    EXPECT_EQ(depois["result"]["total"], 0);
    EXPECT_EQ(depois["result"]["form"]["state"], "dsBrowse");
    ASSERT_EQ(Operar("module.rows")["state"], "done");
  }
  EXPECT_EQ(Cargos(), antes);
}

TAVIREL_NOS_DOIS_MOTORES(LinhaPendenteTest);

}  // namespace nApiCadastro_U_test
