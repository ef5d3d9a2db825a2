// The wizards of the module API: page by page, with the page's check
// boxes and its refusals.
#include "nApiModulosTeste_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "nProcessoWizardTeste_U.h"

namespace host {
namespace nApiAssistente_U_test {

using namespace fw;
using namespace teste;

namespace {

using nlohmann::json;

// The wizard a run builds lives on the server between requests: each answer
// gives the page (the side list, the current one, its content and buttons);
// Next and Back move it; a page's stop, or its failure, keeps it; the data
// page's registry is typed through the module API but never saved from the
// web; the run page's summary carries its colours; Finish ends it.
TEST_F(ApiModulosTest, AssistenteDePaginaEmPagina) {
  fw::TnMetaClasseDe<teste::TnProcessoWizardTeste> meta("TstWizard");
  fw::nRegisterClass(meta);
  const auto cargos = ContarNoBanco();
  const std::string id = Resultado("process.open", {{"action", "actTstWizard"}})["instance"];
  EXPECT_EQ(Resultado("process.wizard", {{"instance", id}})["wizard"], nullptr);
  const json run = Resultado("process.run", {{"instance", id}, {"params", {{"pItens", "2"}, {"pCadastro", "TstWebCargo"}}}});
  json w = run["wizard"];
  EXPECT_EQ(w["pages"], json::parse(R"(["Itens","Dados","Confirmação","Gravação"])"));
  EXPECT_EQ(w["current"], 0);
  EXPECT_EQ(w["title"], "Itens do Assistente");
  EXPECT_EQ(w["content"], json::parse(R"({"kind":"grid","grid":{"name":"","caption":"","position":"",
      "columns":[{"field":"CODIGO","caption":"Código","kind":"integer","format":{},"sortable":true,"input":"","readOnly":false}],
      "rows":[{"index":0,"values":{"CODIGO":1}},{"index":1,"values":{"CODIGO":2}}],"selection":{"row":-1,"kind":"local"},
      "paging":null,"sort":null,"groups":null,"sums":null,"delete":false,"insert":null}})"));
  EXPECT_EQ(w["buttons"][3], json::parse(R"({"name":"next","caption":"Avançar","visible":true,"enabled":true})"));
  EXPECT_EQ(w["buttons"][2]["visible"], false);
  EXPECT_EQ(Api("process.wizardButton", {{"instance", id}, {"button", "back"}})["status"], 409);
  EXPECT_EQ(Api("process.wizardButton", {{"instance", id}, {"button", "outro"}})["status"], 400);
  auto pressionar = [&](const char* botao) { return Resultado("process.wizardButton", {{"instance", id}, {"button", botao}}); };

  json r = pressionar("next");
  EXPECT_EQ(r["moved"], true);
  w = r["wizard"];
  EXPECT_EQ(w["current"], 1);
  ASSERT_EQ(w["content"]["kind"], "form");
  const std::string form = w["content"]["module"]["instance"];
  EXPECT_EQ(w["content"]["module"]["form"]["state"], "dsInsert");
  // The same form across requests.
  EXPECT_EQ(Resultado("process.wizard", {{"instance", id}})["wizard"]["content"]["module"]["instance"], form);
  Resultado("module.setField", {{"instance", form}, {"name", "NOMECARGO"}, {"text", "Parar"}});
  EXPECT_EQ(pressionar("next")["moved"], false);
  EXPECT_EQ(Resultado("process.wizard", {{"instance", id}})["wizard"]["current"], 1);
  EXPECT_EQ(Api("module.apply", {{"instance", form}})["status"], 409);
  EXPECT_EQ(ContarNoBanco(), cargos);
  Resultado("module.setField", {{"instance", form}, {"name", "NOMECARGO"}, {"text", "Erro"}});
  EXPECT_EQ(pressionar("next")["wizard"]["current"], 2);
  EXPECT_EQ(pressionar("back")["wizard"]["current"], 1);
  EXPECT_EQ(pressionar("next")["wizard"]["content"],
            json::parse(R"({"kind":"text","text":"Clique em Avançar para gravar.","color":"grey","bold":true,"size":15})"));
  w = pressionar("next")["wizard"];
  EXPECT_EQ(w["current"], 3);
  const json& linhas = w["content"]["lines"];
  ASSERT_EQ(linhas.size(), 6u) << w.dump();
  EXPECT_EQ(linhas[0], json::parse(R"({"text":"Gravando...","color":"","bold":true,"font":"Courier","size":10,
      "error":false,"failure":false})"));
  EXPECT_EQ(linhas[1]["color"], "blue");
  EXPECT_EQ(linhas[5]["text"], "Gravação com Erros.");
  EXPECT_EQ(linhas[5]["failure"], true);
  EXPECT_EQ(ContarNoBanco(), cargos);

