#include "nRuvRestRequestIntegracaoApiAutomatizacoes_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"

namespace corvane {
namespace nRuvRestRequestIntegracaoApiAutomatizacoes_U_test {

using namespace corvane::teste;
using fw::teste::TnPedidoRecebidoTeste;
using fw::teste::TnRespostaTeste;
namespace {

// A request that writes a fixed body.
class TnGuiaTeste : public IGuiaAutomatizada {
 public:
  explicit TnGuiaTeste(std::string json) : json_(std::move(json)) {}
  IGuiaAutomatizada& FromDataSet(fw::TnClientDataSet&, bool) override { return *this; }
  std::string ToJson() const override { return json_; }

 private:
  std::string json_;
};

// The token resources answer; any other request gets `resposta`.
void ServicoComResposta(TnServicosRestTeste& t, TnRespostaTeste resposta) {
  t.a.servidor.Responder([resposta](const TnPedidoRecebidoTeste& p) {
    if (p.caminho == "/api/v1/cliente")
      return TnRespostaTeste{200, "{\"sucesso\":true,\"dados\":{\"chaveSecreta\":\"sk\"},\"mensagens\":[]}",
                             "application/json"};
    if (p.caminho == "/api/v1/Autenticacao/token")
      return TnRespostaTeste{
          200, "{\"sucesso\":true,\"dados\":{\"bearerToken\":\"tk-fila\",\"expiresIn\":\"2200-01-01T00:00:00Z\"},"
               "\"mensagens\":[]}",
          "application/json"};
    return resposta;
  });
}

TEST(TnRuvRestRequestIntegracaoApiAutomatizacoes, GetPostAndPutSendTheirMethodWithTheBodyAndTheBearerToken) {
  struct Caso {
    const char* nome;
    std::function<std::string(TnRuvRestRequestIntegracaoApiAutomatizacoes&)> chamar;
    const char* metodo;
  };
  const std::vector<Caso> casos = {
      {"Get", [](auto& c) { return c.Get("fila/buscar-status", "{\"filaId\":7}"); }, "POST"},
      {"Post", [](auto& c) { return c.Post("fila/buscar-status", "{\"filaId\":7}"); }, "POST"},
      {"Put", [](auto& c) { return c.Put("fila/buscar-status", "{\"filaId\":7}"); }, "PUT"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnServicosRestTeste t("auto_cliente");
    ServicoComResposta(t, {200, "{\"sucesso\":true}", "application/json"});
    TnRuvRestRequestIntegracaoApiAutomatizacoes cliente;
    EXPECT_EQ(c.chamar(cliente), "{\"sucesso\":true,\"status\":200}");
    const auto pedidos = t.a.servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 3u);
    EXPECT_EQ(pedidos[2].metodo, c.metodo);
    EXPECT_EQ(pedidos[2].caminho, "/api/v1/fila/buscar-status");
    EXPECT_EQ(pedidos[2].corpo, "{\"filaId\":7}");
    EXPECT_EQ(pedidos[2].cabecalhos.at("authorization"), "Bearer tk-fila");
    EXPECT_EQ(pedidos[2].cabecalhos.count("x-api-key"), 0u);
    t.EsperarSemSegredos({"tk-fila"});
    EXPECT_EQ(cliente.TokenGuardado().Guardado().find("tk-fila"), std::string::npos);
  }
}

TEST(TnRuvRestRequestIntegracaoApiAutomatizacoes, QueueRepliesWithTheWordSucessoAreMappedForTheCallerToTest) {
  TnServicosRestTeste t("auto_fila");
  ServicoComResposta(t, {200, "{\"Sucesso\": false, \"dados\": null, \"mensagens\": [\"x\"]}", "application/json"});
  TnRuvRestRequestIntegracaoApiAutomatizacoes cliente;
  const TnGuiaTeste guia("{\"requisicaoId\":3}");
  const TResponseAPIAutoBuscarStatus status = cliente.FilaBuscarStatus(guia);
  EXPECT_FALSE(status.Sucesso());
  EXPECT_FALSE(status.TemDados());
  EXPECT_EQ(status.Mensagens(), "x");
  const auto pedidos = t.a.servidor.Pedidos();
  EXPECT_EQ(pedidos.back().caminho, "/api/v1/fila/buscar-status");
  EXPECT_EQ(pedidos.back().corpo, "{\"requisicaoId\":3}");
}

TEST(TnRuvRestRequestIntegracaoApiAutomatizacoes, TheQueueModelsReadTheirMembersInAnyLetterCase) {
  TnServicosRestTeste t("auto_modelos");
  ServicoComResposta(t, {200,
                         "{\"sucesso\":true,\"dados\":{\"RequisicaoId\":41,\"fila\":[{\"id\":5},{\"ID\":6}],"
                         "\"extra\":1},\"mensagens\":[]}",
                         "application/json"});
  TnRuvRestRequestIntegracaoApiAutomatizacoes cliente;
  const TResponseAPIAutomatizacoes r = cliente.FilaInserir(TnGuiaTeste("{}"));
  EXPECT_TRUE(r.Sucesso());
  EXPECT_EQ(r.Dados().requisicaoid, 41);
  ASSERT_EQ(r.Dados().fila.size(), 2u);
  EXPECT_EQ(r.Dados().fila[1].id, 6);
  EXPECT_EQ(t.a.servidor.Pedidos().back().caminho, "/api/v1/fila/inserir");
  const nlohmann::json dados = cliente.DadosBuscarDados(TnGuiaTeste("{}"));
  EXPECT_EQ(dados["dados"]["RequisicaoId"], 41);
  EXPECT_EQ(dados["status"], 200);
  EXPECT_EQ(t.a.servidor.Pedidos().back().caminho, "/api/v1/dados/buscar-dados");
}

TEST(TnRuvRestRequestIntegracaoApiAutomatizacoes, AReplyWithoutTheWordRaisesErroDaApi) {
  struct Caso {
    const char* nome;
    TnRespostaTeste resposta;
    std::string esperadoInicio;
  };
  const std::vector<Caso> casos = {
      {"texto", {200, "fila indisponível", "text/plain"}, "Erro da API: fila indisponível"},
      {"erro do serviço", {500, "<html>falhou</html>", "text/html"}, "Erro da API: HTTP 500"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnServicosRestTeste t("auto_erro");
    ServicoComResposta(t, c.resposta);
    TnRuvRestRequestIntegracaoApiAutomatizacoes cliente;
    try {
      cliente.FilaInserir(TnGuiaTeste("{}"));
      ADD_FAILURE() << "sem falha";
    } catch (const EnServicoRest& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.esperadoInicio, 0), 0u) << e.what();
    }
  }
}

TEST(TnRuvRestRequestIntegracaoApiAutomatizacoes, TheFGTSDigitalStatusAndTheAdditionalDataMapByName) {
  const auto status = MapearJson<TResponseStatusFGTSDigital>(
      "{\"sucesso\":true,\"dados\":[{\"id\":9,\"etapa\":\"E\",\"status\":2,\"dadosAdicionais\":\"{}\","
      "\"documentos\":[{\"tipoDocumento\":1,\"valor\":10.5,\"documentoIdKiv\":\"d1\"}]}],\"mensagens\":[]}");
  ASSERT_EQ(status.Dados().size(), 1u);
  EXPECT_EQ(status.Dados()[0].status, 2);
  EXPECT_EQ(status.Dados()[0].dadosAdicionais, "{}");
  ASSERT_EQ(status.Dados()[0].documentos.size(), 1u);
  EXPECT_DOUBLE_EQ(status.Dados()[0].documentos[0].valor, 10.5);
  const auto adicionais = MapearJson<TDadosAdicionais>(
      "{\"fichaFinanceira\":{\"resumoCalculo\":{\"saldoFgtsRescisorio\":100.25},\"dataDesligamento\":\"2025-01-31\","
      "\"fichasRemuneracao\":[{\"competencia\":\"01/2025\",\"fgtsAtualizado\":3}]}}");
  EXPECT_DOUBLE_EQ(adicionais.fichaFinanceira.resumoCalculo.saldoFgtsRescisorio, 100.25);
  EXPECT_EQ(adicionais.fichaFinanceira.fichasRemuneracao.at(0).competencia, "01/2025");
  const auto download = MapearJson<TDadosAdicionaisDownload>(
      "{\"tipoDocumentoKiv\":4,\"dataVencimento\":\"2025-02-20T00:00:00-03:00\",\"valor\":1.5}");
  EXPECT_EQ(download.tipoDocumentoKiv, 4);
  ASSERT_FALSE(download.dataVencimento.Vazia());
  EXPECT_EQ(download.dataVencimento.zonaMinutos, -180);
  EXPECT_EQ(download.dataVencimento.valor->ParaTextoISO(), "2025-02-20T00:00:00");
  EXPECT_THROW(MapearJson<TResponseAPIAutomatizacoesDownload>("[1]"), EnMapeamentoJson);
}

}  // namespace
}  // namespace nRuvRestRequestIntegracaoApiAutomatizacoes_U_test
}  // namespace corvane
