// The workbook operations of the module API: a template sent in the request
// opens a spreadsheet module that has no menu action, a cell's edited text
// is recalculated by the server, and what the web may not do to it.
#include "nApiModulosTeste_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "nApiPlanilha_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/report/nDMPlanilha_U.h"

namespace host {
namespace nApiPlanilha_U_test {

using namespace teste;

namespace {

using nlohmann::json;

// A spreadsheet module that writes the company its cell functions answer
// for into A10 before the base recalculates.
class TstWebPlanilha : public report::TnDMPlanilha {
 public:
  void ExecutarInterno() override {
    Pasta().Paginas()[0].DefinirTexto(9, 0, std::to_string(FCodigoEmpresa));
    report::TnDMPlanilha::ExecutarInterno();
  }
};

constexpr fw::TnFatosClasse kFatosAberta{.abertaATodos = true};

constexpr const char* kModelo = R"json({"paginas":[{"nome":"Modelo","celulas":{
    "A1":"2","B1":"=A1*3","C1":"=SUM(A1:B1)","A2":"=\"x\"&B1"},"larguras":{"A":80}},{"nome":"Resumo"}],
    "nomes":{"Total":"Modelo!C1"},"ativa":0})json";

class ApiPlanilhaTest : public ApiComClasseTest<TstWebPlanilha> {
 protected:
  ApiPlanilhaTest() : ApiComClasseTest("TstWebPlanilha", &kFatosAberta) {}
  json Abrir(const std::string& modelo, const std::string& classe = "TstWebPlanilha") {
    return Api("workbook.open", {{"class", classe}, {"template", modelo}, {"name", "custos.json"}});
  }
  static std::string Valor(const json& pasta, const char* celula, int pagina = 0) {
    return pasta["workbook"]["pages"][pagina]["cells"][celula]["value"];
  }
};

// The spreadsheet screen offers the classes any signed-in user opens by name.
TEST_F(ApiPlanilhaTest, OfereceAsClassesDePlanilha) {
  const json r = Resultado("workbook.classes", json::object());
  std::vector<std::string> classes;
  for (const auto& c : r["classes"]) classes.push_back(c.get<std::string>());
  EXPECT_NE(std::find(classes.begin(), classes.end(), "TstWebPlanilha"), classes.end());
  for (const std::string& c : classes) EXPECT_TRUE(fw::ClasseAbertaATodos(c)) << c;
}

TEST_F(ApiPlanilhaTest, AbreOModeloEnviadoEEditaUmaCelula) {
  contexto_->SetarValorExternalVar("gCodigoEmpresa", "7");
  const json aberta = Abrir(kModelo);
  ASSERT_EQ(aberta["state"], "done") << aberta.dump();
  const json& r = aberta["result"];
  EXPECT_EQ(r["completed"], true);
  EXPECT_EQ(Valor(r, "B1"), "6");
  EXPECT_EQ(Valor(r, "C1"), "8");
  EXPECT_EQ(Valor(r, "A2"), "x6");
  EXPECT_EQ(r["workbook"]["pages"][0]["cells"]["B1"]["text"], "=A1*3");
  EXPECT_EQ(r["workbook"]["pages"][0]["cells"]["B1"]["kind"], "number");
  EXPECT_EQ(r["workbook"]["pages"][0]["widths"]["A"], 80);
  EXPECT_EQ(r["workbook"]["pages"][1]["name"], "Resumo");
  EXPECT_EQ(r["workbook"]["names"], json::parse(R"([{"name":"Total","place":"Modelo!C1"}])"));
  // The cell functions answer for the session's company.
  EXPECT_EQ(Valor(r, "A10"), "7");
  ASSERT_EQ(r["files"].size(), 2u);
  EXPECT_EQ(r["files"][0]["name"], "custos-resultado.json");
  EXPECT_EQ(r["files"][1]["name"], "custos-resultado.xlsx");

  const std::string id = r["instance"];
  const json editada = Resultado("workbook.setCell", {{"instance", id}, {"page", 0}, {"cell", "A1"}, {"text", "5"}});
  EXPECT_EQ(Valor(editada, "B1"), "15");
  EXPECT_EQ(Valor(editada, "C1"), "20");
  const json formula =
      Resultado("workbook.setCell", {{"instance", id}, {"page", 1}, {"cell", "B2"}, {"text", "=1/0"}});
  EXPECT_EQ(Valor(formula, "B2", 1), "#DIV/0!");
  EXPECT_EQ(formula["workbook"]["pages"][1]["cells"]["B2"]["kind"], "error");

  struct Caso {
    json corpo;
    int status;
    const char* erro;
  };
  const Caso recusas[] = {
      {{{"instance", id}, {"page", 2}, {"cell", "A1"}, {"text", "1"}}, 400, "A planilha não tem a página 2"},
      {{{"instance", id}, {"page", 0}, {"cell", "1A"}, {"text", "1"}}, 400, "Endereço de célula inválido: 1A"},
      {{{"instance", "outra"}, {"page", 0}, {"cell", "A1"}, {"text", "1"}}, 404, "Instância desconhecida"},
  };
  for (const Caso& c : recusas) {
    const json e = Api("workbook.setCell", c.corpo);
    EXPECT_EQ(e["status"], c.status) << e.dump();
    EXPECT_EQ(e["error"], c.erro);
  }
  EXPECT_EQ(Api("module.close", {{"instance", id}})["state"], "done");
  EXPECT_EQ(Api("workbook.setCell", {{"instance", id}, {"cell", "A1"}, {"text", "1"}})["status"], 404);
}

