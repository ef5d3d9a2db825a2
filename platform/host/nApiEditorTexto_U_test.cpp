// The memo aids of the module API: the insertion menus, the script
// editor's hint and block jump.
#include "nApiModulosTeste_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/framework/modules/nEditorTexto_U.h"

namespace host {
namespace nApiEditorTexto_U_test {

using namespace fw;
using namespace teste;

namespace {

using nlohmann::json;

// A registry whose name is edited with an insertion menu and as a script.
class TstWebCargoTexto : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoTexto").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos texto");
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  void DepoisConfigurar() override {
    fw::TnDMClientDataSet::DepoisConfigurar();
    fw::OferecerMenuInsercao(*this, {.nome = "Termos",
                                     .campo = "NOMECARGO",
                                     .legenda = "Termos",
                                     .dica = "Termos do cargo",
                                     .atalho = "Ctrl+F",
                                     .grupos = [] {
                                       return std::vector<fw::TnGrupoInsercao>{
                                           {"Níveis", "Níveis do cargo", {{"Senior", "Sênior (nível)", "Nível", "Sênior"}}}};
                                     }});
    fw::OferecerMenuInsercao(*this, {.nome = "Regras",
                                     .campo = "NOMECARGO",
                                     .legenda = "Regras (Valores)",
                                     .legendaDialogo = "Selecione a regra",
                                     .colunasDialogo = {"Regra", "Documentação (Ajuda)"},
                                     .grupos = [] {
                                       return std::vector<fw::TnGrupoInsercao>{{"", "", {{"Dia", "Dia", "O dia", "Dia"}}}};
                                     }});
    fw::DeclararEditorScript(*this, {.campo = "NOMECARGO",
                                     .palavras = {{"Ano", "função \\column{}\\style{+B}Ano\\style{-B}"}},
                                     .dicaParametro = [](std::string_view linha, int coluna)
                                         -> std::optional<fw::TnDicaParametro> {
                                       if (linha.rfind("Ano(", 0) != 0) return std::nullopt;
                                       return fw::TnDicaParametro{"ANO", coluna > 6 ? 1 : 0, {"\"Param: TDateTime\""}};
                                     },
                                     .saltarBloco = [](std::string_view texto, fw::TnPosicaoTexto c) {
                                       return texto.empty() ? c : fw::TnPosicaoTexto{c.linha + 1, 2};
                                     },
                                     .modelos = {{"ifb", "if | then"}}});
  }
};

class EditorTextoWebTest : public ApiComClasseTest<TstWebCargoTexto> {
 protected:
  EditorTextoWebTest() : ApiComClasseTest("TstWebCargoTexto") {}
};

// The description carries the menus with their groups and the editor; an
// item replaces the selection counted in characters, the menu's own name
// inserts nothing, and the row saves with the text typed.
TEST_F(EditorTextoWebTest, MenusEInsercaoPelaApi) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoTexto"}});
  const std::string id = modulo["instance"];
  ASSERT_EQ(modulo["textMenus"].size(), 2u);
  EXPECT_EQ(modulo["textMenus"][0],
            (json{{"name", "Termos"},
                  {"field", "NOMECARGO"},
                  {"caption", "Termos"},
                  {"hint", "Termos do cargo"},
                  {"shortCut", "Ctrl+F"},
                  {"server", false},
                  {"editSelection", false},
                  {"dialog", nullptr},
                  {"groups", json::array({{{"caption", "Níveis"},
                                           {"hint", "Níveis do cargo"},
                                           {"items", json::array({{{"name", "Senior"},
                                                                   {"caption", "Sênior (nível)"},
                                                                   {"hint", "Nível"},
                                                                   {"text", "Sênior"}}})}}})}}));
  EXPECT_EQ(modulo["textMenus"][1]["dialog"]["caption"], "Selecione a regra");
  EXPECT_EQ(LegendasDaGrade(modulo["textMenus"][1]["dialog"]["grid"]),
            (std::vector<std::string>{"Regra", "Documentação (Ajuda)"}));
  ASSERT_EQ(modulo["scriptEditors"].size(), 1u);
  EXPECT_EQ(modulo["scriptEditors"][0],
            (json{{"field", "NOMECARGO"},
                  {"language", "pascal"},
                  {"font", "Courier New"},
                  {"fontSize", 10},
                  {"words", json::array({{{"insert", "Ano"}, {"shown", "função \\column{}\\style{+B}Ano\\style{-B}"}}})},
                  {"triggers", "."},
                  {"hint", true},
                  {"jump", true},
                  {"templates", json::array({{{"name", "ifb"}, {"text", "if | then"}}})}}));

  // The button itself: nothing, the row still browsing.
  json r = Resultado("module.insertText",
                     {{"instance", id}, {"menu", "Termos"}, {"item", "Termos"}, {"from", 0}, {"to", 0}});
  EXPECT_EQ(r["inserted"], false);
  EXPECT_EQ(r["form"]["state"], "dsBrowse");
  EXPECT_EQ(r["text"], "Analista");
  json erro = Api("module.insertText", {{"instance", id}, {"menu", "Termos"}, {"item", "Junior"}});
  EXPECT_EQ(erro["status"], 404);
  EXPECT_EQ(erro["error"], "Item desconhecido no menu Termos: Junior");
  EXPECT_EQ(Api("module.insertText", {{"instance", id}, {"menu", "Outro"}, {"item", "Senior"}})["status"], 404);
  // At the caret after "Analista", then the inserted "Sênior" replaced by the rule.
  r = Resultado("module.insertText",
                {{"instance", id}, {"menu", "Termos"}, {"item", "Senior"}, {"from", 8}, {"to", 8}});
  EXPECT_EQ(r["inserted"], true);
  EXPECT_EQ(r["text"], "AnalistaSênior");
  EXPECT_EQ(r["caret"], 14);
  EXPECT_EQ(r["form"]["state"], "dsEdit");
  r = Resultado("module.insertText", {{"instance", id}, {"menu", "regras"}, {"item", "Dia"}, {"from", 8}, {"to", 14}});
  EXPECT_EQ(r["text"], "AnalistaDia");
  EXPECT_EQ(r["caret"], 11);
  Resultado("module.apply", {{"instance", id}});
  EXPECT_EQ(ContarNoBanco("NOMECARGO = 'AnalistaDia'"), 1);
}

// The hint and the jump are the module's answers; a field without an editor is unknown.
TEST_F(EditorTextoWebTest, DicaESaltoPelaApi) {
  const std::string id = Resultado("module.open", {{"action", "actTstWebCargoTexto"}})["instance"];
  EXPECT_EQ(Resultado("module.scriptHint",
                      {{"instance", id}, {"field", "nomecargo"}, {"line", "Ano(Dia(x), "}, {"column", 12}}),
            (json{{"hint", {{"function", "ANO"}, {"parameter", 1}, {"lines", {"\"Param: TDateTime\""}}}}}));
  EXPECT_EQ(Resultado("module.scriptHint",
                      {{"instance", id}, {"field", "NOMECARGO"}, {"line", "x := 1"}, {"column", 3}}),
            (json{{"hint", nullptr}}));
  EXPECT_EQ(Resultado("module.scriptJump",
                      {{"instance", id}, {"field", "NOMECARGO"}, {"text", "begin\nend"}, {"line", 0}, {"column", 1}}),
            (json{{"line", 1}, {"column", 2}}));
  EXPECT_EQ(Api("module.scriptHint", {{"instance", id}, {"field", "TIPO"}, {"line", ""}})["status"], 404);
}

}  // namespace
}  // namespace nApiEditorTexto_U_test
}  // namespace host
