// The bulk convocation through the web API on the demo database, as the web
// client makes it: the period screen opens with the workers still available
// for its current period beside it; those typed in "Funcionários
// selecionados" are registered by "Gravar Convocação" and move to the
// workers convoked.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "nApiDemoHostTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace host {
namespace nApiConvocacaoIntermitente_U_test {

namespace {

using json = nlohmann::json;

// Bruno (contract 2, admitted 2024) made intermittent; the demo's period 1
// is the event week of March 2025.
class ApiConvocacaoIntermitenteTest : public teste::TnProcessoWebDemo {
 protected:
  void SetUp() override {
    TnProcessoWebDemo::SetUp();
    operacoes_->Submeter(*contexto_, [] {
      fw::TnContextoHost::Atual().Conexao().Executar(
          "UPDATE FUNCCONTRATO SET CATEGESOCIAL = 111 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
      return json();
    });
    Operar("selection", {{"company", 1}, {"period", 1}, {"competFrom", "01/2025"}, {"competTo", "12/2025"}});
  }
  json Resultado(const std::string& operacao, const json& corpo) {
    const json r = Operar(operacao, corpo);
    EXPECT_EQ(r["state"], "done") << operacao << " " << r.dump();
    return r["result"];
  }
};

TEST_F(ApiConvocacaoIntermitenteTest, DisponiveisDoPeriodoSaoConvocadosPelaTela) {
  const json periodos = Resultado("module.open", {{"action", "actTnRuvDMConvocacaoIntermitente"}});
  const std::string mestre = periodos["instance"];
  bool declarado = false;
  for (const json& d : periodos["details"])
    declarado = declarado || (d["class"] == "TnRuvDMConvIntermitenteDetFunc" &&
                              d["title"] == "Funcionários disponíveis para convocação");
  EXPECT_TRUE(declarado) << periodos["details"].dump();
  const std::string disponiveis =
      Resultado("module.openDetail", {{"instance", mestre}, {"class", "TnRuvDMConvIntermitenteDetFunc"}})["instance"];
  json linhas = Resultado("module.rows", {{"instance", disponiveis}});
  ASSERT_EQ(linhas["grid"]["paging"]["total"], 1) << linhas.dump();
  EXPECT_EQ(linhas["grid"]["rows"][0]["texts"]["NOMEFUNC"], "Bruno Lima");
  EXPECT_EQ(linhas["grid"]["rows"][0]["texts"]["SELECIONADO"], "Não");
  Resultado("module.setField", {{"instance", disponiveis}, {"name", "Selecionados"}, {"text", "2"}});
  linhas = Resultado("module.rows", {{"instance", disponiveis}});
  EXPECT_EQ(linhas["grid"]["rows"][0]["texts"]["SELECIONADO"], "Sim");
  Resultado("module.action", {{"instance", disponiveis}, {"action", "actGravarFunc"}});
  linhas = Resultado("module.rows", {{"instance", disponiveis}});
  EXPECT_EQ(linhas["grid"]["paging"]["total"], 0) << linhas.dump();
  const std::string convocados =
      Resultado("module.openDetail", {{"instance", mestre}, {"class", "TnRuvDMFuncContrIntermitente"}})["instance"];
  linhas = Resultado("module.rows", {{"instance", convocados}});
  ASSERT_EQ(linhas["grid"]["paging"]["total"], 1) << linhas.dump();
  EXPECT_EQ(linhas["grid"]["rows"][0]["values"]["CODIGOFUNCCONTR"], 2);
  EXPECT_EQ(linhas["grid"]["rows"][0]["texts"]["DATAPAGAMENTO"], "31/03/2025");
}

}  // namespace
}  // namespace nApiConvocacaoIntermitente_U_test
}  // namespace host
