// The menu by the user's rights and the menu switches, and the selection of
// company and period through the module API.
#include "nApiModulosTeste_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/framework/modules/nDMSelecao_U.h"

namespace host {
namespace nApiMenuSelecao_U_test {

using namespace fw;
using namespace teste;

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// A selection that wants a company and shows it.
class TstWebSelecao : public fw::TnDMSelecao {
 public:
  void ValidarParametros(fw::TnObjetoParametros& p, std::string& texto, fw::TnActionList* actions) override {
    fw::TnDMSelecao::ValidarParametros(p, texto, actions);
    if (p.EhNulo("CODIGOEMPRESA")) throw fw::EnField("CODIGOEMPRESA", "O campo Empresa é obrigatório");
  }
  void SetarParametros(fw::TnObjetoParametros* p) override {
    fw::TnDMSelecao::SetarParametros(p);
    fw::SetarValorExternalVar("gCodigoEmpresa", p->Pegar("CODIGOEMPRESA").ComoString());
    fw::SetarValorExternalVar("gCompetInicial", p->Pegar("COMPET_MAIORIGUAL").ComoString());
    for (const char* nome : {"COMPET_MAIORIGUAL", "COMPET_MENORIGUAL"})
      SetarValor(nome, fw::VarHtmlToVar(p->Pegar(nome), fw::TnTipoCampo::Date));
    SetarValor("CodigoEmpresa", fw::VarHtmlToVar(p->Pegar("CODIGOEMPRESA"), fw::TnTipoCampo::Integer));
    SetarValor("CodigoPerCalculo", fw::VarHtmlToVar(p->Pegar("CODIGOPERCALCULO"), fw::TnTipoCampo::Integer));
  }
  std::vector<fw::TnOpcaoSelecao> EmpresasParaEscolha() override { return {{1, "Empresa Um", ""}, {2, "Dois", ""}}; }
  std::vector<fw::TnOpcaoSelecao> PeriodosParaEscolha(int empresa) override {
    if (empresa != 1) return {};
    return {{4, "01 - Folha Mensal", "04/2025"}, {3, "01 - Folha Mensal", "03/2025"}};
  }
  std::string SelecaoTextoExibir() override {
    return "Empresa " + fw::PegarValorExternalVar("gCodigoEmpresa") + " desde " +
           fw::PegarValorExternalVar("gCompetInicial");
  }
};
const fw::TnMetaClasseDe<TstWebSelecao> kMetaSelecao("TstWebSelecao");

TEST_F(ApiModulosTest, MenuPelosDireitosComBusca) {
  NegarAction("actTstWebReajuste");
  const json menu = Resultado("menu");
  const json cadastros = Filho(menu["tree"], "Cadastros");
  EXPECT_EQ(Filho(cadastros["children"], "Testes Web")["children"],
            json::parse(R"([{"caption":"Cargos","action":"actTstWebCargo","enabled":true}])"));
  EXPECT_THAT(menu.dump(), ::testing::Not(HasSubstr("actTstWebReajuste")));
  EXPECT_EQ(Resultado("menu", {{"search", "carg"}}),
            json::parse(R"({"items":[{"path":"Cadastros\\Testes Web","caption":"Cargos","action":"actTstWebCargo"}]})"));
  EXPECT_EQ(Resultado("menu", {{"search", "reaj"}})["items"], json::array());
}

// An action kept out of the web client (CriarHTTP off) is neither in its
// menu nor opened by naming it, though anyone may run it elsewhere.
TEST_F(ApiModulosTest, ActionForaDaWebNaoAbre) {
  EXPECT_THAT(Resultado("menu").dump(), ::testing::Not(HasSubstr("actTstWebCargoSuporte")));
  EXPECT_EQ(Resultado("menu", {{"search", "suporte"}})["items"], json::array());
  EXPECT_EQ(Api("module.open", {{"action", "actTstWebCargoSuporte"}}),
            json({{"state", "error"}, {"error", "Ação desconhecida: actTstWebCargoSuporte"}, {"status", 404}}));
  EXPECT_EQ(Api("call", {{"action", "actTstWebCargoSuporte"}, {"method", "Contar"}})["status"], 404);
}

TEST_F(ApiModulosTest, SelecaoPeloCaminhoWebComSeusErros) {
  EXPECT_EQ(Api("selection", {{"company", 1}})["error"],
            "Nenhuma biblioteca carregada oferece a seleção de empresa e período");
  fw::DefinirClasseSelecao(&kMetaSelecao);
  EXPECT_EQ(Api("selection", {{"period", 3}}),
            (json{{"state", "error"}, {"error", "O campo Empresa é obrigatório"}, {"field", "CODIGOEMPRESA"}}));
  EXPECT_EQ(Resultado("selection", {{"company", 1}, {"competFrom", "01/2025"}}), (json{{"text", "Empresa 1 desde 01/2025"}}));
  EXPECT_EQ(Api("selection", {{"company", json::array()}})["status"], 400);
  // Both ends given, the text shows the competence range.
  EXPECT_EQ(Resultado("selection", {{"company", 1}, {"competFrom", "01/2025"}, {"competTo", "31/12/2025"}}),
            (json{{"text", "Empresa 1 desde 01/2025<br>Competências: 01/2025 a 12/2025"}}));
  Encerrar(*contexto_);
  contexto_.reset();  // the selection ends with its context, before its class goes
  fw::DefinirClasseSelecao(nullptr);
}

// Once confirmed, the selection is what the dialog opens with (a new
// sign-in's restored one too): codes, and the competences as dates.
TEST_F(ApiModulosTest, EscolhaAtualAbreODialogoPreenchido) {
  fw::DefinirClasseSelecao(&kMetaSelecao);
  Resultado("selection", {{"company", 1}, {"period", 4}, {"competFrom", "01/2025"}, {"competTo", "31/12/2025"}});
  EXPECT_EQ(Resultado("selection.choices")["current"],
            (json{{"company", 1}, {"period", 4}, {"competFrom", "2025-01-01"}, {"competTo", "2025-12-31"}}));
  Encerrar(*contexto_);
  contexto_.reset();
  fw::DefinirClasseSelecao(nullptr);
}

// The dialog's lists: every company, and the periods of the one given.
TEST_F(ApiModulosTest, ListasDaSelecao) {
  EXPECT_EQ(Resultado("selection.choices"), (json{{"companies", json::array()}, {"periods", json::array()}}));
  fw::DefinirClasseSelecao(&kMetaSelecao);
  const json empresas = json::array({{{"code", 1}, {"name", "Empresa Um"}}, {{"code", 2}, {"name", "Dois"}}});
  EXPECT_EQ(Resultado("selection.choices"), (json{{"companies", empresas}, {"periods", json::array()}}));
  EXPECT_EQ(Resultado("selection.choices", {{"company", "1"}})["periods"],
            json::array({{{"code", 4}, {"name", "01 - Folha Mensal"}, {"competence", "04/2025"}},
                         {{"code", 3}, {"name", "01 - Folha Mensal"}, {"competence", "03/2025"}}}));
  for (const json& outra : {json("2"), json("abc"), json(nullptr)})
    EXPECT_EQ(Resultado("selection.choices", {{"company", outra}})["periods"], json::array()) << outra.dump();
  EXPECT_FALSE(Resultado("selection.choices").contains("current")) << "nothing selected yet";
  Encerrar(*contexto_);
  contexto_.reset();
  fw::DefinirClasseSelecao(nullptr);
}

}  // namespace
}  // namespace nApiMenuSelecao_U_test
}  // namespace host
