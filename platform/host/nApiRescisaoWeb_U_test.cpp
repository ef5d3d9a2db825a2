// The termination's published calls through the web API, as the web client
// makes them on the demo database: answered for the company selected,
// refused for another and for a user without the termination's right.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "nApiDemoHostTeste_U.h"
#include "platform/framework/interface/nAction_U.h"

namespace host {
namespace nApiRescisaoWeb_U_test {

using namespace fw;

namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* kAcao = "actTnRuvDMRescisao";

class ApiRescisaoWebTest : public teste::TnApiWebDemo {
 protected:
  void SetUp() override {
    TnApiWebDemo::SetUp();
    Operar("selection", {{"company", 1}, {"period", 1}, {"competFrom", "01/2025"}, {"competTo", "12/2025"}});
  }
  json Operar(const std::string& operacao, const json& corpo) {
    json r = json::parse(api_->Executar(*contexto_, operacao, corpo.dump()));
    while (r["state"] == "running") {
      std::this_thread::sleep_for(5ms);
      r = json::parse(operacoes_->Consultar(*contexto_, r["operation"].get<std::string>()));
    }
    return r;
  }
  json Chamar(const std::string& metodo, const json& args) {
    return Operar("call", {{"action", kAcao}, {"method", metodo}, {"args", args}});
  }
  void NegarDireitoRescisao() {
    operacoes_->Submeter(*contexto_, [this] {
      fw::VerificadorDireitos(*contexto_).podeExecutar = [](const fw::TnAction& a) { return a.Nome() != kAcao; };
      return json();
    });
  }

};

constexpr const char* kMetodos[] = {"CarregarCamposComplementaresAjax", "CarregarAvisoPrevioAjax",
                                    "BuscarPerCalcCloudAjax", "PegarDadosRescisaoMovimAjax",
                                    "ConfigurarLabelDataCloudAjax"};

json Args(int empresa) {
  return {{"ACodigoEmpresa", empresa}, {"ACodigoFuncContr", 51}, {"AComplementar", 1}, {"ADataResc", "28/02/2025"}};
}

TEST_F(ApiRescisaoWebTest, CadaChamadaSoParaAEmpresaSelecionada) {
  for (const char* metodo : kMetodos) {
    SCOPED_TRACE(metodo);
    const json ok = Chamar(metodo, Args(1));
    EXPECT_EQ(ok["state"], "done") << ok.dump();
    const json outra = Chamar(metodo, Args(2));
    EXPECT_EQ(outra["state"], "error") << outra.dump();
    EXPECT_EQ(outra["error"], "Empresa 2 não é a empresa selecionada.");
  }
  EXPECT_EQ(Chamar("ConfigurarLabelDataCloudAjax", Args(1))["result"], "Demitido em 28/02/2025");
  EXPECT_EQ(Chamar("CarregarCamposComplementaresAjax", Args(1))["result"]["tiporescisao"], 1);
  EXPECT_EQ(Chamar("CarregarCamposComplementaresAjax", Args(1))["result"]["dataresc"], "2025-02-28");

  // The open screen's instance answers the same.
  const json aberto = Operar("module.open", {{"action", kAcao}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  const json r = Operar("call", {{"instance", aberto["result"]["instance"]},
                                 {"method", "ConfigurarLabelDataCloudAjax"},
                                 {"args", Args(1)}});
  EXPECT_EQ(r["result"], "Demitido em 28/02/2025") << r.dump();
}

TEST_F(ApiRescisaoWebTest, UsuarioSemODireitoDaRescisaoRecusado) {
  NegarDireitoRescisao();
  for (const char* metodo : kMetodos) {
    const json r = Chamar(metodo, Args(1));
    EXPECT_EQ(r["state"], "error") << metodo;
    EXPECT_EQ(r["status"], 403) << metodo;
    EXPECT_EQ(r["error"], "Sem permissão: Rescisão Normal/Complementar") << metodo;
  }
}

}  // namespace
}  // namespace nApiRescisaoWeb_U_test
}  // namespace host
