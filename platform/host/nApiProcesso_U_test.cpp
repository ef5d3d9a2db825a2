// The process operations of the module API: the panel and its dependent
// items, a run with its progress, questions and message tree, and a page
// the run offers.
#include "nApiModulosTeste_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>



namespace host {
namespace nApiProcesso_U_test {

using namespace fw;
using namespace teste;

namespace {

using nlohmann::json;

// A process that raises every salary, then asks inside its transaction.
// A process that offers a page, as a run offers a government's page.
class TstWebPagina : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebPagina").SetCategoria("03 Processos").SetCaption("Página");
  }
  void Executar() override {
    report::TnDMPowerParam::Executar();
    fw::OferecerEndereco("Página da tabela", "https://tabela.example/x");
  }
};

// A process that answers in its memo.
class TstWebMemo : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebMemo").SetCategoria("03 Processos").SetCaption("Memo");
  }
  void CriarParametros() override {
    report::TnDMPowerParam::CriarParametros();
    Params().AddItem("pSaida", "Saída", {fw::TnTipoCampo::String, 1000}, report::TnControleParam::Memo);
  }
  void Executar() override {
    report::TnDMPowerParam::Executar();
    SetControlValues("pSaida", "linha 1\nlinha 2");
  }
};

// A process whose panel takes a grid of dated percentages.
class TstWebGradePainel : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebGradePainel").SetCategoria("03 Processos").SetCaption("Grade no painel");
  }
  void CriarParametros() override {
    report::TnDMPowerParam::CriarParametros();
    Params()
        .AddItem("pGrid", "Percentuais", {fw::TnTipoCampo::String, 2000})
        .SetColunasGrade({{"DataInicial", "Data Inicial", {fw::TnTipoCampo::Date}},
                          {"Percentual", "Percentual", {fw::TnTipoCampo::FMTBCD, 0, 18, 4}}});
  }
};

// A process whose check list has headings and switches a group off.
class TstWebListaTitulos : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebListaTitulos").SetCategoria("03 Processos").SetCaption("Lista com títulos");
  }
  void CriarParametros() override {
    report::TnDMPowerParam::CriarParametros();
    Params().AddItem("pSo", "Só o grupo A", {fw::TnTipoCampo::Boolean}, report::TnControleParam::CheckBox);
    Params()
        .AddItem("pTipos", "Tipos", {fw::TnTipoCampo::String, 20}, report::TnControleParam::CheckList)
        .SetNomesValores("A=-1;Um=1;B=-1;Dois=2")
        .SetOpcaoCabecalho(0)
        .SetOpcaoCabecalho(2);
  }
  void ParamChange(const report::TnpqParamItem& item) override {
    report::TnDMPowerParam::ParamChange(item);
    if (item.Alias() == "pSo") Param("pTipos").SetOpcaoHabilitada(3, !item.AsBoolean());
  }
};

