#include "nRuvTokenAPIFAP_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "corvane/webservices/fap/nRuvFAPTeste_U.h"
#include "corvane/webservices/fap/nRuvRestRequestAPIFAP_U.h"

namespace corvane {
namespace nRuvTokenAPIFAP_U_test {

using namespace corvane::teste;
using fw::teste::TnRespostaTeste;
namespace {

std::string RespostaToken(const std::string& token, const std::string& expira) {
  return R"({"sucesso":true,"dados":{"acessToken":")" + token + R"(","expiresIn":")" + expira +
         R"("},"mensagens":[],"status":200})";
}

// A user context of its own with the FAP service on the loopback server.
struct TnContextoFAPTeste {
  explicit TnContextoFAPTeste(const std::string& nome) : s(nome) {}
  fw::TnContextoHost contexto;
  fw::TnEscopoContexto escopo{contexto};
  TnServicoFAPTeste s;
};

std::chrono::system_clock::time_point Instante(const char* texto) { return TnDataHoraJson::Ler(texto)->Instante(); }

TEST(TnRuvSingletonTokenFAP, EveryRequestCarriesTheKeyAndTheClientAlsoTheToken) {
  TnContextoFAPTeste t("fap_chave");
  t.s.a.servidor.Enfileirar(JsonFAP(RespostaToken("tk-1", "2999-01-01T00:00:00Z")));
  t.s.a.servidor.Enfileirar(JsonFAP(R"({"sucesso":true})"));
  t.s.a.servidor.Enfileirar(JsonFAP(R"({"sucesso":true})"));
  TnRuvRestRequestAPIFAP cliente;
  EXPECT_EQ(cliente.Get("/api/v1/Fila", R"({"filaId":7})"), R"({"sucesso":true})");
  cliente.Post("/api/v1/Fila", "{}");
  const auto pedidos = t.s.a.servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  EXPECT_EQ(pedidos[0].metodo, "POST");
  EXPECT_EQ(pedidos[0].caminho, "/api/v1/Autenticacao/token");
  EXPECT_EQ(pedidos[0].corpo, R"({"tavirelId":"777"})");
  EXPECT_EQ(pedidos[0].cabecalhos.count("authorization"), 0u);
  EXPECT_EQ(pedidos[1].metodo, "GET");
  // The loopback server does not read a GET's body: its length shows it went.
  EXPECT_EQ(pedidos[1].cabecalhos.at("content-length"), "12") << "a GET's parameters travel as its body";
  EXPECT_EQ(pedidos[2].metodo, "POST");
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p.caminho);
    EXPECT_EQ(p.cabecalhos.at("x-api-key"), TnServicoFAPTeste::kChave);
  }
  EXPECT_EQ(pedidos[1].cabecalhos.at("authorization"), "Bearer tk-1");
  for (const std::string segredo : {"tk-1", TnServicoFAPTeste::kChave})
    EXPECT_EQ(t.s.a.log.str().find(segredo), std::string::npos) << segredo;
  EXPECT_EQ(TnRuvSingletonTokenFAP::GetInstance()->TokenGuardado().Guardado().find("tk-1"), std::string::npos);
}

TEST(TnRuvSingletonTokenFAP, ACachedTokenServesUntilItsExpiryInstant) {
  TnContextoFAPTeste t("fap_cache");
  auto n = std::make_shared<int>(0);
  t.s.a.servidor.Responder([n](const auto&) {
    return JsonFAP(RespostaToken("tk-" + std::to_string(++*n), "2026-12-29T10:00:00-03:00"));
  });
  const auto fim = Instante("2026-12-29T13:00:00Z");
  t.s.agora = fim - std::chrono::seconds(1);
  auto holder = TnRuvSingletonTokenFAP::GetInstance();
  EXPECT_EQ(holder->GetToken().Decifrar(), "tk-1");
  EXPECT_EQ(holder->Expiracao(), fim);
  EXPECT_EQ(holder->GetToken().Decifrar(), "tk-1");
  EXPECT_EQ(t.s.a.servidor.Pedidos().size(), 1u) << "a token still in force sends nothing";
  t.s.agora = fim;
  EXPECT_EQ(holder->GetToken().Decifrar(), "tk-2");
  EXPECT_EQ(t.s.a.servidor.Pedidos().size(), 2u) << "at the expiry instant a new one is asked";
}