TEST_F(ApiPlanilhaTest, SoOModeloEnviadoNuncaUmCaminhoDoServidor) {
  const std::string id = Abrir(kModelo)["result"]["instance"];
  // The process operations, which could name a file on the server, never reach the workbook.
  for (const auto& [operacao, corpo] : std::vector<std::pair<std::string, json>>{
           {"process.setParam", {{"instance", id}, {"alias", "pArquivo"}, {"text", "/etc/passwd"}}},
           {"process.run", {{"instance", id}, {"params", {{"pArquivo", "/etc/passwd"}}}}},
           {"module.rows", {{"instance", id}}}}) {
    const json e = Api(operacao, corpo);
    EXPECT_EQ(e["status"], 400) << operacao;
    EXPECT_EQ(e["error"], "A instância é uma planilha") << operacao;
  }
  // And the workbook's operations reach no other instance.
  const std::string cargo = ApiModulosTest::Abrir();
  EXPECT_EQ(Api("workbook.setCell", {{"instance", cargo}, {"cell", "A1"}, {"text", "1"}})["error"],
            "A instância não é uma planilha");
}

TEST_F(ApiPlanilhaTest, ModelosEClassesRecusados) {
  struct Caso {
    std::string classe;
    std::string modelo;
    int status;
    std::string erro;
  };
  const Caso casos[] = {
      {"TstWebPlanilha", R"({"paginas":[{"nome":"Modelo" "celulas":{}}]})", 400,
       "Arquivo de planilha inválido: posição 38"},
      {"TstWebPlanilha", std::string(api::kTamanhoMaximoModelo + 1, ' '), 400, "A planilha enviada passa de 2 MB"},
      // A class opened through its action, never by name.
      {"TstWebReajuste", kModelo, 403, "A classe TstWebReajuste não é aberta pelo nome"},
      {"TstNenhuma", kModelo, 404, "Classe desconhecida: TstNenhuma"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe + " " + c.erro);
    const json e = Abrir(c.modelo, c.classe);
    EXPECT_EQ(e["status"], c.status) << e.dump();
    EXPECT_EQ(e["error"], c.erro);
  }
  // Nothing was left open by the refusals.
  fw::TnEscopoContexto escopo(*contexto_);
  for (const fw::TnDM* dm : fw::InstanciasDM(*contexto_).InstanciasAbertas()) EXPECT_NE(dm->NomeClasse(), "TstWebPlanilha");
}

}  // namespace
}  // namespace nApiPlanilha_U_test
}  // namespace host
