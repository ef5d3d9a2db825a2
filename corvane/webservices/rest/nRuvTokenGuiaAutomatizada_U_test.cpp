#include "nRuvTokenGuiaAutomatizada_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/webservices/rest/nRuvRestRequestIntegracaoApiGuiaAutom_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"

namespace corvane {
namespace nRuvTokenGuiaAutomatizada_U_test {

using namespace corvane::teste;
using fw::teste::TnRespostaTeste;
using std::chrono::seconds;
namespace {

using Relogio = std::chrono::system_clock::time_point;

std::string RespostaToken(const std::string& token, const std::string& expira) {
  return "{\"sucesso\":true,\"dados\":{\"acessToken\":\"" + token + "\",\"expiresIn\":\"" + expira +
         "\"},\"mensagens\":[]}";
}

Relogio Instante(const char* texto) { return TnDataHoraJson::Ler(texto)->Instante(); }

TEST(TnRuvSingletonTokenGuiaAutomatizada, TheTokenRequestGoesToOneSlashAddressWithTheInstallationsIdentity) {
  struct Caso {
    const char* nome;
    bool homologacao;
    std::string base;         // below the server's address
    const char* caminhoToken;
  };
  for (const auto& c : std::vector<Caso>{{"base", false, "/api/v1/", "/api/v1/Autenticacao/get-token"},
                                         {"homologação", true, "//hml//api/v1//", "/hml/api/v1/Autenticacao/get-token"}}) {
    SCOPED_TRACE(c.nome);
    TnServicosRestTeste t("guia_endereco");
    if (c.homologacao) {
      t.a.variaveis.Definir(kConfigApiGuiasHomologacao, "1");
      t.a.variaveis.Definir(kConfigApiGuiasUrlHomologacao, t.a.servidor.Endereco(c.base));
      t.a.variaveis.Remover(kConfigApiGuiasUrl);
    }
    t.a.servidor.Enfileirar({200, RespostaToken("tk-guia-1", "2999-01-01T00:00:00"), "application/json"});
    auto holder = TnRuvSingletonTokenGuiaAutomatizada::GetInstance();
    EXPECT_TRUE(fw::UtilitarioRegistrado(holder.get()));
    EXPECT_NO_THROW(holder->GetToken());
    EXPECT_EQ(holder->TokenGuardado().Decifrar(), "tk-guia-1");
    auto pedidos = t.a.servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].metodo, "POST");
    EXPECT_EQ(pedidos[0].caminho, c.caminhoToken);
    EXPECT_EQ(pedidos[0].corpo, "{\"inscricaoFederal\":\"12.345.678/0001-99\",\"tavirelId\":\"777\"}");
    EXPECT_EQ(pedidos[0].cabecalhos.at("x-api-key"), TnServicosRestTeste::kChaveGuias);
    EXPECT_EQ(pedidos[0].cabecalhos.count("authorization"), 0u);
    // The client's addresses keep the stored slashes.
    t.a.servidor.Enfileirar({200, "{\"sucesso\":true}", "application/json"});
    TnRuvRestRequestIntegracaoApiGuiaAutom cliente;
    EXPECT_EQ(cliente.Post("Guia/buscar-guia", "{}"), "{\"sucesso\":true,\"status\":200}");
    pedidos = t.a.servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[1].caminho, c.base + "Guia/buscar-guia");
    EXPECT_EQ(pedidos[1].cabecalhos.at("authorization"), "Bearer tk-guia-1");
    EXPECT_EQ(pedidos[1].cabecalhos.count("x-api-key"), 0u);
    t.EsperarSemSegredos({"tk-guia-1", TnServicosRestTeste::kChaveGuias});
    EXPECT_EQ(holder->TokenGuardado().Guardado().find("tk-guia-1"), std::string::npos);
    EXPECT_FALSE(holder->TokenGuardado().Vazio());
    EXPECT_EQ(cliente.TokenGuardado().Guardado().find("tk-guia-1"), std::string::npos);
    ASSERT_TRUE(holder->UltimaResposta());
    EXPECT_TRUE(holder->UltimaResposta()->Dados().acessToken.empty());
  }
}