TEST(TnRuvSingletonTokenFAP, ARefusedOrUnreadableTokenFailsAndKeepsThePreviousOne) {
  struct Caso {
    const char* nome;
    std::vector<TnRespostaTeste> respostas;
    std::string mensagem;
  };
  const std::vector<Caso> casos = {
      {"recusado", {JsonFAP(R"({"sucesso":false,"mensagens":["x"],"status":401})")}, "Problemas ao obter o Token!\r\nx"},
      {"mensagens com branco", {JsonFAP(R"({"sucesso":false,"mensagens":["","a","b"]})")},
       "Problemas ao obter o Token!\r\na\r\nb"},
      {"não é JSON, duas vezes",
       {{200, "ok", "text/plain"}, {200, "ok", "text/plain"}},
       "Problemas ao obter o Token!\r\nProblemas de conexão ao obter o Token!\r\nA resposta do serviço não é um objeto JSON."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnContextoFAPTeste t("fap_falha");
    t.s.a.servidor.Enfileirar(JsonFAP(RespostaToken("tk-velho", "2026-12-29T10:00:00Z")));
    for (const auto& r : c.respostas) t.s.a.servidor.Enfileirar(r);
    t.s.agora = Instante("2026-12-29T09:00:00Z");
    auto holder = TnRuvSingletonTokenFAP::GetInstance();
    holder->GetToken();
    t.s.agora = Instante("2026-12-29T11:00:00Z");
    EXPECT_EQ(Mensagem([&] { holder->GetToken(); }), c.mensagem);
    EXPECT_EQ(holder->TokenGuardado().Decifrar(), "tk-velho");
    EXPECT_EQ(t.s.a.servidor.Pedidos().size(), 1 + c.respostas.size());
  }
  // The refused reply is mapped as it comes: no error, no data.
  TnContextoFAPTeste t("fap_mapa");
  t.s.a.servidor.Enfileirar(JsonFAP(R"({"sucesso":false,"mensagens":["x"],"status":401})"));
  TnRuvRestTokenAPIFAP pedido;
  const TnRuvResponseTokenFAP r = pedido.GetTokenAPI();
  EXPECT_FALSE(r.Sucesso());
  EXPECT_FALSE(r.TemDados());
}

TEST(TnRuvSingletonTokenFAP, WithoutItsAddressNothingIsSent) {
  struct Caso {
    const char* nome;
    std::function<void(TnAmbienteVariaveisTeste&)> preparar;
    std::string falha;
  };
  const std::vector<Caso> casos = {
      {"sem endereço", [](auto& v) { v.Remover(kConfigApiFapUrl); },
       "Endereço do serviço do FAP não configurado (TAVIREL_API_FAP_URL)."},
      {"homologação em branco",
       [](auto& v) {
         v.Definir(kConfigApiFapHomologacao, "1");
         v.Definir(kConfigApiFapUrlHomologacao, "  ");
       },
       kMsgUrlApiNaoEncontrada},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnContextoFAPTeste t("fap_config");
    c.preparar(t.s.a.variaveis);
    EXPECT_EQ(Mensagem([] { TnRuvRestRequestAPIFAP cliente; }),
              "Problemas ao obter o Token!\r\nProblemas de conexão ao obter o Token!\r\n" + c.falha);
    EXPECT_TRUE(t.s.a.servidor.Pedidos().empty());
  }
}

TEST(TnRuvSingletonTokenFAP, TheHomologationAddressReplacesTheBase) {
  TnContextoFAPTeste t("fap_homologacao");
  t.s.a.variaveis.Definir(kConfigApiFapHomologacao, "sim");
  t.s.a.variaveis.Definir(kConfigApiFapUrlHomologacao, t.s.a.servidor.Endereco("/hml"));
  t.s.a.variaveis.Remover(kConfigApiFapUrl);
  t.s.a.servidor.Enfileirar(JsonFAP(RespostaToken("tk-h", "2999-01-01T00:00:00Z")));
  t.s.a.servidor.Enfileirar(JsonFAP(R"({"sucesso":true})"));
  TnRuvRestRequestAPIFAP cliente;
  cliente.Get("/api/v1/AnoLiberado", "");
  const auto pedidos = t.s.a.servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].caminho, "/hml/api/v1/Autenticacao/token");
  EXPECT_EQ(pedidos[1].caminho, "/hml/api/v1/AnoLiberado");
}

}  // namespace
}  // namespace nRuvTokenAPIFAP_U_test
}  // namespace corvane
