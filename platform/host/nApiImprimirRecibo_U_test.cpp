// The receipts' "Imprimir / PDF" through the web API on the demo database,
// as the web client makes it: the vacation receipt's and the termination's
// button asks for its document's screen with the row's company, contract
// (and receipt); the screen opens with no period, whatever period is
// selected, and prints the row's receipt once the values are typed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "nApiDemoHostTeste_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"

namespace host {
namespace nApiImprimirRecibo_U_test {

namespace {

using json = nlohmann::json;
using ::testing::HasSubstr;

// March 2025 selected: neither Ana's vacation (paid in June) nor Daniel's
// termination (February) falls in it.
class ApiImprimirReciboTest : public teste::TnProcessoWebDemo {
 protected:
  void SetUp() override {
    TnProcessoWebDemo::SetUp();
    Operar("selection", {{"company", 1}, {"period", 1}, {"competFrom", "01/2025"}, {"competTo", "12/2025"}});
  }
  // Moves the screen to the row whose fields show these texts.
  void IrPara(const std::string& instancia, const json& textos) {
    for (int linha = 1; linha <= 200; ++linha) {
      const json r = Operar("module.goto", {{"instance", instancia}, {"recNo", linha}});
      ASSERT_EQ(r["state"], "done") << "linha não encontrada: " << textos.dump() << " " << r.dump();
      bool todos = true;
      for (const auto& [campo, texto] : textos.items())
        todos = todos && r["result"]["values"][campo]["text"] == texto;
      if (todos) return;
    }
    FAIL() << textos.dump();
  }
};

struct TnCasoImprimir {
  const char* tela;
  json linha;
  const char* acao;
  const char* processo;
  json parametros;
  const char* nome;
};

TEST_F(ApiImprimirReciboTest, BotaoAbreODocumentoSemPeriodoEImprimeORecibo) {
  const TnCasoImprimir casos[] = {
      {"actTnRuvDMReciboFerias",
       {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIALFERIAS", "01/07/2025"}},
       "actImprimirReciboFerias",
       "actTnRuvRRReciboFerias",
       {{"pCodigoEmpresa", "1"}, {"pContratos", "1"}, {"pDataInicialFerias", "01/07/2025"}, {"pSeqReciboFerias", "1"}},
       "Ana Souza"},
      {"actTnRuvDMRescisao",
       {{"CODIGOFUNCCONTR", "51"}},
       "actImprimirTermoRescisao",
       "actTnRuvRRTermoRescisao",
       {{"pCodigoEmpresa", "1"}, {"pContratos", "51"}},
       "Daniel Rocha"},
  };
  for (const TnCasoImprimir& c : casos) {
    SCOPED_TRACE(c.tela);
    instancia_.clear();
    const json tela = Operar("module.open", {{"action", c.tela}});
    ASSERT_EQ(tela["state"], "done") << tela.dump();
    const std::string id = tela["result"]["instance"];
    IrPara(id, c.linha);
    const json acao = Operar("module.action", {{"instance", id}, {"action", c.acao}});
    ASSERT_EQ(acao["state"], "done") << acao.dump();
    const json pedido = acao["result"]["openProcess"];
    EXPECT_EQ(pedido["action"], c.processo) << pedido.dump();
    EXPECT_EQ(pedido["caption"].is_string(), true);
    EXPECT_EQ(pedido["params"], c.parametros);
    Operar("module.close", {{"instance", id}});

    // The document's screen, as the client opens it: no period by default.
    const json aberto = Operar("process.open", {{"action", pedido["action"]}});
    ASSERT_EQ(aberto["state"], "done") << aberto.dump();
    EXPECT_EQ(aberto["result"]["document"], true);
    EXPECT_EQ(Item(aberto["result"]["params"], "pCodigoPerCalculo")["value"], "");
    instancia_ = aberto["result"]["instance"];
    for (const auto& [alias, texto] : c.parametros.items()) {
      const json r = Digitar(alias.c_str(), texto.get<std::string>().c_str());
      ASSERT_EQ(r["state"], "done") << r.dump();
      EXPECT_EQ(Item(r["result"]["params"], "pCodigoPerCalculo")["value"], "");
    }
    const json r = Operar("process.run", {{"params", {{"pFormato", "html"}}}});
    ASSERT_EQ(r["state"], "done") << r.dump();
    ASSERT_EQ(r["result"]["files"].size(), 1u) << r.dump();
    fw::TnArquivoOferecido documento;
    ASSERT_TRUE(fw::ArquivosOferecidos(*contexto_).Buscar(r["result"]["files"][0]["id"].get<std::string>(), documento));
    EXPECT_THAT(documento.conteudo, HasSubstr(c.nome));
    Operar("module.close", {});
  }
}

}  // namespace
}  // namespace nApiImprimirRecibo_U_test
}  // namespace host
