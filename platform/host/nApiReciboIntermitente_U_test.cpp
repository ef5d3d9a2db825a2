// An intermittent receipt through the web API on the demo database, as the
// web client shows it: its movement and its apportionment are tabs of the
// receipt, the apportionment only for a company that apportions, and an
// apportioned item of the receipt is listed under it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "nApiDemoHostTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace host {
namespace nApiReciboIntermitente_U_test {

namespace {

using json = nlohmann::json;

// Íris's receipt of 03/2025 at the demo school (company 20, contract 2002),
// its pay item 240 apportioned to the other company 10.
class ApiReciboIntermitenteTest : public teste::TnProcessoWebDemo {
 protected:
  void SetUp() override {
    TnProcessoWebDemo::SetUp();
    operacoes_->Submeter(*contexto_, [] {
      fw::TnDMConexao& con = fw::TnContextoHost::Atual().Conexao();
      con.Executar("UPDATE CFGEMPRESARUV SET UTILRATEIO = '1' WHERE CODIGOEMPRESA = 20");
      con.Executar(
          "INSERT INTO INTERMITENTERATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, CODIGOTIPOCALC, "
          "SEQRECIBOINTERMITENTE, CODIGOEVENTO, SEQ, CODIGOOUTEMP, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) "
          "VALUES (20, 2002, 1, :C, 1, 1, 240, 1, 10, 0, 0, 300, 1)",
          {{"C", fw::TnData::DeAnoMesDia(2025, 3, 1)}});
      return json();
    });
    Operar("selection", {{"company", 20}, {"period", 201}, {"competFrom", "01/2025"}, {"competTo", "12/2025"}});
  }
  json Resultado(const std::string& operacao, const json& corpo) {
    const json r = Operar(operacao, corpo);
    EXPECT_EQ(r["state"], "done") << operacao << " " << r.dump();
    return r["result"];
  }
};

TEST_F(ApiReciboIntermitenteTest, RateioDoReciboNaSuaAba) {
  const json recibos = Resultado("module.open", {{"action", "actTnRuvDMReciboIntermitente"}});
  const std::string mestre = recibos["instance"];
  std::string titulos;
  for (const json& d : recibos["declaredDetails"]) titulos += d["title"].get<std::string>() + ";";
  EXPECT_NE(titulos.find("Movimento;"), std::string::npos) << titulos;
  EXPECT_NE(titulos.find("Rateio dos Eventos Intermitente;"), std::string::npos) << titulos;
  const std::string rateio =
      Resultado("module.openDetail", {{"instance", mestre}, {"class", "TnRuvDMIntermitenteRateio"}})["instance"];
  const json linhas = Resultado("module.rows", {{"instance", rateio}});
  ASSERT_EQ(linhas["grid"]["paging"]["total"], 1) << linhas.dump();
  EXPECT_EQ(linhas["grid"]["rows"][0]["values"]["CODIGOEVENTO"], 240);
  EXPECT_EQ(linhas["grid"]["rows"][0]["values"]["CODIGOOUTEMP"], 10);
}

// Íris's variable entry on the web client's worker screen: the hours
// item 240's reference typed "8,30" is eight hours thirty, kept as 510
// minutes and shown as time.
TEST_F(ApiReciboIntermitenteTest, ReferenciaDeHorasNaTelaPorFuncionario) {
  const std::string id =
      Resultado("module.open", {{"action", "actTnRuvDMEventoIntermitenteVarFuncionario"}})["instance"];
  Resultado("module.insert", {{"instance", id}});
  for (const auto& [campo, texto] : {std::pair{"CODIGOCONVOCACAO", "1"}, std::pair{"CODIGOEVENTO", "240"},
                                     std::pair{"COMPET", "03/2025"}})
    Resultado("module.setField", {{"instance", id}, {"name", campo}, {"text", texto}});
  const json form = Resultado("module.setField", {{"instance", id}, {"name", "REFEREVENTO"}, {"text", "8,30"}});
  EXPECT_EQ(form["values"]["REFEREVENTO"]["text"], "08:30") << form.dump();
  EXPECT_EQ(Resultado("module.apply", {{"instance", id}})["saved"], true);
  const json linhas = Resultado("module.rows", {{"instance", id}});
  ASSERT_EQ(linhas["grid"]["paging"]["total"], 1) << linhas.dump();
  EXPECT_EQ(linhas["grid"]["rows"][0]["values"]["REFEREVENTO"].dump(), "\"510.00\"") << linhas.dump();
}

}  // namespace
}  // namespace nApiReciboIntermitente_U_test
}  // namespace host
