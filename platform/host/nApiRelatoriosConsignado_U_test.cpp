// The payroll-loan reports through the web API on the demo: the relation's
// panel rule and its two grids, the consultation's three grids and its
// printed layout offered with the run's answer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "nApiWebNoDemoTeste_U.h"

namespace host {
namespace nApiRelatoriosConsignado_U_test {

using nlohmann::json;

namespace {

class RelatoriosConsignadoWebTest : public host::teste::TnApiWebNoDemo {
 protected:
  void SetUp() override {
    TnApiWebNoDemo::SetUp();
    if (IsSkipped()) return;
    Entrar(host::TnUsuarioWeb{.codigo = 1, .nome = "admin", .administrador = true});
  }
  std::string Abrir(const char* classe) {
    const json r = Api("process.open", {{"action", std::string("act") + classe}});
    EXPECT_EQ(r["state"], "done") << r.dump();
    return r["result"]["instance"];
  }
  void Digitar(const std::string& id, const char* alias, const char* texto) {
    const json r = Api("process.setParam", {{"instance", id}, {"alias", alias}, {"text", texto}});
    EXPECT_EQ(r["state"], "done") << alias << " " << r.dump();
  }
  // The grid's rows as "v1,v2;..." over the fields.
  static std::string Linhas(const json& grades, const char* grade, std::initializer_list<const char*> campos) {
    for (const json& g : grades["grids"]) {
      if (g["name"] != grade) continue;
      std::string texto;
      for (const json& linha : g["rows"]) {
        std::string l;
        for (const char* c : campos) {
          const json& v = linha["values"][c];
          l += (l.empty() ? "" : ",") + (v.is_string() ? v.get<std::string>() : v.dump());
        }
        texto += l + ";";
      }
      return texto;
    }
    return "(sem grade " + std::string(grade) + ")";
  }
};

TEST_P(RelatoriosConsignadoWebTest, RelacaoMostraAsDuasGrades) {
  const std::string id = Abrir("TnRuvDPRelacaoDescontosConsignados");
  Digitar(id, "pCompetencia", "03/2025");
  Digitar(id, "pListarDemitidos", "1");
  // Without a company the processing group is required.
  const json falha = Api("process.run", {{"instance", id}});
  EXPECT_NE(falha.dump().find("O campo Grupo Processamento é obrigatório"), std::string::npos) << falha.dump();
  Digitar(id, "pCodigoEmpresa", "1");
  const json r = Api("process.run", {{"instance", id}});
  ASSERT_EQ(r["state"], "done") << r.dump();
  const json g = Api("process.grids", {{"instance", id}})["result"];
  EXPECT_EQ(Linhas(g, "cdsPrincipal", {"CODIGOFUNCCONTR", "NOMEFUNC"}), "1,Ana Souza;");
  EXPECT_EQ(Linhas(g, "cdsParcelas", {"NRDOC", "RET5003NRCONTRATO", "ORDEMESOCIAL"}),
            "CT-341-0001,CT-341-0001,0;null,CT-341-0077,1;");
  Api("module.close", {{"instance", id}});
}

TEST_P(RelatoriosConsignadoWebTest, ConsultaMostraAsTresGradesEOLayout) {
  const std::string id = Abrir("TnRuvDPConsultaEmprstTrabRelat");
  Digitar(id, "pDataEmissao", "20/04/2025");
  Digitar(id, "pCompetencia", "03/2025");
  Digitar(id, "pCodigoEmpresa", "1");
  Digitar(id, "pOrdenar", "0");
  const json r = Api("process.run", {{"instance", id}});
  ASSERT_EQ(r["state"], "done") << r.dump();
  EXPECT_NE(r.dump().find("consulta_emprestimo_trabalhador.html"), std::string::npos) << r.dump();
  const json g = Api("process.grids", {{"instance", id}})["result"];
  EXPECT_EQ(Linhas(g, "cdsParcelas", {"NRCONTRATO", "SITUACAO"}), "CT-341-0001,A Pagar;");
  EXPECT_EQ(Linhas(g, "cdsAcoesRecomendadas", {"NRCONTRATO", "DESCINSTFINANC"}),
            "CT-341-0001,341 - Instituição Financeira;");
  Api("module.close", {{"instance", id}});
}

TAVIREL_NOS_DOIS_MOTORES(RelatoriosConsignadoWebTest);

}  // namespace
}  // namespace nApiRelatoriosConsignado_U_test
}  // namespace host