// The page a run offers goes with the run's answer, for the browser to open
// as a link; the server opens nothing.
TEST_F(ApiModulosTest, PaginaOferecidaVaiComoLink) {
  fw::TnMetaClasseDe<TstWebPagina> pagina("TstWebPagina");
  fw::nRegisterClass(pagina);
  const std::string id = Resultado("process.open", {{"action", "actTstWebPagina"}})["instance"];
  const json r = Resultado("process.run", {{"instance", id}});
  EXPECT_EQ(r["completed"], true);
  EXPECT_EQ(r["links"], json::parse(R"([{"caption":"Página da tabela","url":"https://tabela.example/x"}])"));
  // A run again offers it again, once.
  EXPECT_EQ(Resultado("process.run", {{"instance", id}})["links"].size(), 1u);
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(pagina);
}

// A run that wrote into a memo sends the panel again, so that the browser
// shows what was written; a run that left it as it was does not.
TEST_F(ApiModulosTest, ProcessoQueEscreveNoMemoMandaOPainelDeNovo) {
  fw::TnMetaClasseDe<TstWebMemo> meta("TstWebMemo");
  fw::nRegisterClass(meta);
  const std::string id = Resultado("process.open", {{"action", "actTstWebMemo"}})["instance"];
  const json r = Resultado("process.run", {{"instance", id}});
  EXPECT_EQ(r["completed"], true);
  ASSERT_TRUE(r.contains("params")) << r.dump();
  EXPECT_EQ(r["params"][0]["alias"], "pSaida");
  EXPECT_EQ(r["params"][0]["value"], "linha 1\nlinha 2");
  EXPECT_EQ(Resultado("process.run", {{"instance", id}}), (json{{"completed", true}}));
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(meta);
}

// A grid item is described with its columns and typed as its rows' text;
// a row its columns cannot hold is refused on the item.
TEST_F(ApiModulosTest, ItemEmGradeDoPainel) {
  fw::TnMetaClasseDe<TstWebGradePainel> meta("TstWebGradePainel");
  fw::nRegisterClass(meta);
  const json aberto = Resultado("process.open", {{"action", "actTstWebGradePainel"}});
  const std::string id = aberto["instance"];
  ASSERT_EQ(aberto["params"].size(), 1u);
  EXPECT_EQ(aberto["params"][0]["control"], "grid");
  EXPECT_EQ(aberto["params"][0]["columns"],
            json::parse(R"J([{"field":"DataInicial","caption":"Data Inicial","type":"DATE"},)J"
                        R"J({"field":"Percentual","caption":"Percentual","type":"NUMERIC(18,4)"}])J"));
  const json r = Resultado("process.setParam", {{"instance", id}, {"alias", "pGrid"}, {"text", "01/03/2025=6"}});
  EXPECT_EQ(r["params"][0]["value"], "01/03/2025=6");
  const json recusado = Api("process.setParam", {{"instance", id}, {"alias", "pGrid"}, {"text", "01/03/2025"}});
  EXPECT_EQ(recusado["state"], "error");
  EXPECT_EQ(recusado["field"], "pGrid");
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(meta);
}

TEST_F(ApiModulosTest, ProcessoComPainelProgressoPerguntaEArvore) {
  const json processo = Resultado("process.open", {{"action", "actTstWebReajuste"}});
  ASSERT_EQ(processo["params"].size(), 2u);
  EXPECT_EQ(processo["params"][0]["alias"], "pPercentual");
  EXPECT_EQ(processo["params"][0]["caption"], "Percentual");
  EXPECT_EQ(processo["params"][0]["control"], "edit");
  EXPECT_EQ(processo["params"][0]["required"], true);
  EXPECT_EQ(processo["params"][1], json::parse(R"json({"alias":"pTipo","caption":"Tipo de cargo","control":"combo",
      "group":"Opções","hint":"","type":"VARCHAR(1)","value":"","mask":"","enabled":false,"visible":true,"required":false,
      "options":[{"caption":"Mensalista","value":"M"},{"caption":"Horista","value":"H"}]})json"));
  const std::string id = processo["instance"];

  EXPECT_EQ(Api("process.run", {{"instance", id}}),
            (json{{"state", "error"}, {"error", "O campo Percentual é obrigatório"}, {"field", "pPercentual"}}));
  EXPECT_EQ(Api("process.setParam", {{"instance", id}, {"alias", "pPercentual"}, {"text", "xyz"}})["field"],
            "pPercentual");
  EXPECT_EQ(Resultado("process.setParam", {{"instance", id}, {"alias", "pPercentual"}, {"text", "10"}})["params"][0]["value"],
            "10,00");

  // Declined after the update inside the transaction: rolled back.
  json pergunta = Api("process.run", {{"instance", id}});
  ASSERT_EQ(pergunta["state"], "question");
  EXPECT_EQ(pergunta["question"]["text"], "Confirma o reajuste?");
  EXPECT_EQ(pergunta["progress"]["text"], "Reajustando cargos");
  EXPECT_EQ(pergunta["progress"]["total"], (json{{"total", 2}, {"position", 1}}));
  EXPECT_EQ(Responder(pergunta, 1)["result"], (json{{"completed", false}}));
  EXPECT_EQ(ContarNoBanco("SALARIO = 2500"), 1);

  pergunta = Api("process.run", {{"instance", id}, {"params", {{"pPercentual", "20"}}}});
  const json fim = Responder(pergunta, 0);
  EXPECT_EQ(fim["result"], (json{{"completed", true}}));
  EXPECT_EQ(fim["tree"][0]["text"], "Reajustados 3 cargos");
  EXPECT_EQ(ContarNoBanco("SALARIO = 3000"), 1);
}

TEST_F(ApiModulosTest, ListaComTitulosEOpcoesDesligadas) {
  fw::TnMetaClasseDe<TstWebListaTitulos> meta("TstWebListaTitulos");
  fw::nRegisterClass(meta);
  const json processo = Resultado("process.open", {{"action", "actTstWebListaTitulos"}});
  const std::string id = processo["instance"];
  EXPECT_EQ(processo["params"][1]["options"], json::parse(R"json([{"caption":"A","value":"-1","heading":true,
      "enabled":false},{"caption":"Um","value":"1","heading":false,"enabled":true},{"caption":"B","value":"-1",
      "heading":true,"enabled":false},{"caption":"Dois","value":"2","heading":false,"enabled":true}])json"));
  EXPECT_EQ(Api("process.setParam", {{"instance", id}, {"alias", "pTipos"}, {"text", "1;-1"}})["field"], "pTipos");
  const json depois = Resultado("process.setParam", {{"instance", id}, {"alias", "pSo"}, {"text", "True"}});
  EXPECT_EQ(depois["params"][1]["options"][3]["enabled"], false);
  EXPECT_EQ(Api("process.setParam", {{"instance", id}, {"alias", "pTipos"}, {"text", "2"}})["field"], "pTipos");
  EXPECT_EQ(Resultado("process.setParam", {{"instance", id}, {"alias", "pTipos"}, {"text", "1"}})["params"][1]["value"],
            "1");
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(meta);
}

}  // namespace
}  // namespace nApiProcesso_U_test
}  // namespace host
