// The process grids of the module API: ticks, typed cells, the focused
// row and the tools, as a person works them.
#include "nApiModulosTeste_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "nProcessoGradeTeste_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"

namespace host {
namespace nApiGradeProcesso_U_test {

using namespace fw;
using namespace teste;

namespace {

using nlohmann::json;

// Ticks two rows of the grid, runs tools over them and opens a registration from a tool and from a
// row. Resultado hands over an operation's result, while Api hands over the whole answer, so
// refusals and the tree beside the result are read through Api.
TEST_F(ApiModulosTest, ProcessoDeGradeMarcaEExecutaFerramenta) {
  // The metaclass is a local of this test, so it is taken out of the registry at the end, before
  // it is destroyed.
  fw::TnMetaClasseDe<teste::TnProcessoGradeTeste> grade("TstGrade");
  fw::nRegisterClass(grade);
  const std::string id = Resultado("process.open", {{"action", "actTstGrade"}})["instance"];
  ASSERT_EQ(Resultado("process.run", {{"instance", id}})["completed"], true);
  // Rows are named by zero-based index, so 0 and 2 are the first and the third.
  json g = Resultado("process.tick", {{"instance", id}, {"grid", "Linhas"}, {"rows", {0, 2}}});
  ASSERT_EQ(g["grids"].size(), 1u);
  EXPECT_EQ(g["grids"][0]["rows"][2]["values"]["Selecionado"], 1);
  EXPECT_EQ(g["tools"][0]["name"], "Somar");
  EXPECT_EQ(g["tools"][0]["hint"], "Soma os códigos marcados");
  // Ticks stay with the instance between requests: this body names no rows, yet the tool adds up
  // the two ticked above and writes 4.
  const json r = Api("process.tool", {{"instance", id}, {"tool", "Somar"}});
  EXPECT_NE(r["tree"].dump().find("Soma 4"), std::string::npos) << r.dump();
  // The grid has three rows, so index 7 names none of them.
  EXPECT_EQ(Api("process.tick", {{"instance", id}, {"grid", "Linhas"}, {"rows", {7}}})["status"], 400);
  EXPECT_EQ(Api("process.tool", {{"instance", id}, {"tool", "Nada"}})["status"], 400);
  // A tool that opens a registration: the client opens its screen.
  EXPECT_EQ(Resultado("process.tool", {{"instance", id}, {"tool", "Cargo"}})["openRegistry"],
            json::parse(R"({"action":"actTstCliCargo","caption":"Cargo","key":{"CODIGOCARGO":"2"},"focus":""})"));
  // The registration asked for by the tool before must not come back in the answer of one that
  // opens nothing.
  EXPECT_TRUE(Resultado("process.tool", {{"instance", id}, {"tool", "Somar"}})["openRegistry"].is_null());
  // Row 1 was not ticked: opening a row depends on its index alone.
  EXPECT_EQ(Resultado("process.openRow", {{"instance", id}, {"grid", "Linhas"}, {"row", 1}})["registry"],
            json::parse(R"({"class":"TstCliCargo","action":"actTstCliCargo","name":"Cargo","key":{"CODIGOCARGO":"2"}})"));
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(grade);
}

// A cell typed on the web reaches the process's grid through its rules: the
// answer is the grids with it; a refusal names the field and leaves the
// cell; a column not typed, or a row not there, is the request's fault.
TEST_F(ApiModulosTest, ProcessoDeGradeDigitaCelula) {
  // Types 5 and 7 into two cells, has a third value refused by the process, and then checks the
  // total and the malformed requests.
  fw::TnMetaClasseDe<teste::TnProcessoGradeTeste> grade("TstGrade");
  fw::nRegisterClass(grade);
  const std::string id = Resultado("process.open", {{"action", "actTstGrade"}})["instance"];
  ASSERT_EQ(Resultado("process.run", {{"instance", id}})["completed"], true);
  json g = Resultado("process.grids", {{"instance", id}});
  // This refers into g, so it holds only until g is assigned again by the first edit below.
  const json& colunas = g["grids"][0]["columns"];
  EXPECT_EQ(colunas[0]["input"], "tick");
  EXPECT_EQ(colunas[1]["readOnly"], true);
  EXPECT_EQ(colunas[2], json::parse(R"({"field":"Quantidade","caption":"Quantidade","kind":"integer","format":{},
      "sortable":true,"input":"text","readOnly":false})"));
  // The cell travels as text and comes back as a number: "5" is typed and 5 is read.
  g = Resultado("process.edit", {{"instance", id}, {"grid", "Linhas"}, {"row", 0}, {"field", "Quantidade"}, {"text", "5"}});
  EXPECT_EQ(g["grids"][0]["rows"][0]["values"]["Quantidade"], 5);
  Resultado("process.edit", {{"instance", id}, {"grid", "Linhas"}, {"row", 2}, {"field", "Quantidade"}, {"text", "7"}});
  // A value the process refuses is an ordinary answer with state "error" and the field at fault,
  // not a 400. The whole answer is compared, so an extra member would fail the test too.
  EXPECT_EQ(Api("process.edit", {{"instance", id}, {"grid", "Linhas"}, {"row", 0}, {"field", "Quantidade"}, {"text", "-1"}}),
            (json{{"state", "error"}, {"error", "A quantidade não pode ser negativa"}, {"field", "Quantidade"}}));
  // Reads the grids afresh, since the refusal carries none; the 5 typed before must still be
  // there.
  EXPECT_EQ(Resultado("process.grids", {{"instance", id}})["grids"][0]["rows"][0]["values"]["Quantidade"], 5);
  const json r = Api("process.tool", {{"instance", id}, {"tool", "Totalizar"}});
  // 5 in row 0 plus 7 in row 2 make 12, which also shows that the refused -1 did not enter the
  // sum.
  EXPECT_NE(r["tree"].dump().find("Quantidade 12"), std::string::npos) << r.dump();
  struct Caso {
    json corpo;
    const char* erro;
  };
  // The message counts rows from one, so index 3 is reported as "Linha 4". A body with no "row" is
  // reported as "Linha 0", the same as index -1 would be.
  for (const Caso& c : {Caso{{{"row", 0}, {"field", "Codigo"}}, "O campo Código não pode ser alterado"},
                        Caso{{{"row", 3}, {"field", "Quantidade"}}, "Linha 4 inexistente na grade"},
                        Caso{{{"row", 0}, {"field", "Nada"}}, "Coluna Nada inexistente na grade Linhas"},
                        Caso{{{"field", "Quantidade"}}, "Linha 0 inexistente na grade"}}) {
    json corpo = c.corpo;
    // The text is a valid quantity in each case, so the refusal can come only from the row or the
    // field.
    corpo.update({{"instance", id}, {"grid", "Linhas"}, {"text", "1"}});
    const json recusa = Api("process.edit", corpo);
    EXPECT_EQ(recusa["status"], 400) << corpo.dump();
    EXPECT_EQ(recusa["error"], c.erro) << corpo.dump();
  }
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(grade);
}

// The row the person focuses reaches the process and comes back with the
// grids; a row not there, or a deletion the grid does not allow, is the
// request's fault.
TEST_F(ApiModulosTest, ProcessoDeGradeFocaLinha) {
  fw::TnMetaClasseDe<teste::TnProcessoGradeTeste> grade("TstGrade");
  fw::nRegisterClass(grade);
  const std::string id = Resultado("process.open", {{"action", "actTstGrade"}})["instance"];
  ASSERT_EQ(Resultado("process.run", {{"instance", id}})["completed"], true);
  json g = Resultado("process.grids", {{"instance", id}});
  // Running the process focuses nothing: -1 stands for no row until the person picks one.
  EXPECT_EQ(g["grids"][0]["selection"], (json{{"row", -1}, {"kind", "focused"}}));
  EXPECT_EQ(g["grids"][0]["position"], "");
  EXPECT_EQ(g["grids"][0]["delete"], false);
  g = Resultado("process.focus", {{"instance", id}, {"grid", "Linhas"}, {"row", 2}});
  EXPECT_EQ(g["grids"][0]["selection"]["row"], 2);
  // Index 3 is the first one past the end of the three rows.
  EXPECT_EQ(Api("process.focus", {{"instance", id}, {"grid", "Linhas"}, {"row", 3}})["status"], 400);
  // Row 0 exists, so what is refused here is the deletion itself, in keeping with the "delete"
  // false read above.
  EXPECT_EQ(Api("process.deleteRow", {{"instance", id}, {"grid", "Linhas"}, {"row", 0}})["status"], 400);
  // A null "insert" tells the client to offer no insertion; the request below is made all the same
  // and must be refused by the server.
  EXPECT_EQ(g["grids"][0]["insert"], nullptr);
  const json inclusao = Api("process.insertRow", {{"instance", id}, {"grid", "Linhas"}, {"values", {{"Quantidade", "1"}}}});
  EXPECT_EQ(inclusao["status"], 400);
  EXPECT_EQ(inclusao["error"], "A grade Linhas não permite incluir linhas");
  // Neither the refused deletion nor the refused insertion may have changed the three rows.
  EXPECT_EQ(Resultado("process.grids", {{"instance", id}})["grids"][0]["rows"].size(), 3u);
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(grade);
}

}  // namespace
}  // namespace nApiGradeProcesso_U_test
}  // namespace host
