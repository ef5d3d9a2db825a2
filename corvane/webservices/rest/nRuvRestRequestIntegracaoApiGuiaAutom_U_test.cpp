#include "nRuvRestRequestIntegracaoApiGuiaAutom_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "corvane/webservices/rest/nRuvTokenGuiaAutomatizada_U.h"

namespace corvane {
namespace nRuvRestRequestIntegracaoApiGuiaAutom_U_test {

using namespace corvane::teste;
using fw::teste::TnRespostaTeste;
namespace {

constexpr const char* kTokenValido =
    "{\"sucesso\":true,\"dados\":{\"acessToken\":\"tk-cliente\",\"expiresIn\":\"2999-01-01T00:00:00\"},"
    "\"mensagens\":[]}";

TEST(TnRuvRestRequestIntegracaoApiGuiaAutom, EachCallSendsItsMethodBodyAndTokenAndReturnsTheReplyAsGiven) {
  struct Caso {
    const char* nome;
    std::function<std::string(TnRuvRestRequestIntegracaoApiGuiaAutom&)> chamar;
    const char* metodo;
    TnRespostaTeste resposta;
    std::string esperado;
  };
  const std::vector<Caso> casos = {
      {"GET", [](auto& c) { return c.Get("Transmissao/pegar-status-em-lote", "{\"ids\":[1,2]}"); }, "GET",
       {200, "{\"sucesso\":true,\"dados\":[]}", "application/json"}, "{\"sucesso\":true,\"dados\":[]}"},
      {"POST", [](auto& c) { return c.Post("Transmissao/enviar-fila", "{\"a\":1}"); }, "POST",
       {200, "{\"sucesso\":true}", "application/json"}, "{\"sucesso\":true,\"status\":200}"},
      {"PUT", [](auto& c) { return c.Put("Transmissao/enviar-fila", "{\"a\":1}"); }, "PUT",
       {200, "", "application/json"}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnServicosRestTeste t("cliente_guia");
    t.a.servidor.Enfileirar({200, kTokenValido, "application/json"});
    t.a.servidor.Enfileirar(c.resposta);
    TnRuvRestRequestIntegracaoApiGuiaAutom cliente;
    EXPECT_EQ(c.chamar(cliente), c.esperado);
    const auto pedidos = t.a.servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[1].metodo, c.metodo);
    EXPECT_EQ(pedidos[1].cabecalhos.at("authorization"), "Bearer tk-cliente");
    EXPECT_EQ(pedidos[1].cabecalhos.at("content-type").rfind("application/json", 0), 0u);
    t.EsperarSemSegredos({"tk-cliente"});
  }
}

TEST(TnRuvRestRequestIntegracaoApiGuiaAutom, AnAddressFailureRaisesTheMessageAloneAndSendsNothing) {
  TnServicosRestTeste t("cliente_guia_endereco");
  t.a.servidor.Enfileirar({200, kTokenValido, "application/json"});
  TnRuvRestRequestIntegracaoApiGuiaAutom cliente;  // the token taken while the address was there
  t.a.variaveis.Definir(kConfigApiGuiasHomologacao, "sim");
  t.a.variaveis.Definir(kConfigApiGuiasUrlHomologacao, "  ");
  try {
    cliente.Post("Guia/buscar-guia", "{}");
    ADD_FAILURE() << "sem falha";
  } catch (const EnServicoRest& e) {
    EXPECT_EQ(std::string(e.what()), kMsgUrlApiNaoEncontrada);
  }
  EXPECT_EQ(t.a.servidor.Pedidos().size(), 1u);
}

TEST(TnRuvRestRequestIntegracaoApiGuiaAutom, AFailingServiceGivesTheExecutorsFinalResult) {
  TnServicosRestTeste t("cliente_guia_falha");
  t.a.servidor.Enfileirar({200, kTokenValido, "application/json"});
  t.a.servidor.Responder([](const auto&) {
    return TnRespostaTeste{503, "{\"sucesso\":false,\"mensagens\":[\"fora\"]}", "application/json"};
  });
  TnRuvRestRequestIntegracaoApiGuiaAutom cliente;
  EXPECT_EQ(cliente.Post("Guia/buscar-guia", "{}"), "{\"sucesso\":false,\"mensagens\":[\"fora\"],\"status\":503}");
  EXPECT_EQ(t.a.servidor.Pedidos().size(), 4u);
  EXPECT_EQ(t.a.esperas, 3);
}

}  // namespace
}  // namespace nRuvRestRequestIntegracaoApiGuiaAutom_U_test
}  // namespace corvane