TEST(TnRuvSingletonTokenGuiaAutomatizada, TheCachedTokenServesUntilItsExpiryInstant) {
  struct Caso {
    const char* nome;
    std::string expira;
    Relogio fim;  // the expiry as an instant
  };
  // The machine's local time three hours behind UTC: a text without a zone is local time.
  TnAmbienteVariaveisTeste fuso;
  fuso.Definir("TZ", "BRT3");
  ::tzset();
  const std::vector<Caso> casos = {
      {"hora local", "2026-12-29T10:00:00", Instante("2026-12-29T13:00:00Z")},
      {"UTC", "2026-12-29T10:00:00Z", Instante("2026-12-29T10:00:00Z")},
      {"com fuso", "2026-12-29T10:00:00-03:00", Instante("2026-12-29T13:00:00Z")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnServicosRestTeste t("guia_cache");
    auto contador = std::make_shared<int>(0);
    t.a.servidor.Responder([contador](const auto&) {
      const int n = ++*contador;
      return TnRespostaTeste{200, RespostaToken("tk-" + std::to_string(n), "2026-12-29T10:00:00-03:00"),
                             "application/json"};
    });
    t.a.servidor.Enfileirar({200, RespostaToken("tk-0", c.expira), "application/json"});
    t.agora = c.fim - seconds(1);
    auto holder = TnRuvSingletonTokenGuiaAutomatizada::GetInstance();
    EXPECT_EQ(holder->GetToken().Decifrar(), "tk-0");
    EXPECT_EQ(holder->Expiracao(), c.fim);
    EXPECT_EQ(holder->GetToken().Decifrar(), "tk-0");
    EXPECT_EQ(t.a.servidor.Pedidos().size(), 1u) << "a cached token sends nothing";
    t.agora = c.fim;
    EXPECT_EQ(holder->GetToken().Decifrar(), "tk-1");
    EXPECT_EQ(t.a.servidor.Pedidos().size(), 2u) << "at the expiry instant a new request goes out";
    TnRuvSingletonTokenGuiaAutomatizada::Release();
    t.agora = c.fim - seconds(3600);
    EXPECT_EQ(TnRuvSingletonTokenGuiaAutomatizada::GetInstance()->GetToken().Decifrar(), "tk-2");
    EXPECT_EQ(t.a.servidor.Pedidos().size(), 3u) << "a released holder asks again";
  }
}

TEST(TnRuvSingletonTokenGuiaAutomatizada, AFailedRefreshRaisesItsMessageAndKeepsThePreviousToken) {
  struct Caso {
    const char* nome;
    std::vector<TnRespostaTeste> respostas;
    std::string mensagem;
    size_t pedidos;
  };
  const std::vector<Caso> casos = {
      {"sem dados",
       {{200, "{\"sucesso\":false,\"dados\":null,\"mensagens\":[\"negado\",\"de novo\"]}", "application/json"}},
       "Problemas ao obter o Token!\r\nnegado\r\nde novo", 1},
      {"resposta vazia", {{200, "", "application/json"}}, "Problemas ao obter o Token!\r\n", 1},
      {"texto que não é JSON", {{200, "ok", "text/plain"}, {200, "ok", "text/plain"}},
       "Problemas de conexão ao obter o Token: A resposta do serviço não é um objeto JSON., tente novamente mais tarde!",
       2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnServicosRestTeste t("guia_falha");
    t.a.servidor.Enfileirar({200, RespostaToken("tk-velho", "2026-12-29T10:00:00Z"), "application/json"});
    for (const auto& r : c.respostas) t.a.servidor.Enfileirar(r);
    t.agora = Instante("2026-12-29T09:00:00Z");
    auto holder = TnRuvSingletonTokenGuiaAutomatizada::GetInstance();
    holder->GetToken();
    t.agora = Instante("2026-12-29T11:00:00Z");
    EXPECT_EQ(Mensagem([&] { holder->GetToken(); }), c.mensagem);
    EXPECT_EQ(t.a.servidor.Pedidos().size(), 1 + c.pedidos);
    EXPECT_EQ(holder->TokenGuardado().Decifrar(), "tk-velho");
    EXPECT_EQ(holder->Expiracao(), Instante("2026-12-29T10:00:00Z"));
  }
}

TEST(TnRuvSingletonTokenGuiaAutomatizada, WithoutItsSettingsNothingIsSent) {
  struct Caso {
    const char* nome;
    std::function<void(TnAmbienteVariaveisTeste&)> preparar;
    std::string mensagem;
  };
  const std::string prefixo = "Problemas de conexão ao obter o Token: ";
  const std::string sufixo = ", tente novamente mais tarde!";
  const std::vector<Caso> casos = {
      {"sem endereço", [](auto& v) { v.Remover(kConfigApiGuiasUrl); },
       prefixo + "Endereço do serviço de guias automatizadas não configurado (TAVIREL_API_GUIAS_URL)." + sufixo},
      {"homologação em branco",
       [](auto& v) {
         v.Definir(kConfigApiGuiasHomologacao, "1");
         v.Definir(kConfigApiGuiasUrlHomologacao, "   ");
       },
       prefixo + kMsgUrlApiNaoEncontrada + sufixo},
      {"sem inscrição", [](auto& v) { v.Remover(kConfigInscricaoCliente); },
       prefixo + "Inscrição federal da instalação não configurada (TAVIREL_INSCRICAO_CLIENTE)." + sufixo},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnServicosRestTeste t("guia_config");
    c.preparar(t.a.variaveis);
    EXPECT_EQ(Mensagem([] { TnRuvSingletonTokenGuiaAutomatizada::GetInstance()->GetToken(); }), c.mensagem);
    EXPECT_EQ(Mensagem([] { TnRuvRestRequestIntegracaoApiGuiaAutom cliente; }), c.mensagem);
    EXPECT_TRUE(t.a.servidor.Pedidos().empty());
  }
}

TEST(TnRuvSingletonTokenGuiaAutomatizada, AKeyKeptEncipheredInTheVaultIsSentInClear) {
  TnServicosRestTeste t("guia_cofre");
  t.a.variaveis.Definir(kConfigApiGuiasChave,
                        bookkeeping::TnCofreLocal::Cifrar(TnServicosRestTeste::kChaveGuias, kConfigApiGuiasChave));
  t.a.servidor.Enfileirar({200, RespostaToken("tk-c", "2999-01-01T00:00:00"), "application/json"});
  TnRuvSingletonTokenGuiaAutomatizada::GetInstance()->GetToken();
  ASSERT_EQ(t.a.servidor.Pedidos().size(), 1u);
  EXPECT_EQ(t.a.servidor.Pedidos()[0].cabecalhos.at("x-api-key"), TnServicosRestTeste::kChaveGuias);
}

TEST(TnRuvSingletonTokenGuiaAutomatizada, MensagensJoinsTheMessagesSkippingALeadingBlank) {
  struct Caso {
    const char* mensagens;
    const char* esperado;
  };
  for (const auto& c : std::vector<Caso>{{"[\"\", \" \", \"a\", \"b\"]", "a\r\nb"},
                                         {"[\"a\", \"\", \"b\"]", "a\r\n\r\nb"},
                                         {"[]", ""},
                                         {"null", ""}}) {
    SCOPED_TRACE(c.mensagens);
    const std::string texto = std::string("{\"sucesso\":true,\"mensagens\":") + c.mensagens + "}";
    EXPECT_EQ(MapearJson<TResponseToken>(texto).Mensagens(), c.esperado);
  }
  EXPECT_EQ(MapearJson<TResponseToken>("{}").Mensagens(), "");
}

}  // namespace
}  // namespace nRuvTokenGuiaAutomatizada_U_test
}  // namespace corvane