  // Back to the data page, corrected, and forward again: the run saves.
  pressionar("back");
  pressionar("back");
  Resultado("module.setField", {{"instance", form}, {"name", "NOMECARGO"}, {"text", "Auxiliar do Assistente"}});
  Resultado("module.setField", {{"instance", form}, {"name", "SALARIO"}, {"text", "20.000,00"}});
  // The run page's question goes through the operation's dialog flow.
  EXPECT_EQ(Resultado("module.rows", {{"instance", form}})["form"]["state"], "dsInsert");
  pressionar("next");
  const json pergunta = Api("process.wizardButton", {{"instance", id}, {"button", "next"}});
  ASSERT_EQ(pergunta["state"], "question") << pergunta.dump();
  EXPECT_EQ(pergunta["question"]["text"], "Salário acima de 10.000,00. Confirma?");
  const json respondida = Responder(pergunta, 0);
  ASSERT_EQ(respondida["state"], "done") << respondida.dump();
  w = respondida["result"]["wizard"];
  EXPECT_EQ(w["content"]["lines"].back(), json::parse(R"({"text":"Gravado com sucesso","color":"green","bold":true,
      "font":"Courier","size":10,"error":false,"failure":false})"));
  EXPECT_EQ(ContarNoBanco("NOMECARGO = 'Auxiliar do Assistente'"), 1);
  r = pressionar("finish");
  EXPECT_EQ(r["moved"], true);
  EXPECT_EQ(r["wizard"], nullptr);
  EXPECT_EQ(Api("module.setField", {{"instance", form}, {"name", "NOMECARGO"}, {"text", "X"}})["status"], 404);
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(meta);
}

// A page's check box comes with its page and is ticked there as a person
// clicks it; the run page reads it when entered ("Listar itens" cleared: no
// item lines). Only a check box of the current page, with a true or false.
TEST_F(ApiModulosTest, AssistenteCaixaMarcadaNaPagina) {
  fw::TnMetaClasseDe<teste::TnProcessoWizardTeste> meta("TstWizard");
  fw::nRegisterClass(meta);
  const std::string id = Resultado("process.open", {{"action", "actTstWizard"}})["instance"];
  json w = Resultado("process.run", {{"instance", id}, {"params", {{"pItens", "2"}, {"pCadastro", "TstWebCargo"}}}})["wizard"];
  EXPECT_EQ(w["checks"], json::array());
  auto marcar = [&](json corpo) {
    corpo["instance"] = id;
    return Api("process.wizardCheck", corpo);
  };
  EXPECT_EQ(marcar({{"check", "Listar itens"}, {"checked", false}})["status"], 409);  // not on this page
  auto pressionar = [&](const char* botao) { return Resultado("process.wizardButton", {{"instance", id}, {"button", botao}}); };
  const std::string form = pressionar("next")["wizard"]["content"]["module"]["instance"];
  Resultado("module.setField", {{"instance", form}, {"name", "NOMECARGO"}, {"text", "Cargo da Caixa"}});
  w = pressionar("next")["wizard"];
  ASSERT_EQ(w["caption"], "Confirmação");
  EXPECT_EQ(w["checks"], json::parse(R"([{"caption":"Listar itens","checked":true,"color":"maroon","bold":true}])"));
  EXPECT_EQ(marcar({{"check", "Outra"}, {"checked", false}})["status"], 409);
  EXPECT_EQ(marcar({{"check", "Listar itens"}, {"checked", "não"}})["status"], 400);
  EXPECT_EQ(marcar({{"checked", false}})["status"], 400);
  const json r = marcar({{"check", "listar ITENS"}, {"checked", false}});
  ASSERT_EQ(r["state"], "done") << r.dump();
  EXPECT_EQ(r["result"]["done"], true);
  EXPECT_EQ(r["result"]["wizard"]["checks"][0]["checked"], false);
  EXPECT_EQ(Resultado("process.wizard", {{"instance", id}})["wizard"]["checks"][0]["checked"], false);
  w = pressionar("next")["wizard"];
  ASSERT_EQ(w["caption"], "Gravação");
  std::vector<std::string> textos;
  for (const json& l : w["content"]["lines"]) textos.push_back(l["text"]);
  EXPECT_EQ(textos, (std::vector<std::string>{"Gravando...", "Gravado com sucesso"}));
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(meta);
}

// A page's failure answers as an error and keeps the page.
TEST_F(ApiModulosTest, AssistenteRecusaListaVaziaNaPagina) {
  fw::TnMetaClasseDe<teste::TnProcessoWizardTeste> meta("TstWizard");
  fw::nRegisterClass(meta);
  const std::string id = Resultado("process.open", {{"action", "actTstWizard"}})["instance"];
  Resultado("process.run", {{"instance", id}, {"params", {{"pItens", "0"}, {"pCadastro", "TstWebCargo"}}}});
  const json r = Api("process.wizardButton", {{"instance", id}, {"button", "next"}});
  EXPECT_EQ(r["state"], "error");
  EXPECT_EQ(r["error"], "Nenhum Item Selecionado.");
  EXPECT_EQ(Resultado("process.wizard", {{"instance", id}})["wizard"]["current"], 0);
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(meta);
}

}  // namespace
}  // namespace nApiAssistente_U_test
}  // namespace host
