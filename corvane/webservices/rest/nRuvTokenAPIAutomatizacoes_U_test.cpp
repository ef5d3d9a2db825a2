#include "nRuvTokenAPIAutomatizacoes_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corvane/webservices/rest/nRuvConfigAPIAutomatizacoes_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"

namespace corvane {
namespace nRuvTokenAPIAutomatizacoes_U_test {

using namespace corvane::teste;
using fw::teste::TnPedidoRecebidoTeste;
using fw::teste::TnRespostaTeste;
namespace {

constexpr const char* kRegistroOk = "{\"sucesso\":true,\"dados\":{\"chaveSecreta\":\"sk-segredo-9\"},\"mensagens\":[]}";

std::string TokenOk(const std::string& token, const std::string& expira = "2200-01-01T00:00:00Z") {
  return "{\"sucesso\":true,\"dados\":{\"bearerToken\":\"" + token + "\",\"expiresIn\":\"" + expira +
         "\"},\"mensagens\":[]}";
}

// Answers by resource: the registration and the token from their own lists
// (the last answer repeats), anything else 404.
struct TnServicoAutomacoesTeste {
  std::vector<std::string> registros{kRegistroOk};
  std::vector<std::string> tokens{TokenOk("tk-auto-1")};
  std::shared_ptr<int> nRegistros = std::make_shared<int>(0);
  std::shared_ptr<int> nTokens = std::make_shared<int>(0);

  void Instalar(fw::teste::TnServidorHTTPSTeste& servidor) const {
    servidor.Responder([*this](const TnPedidoRecebidoTeste& p) {
      auto escolher = [](const std::vector<std::string>& l, int& n) { return l[std::min<size_t>(n++, l.size() - 1)]; };
      if (p.caminho == "/api/v1/cliente") return TnRespostaTeste{200, escolher(registros, *nRegistros), "application/json"};
      if (p.caminho == "/api/v1/Autenticacao/token")
        return TnRespostaTeste{200, escolher(tokens, *nTokens), "application/json"};
      return TnRespostaTeste{404, "", "text/plain"};
    });
  }
};

std::vector<std::string> Caminhos(const fw::teste::TnServidorHTTPSTeste& s) {
  std::vector<std::string> r;
  for (const auto& p : s.Pedidos()) r.push_back(p.caminho);
  return r;
}

TEST(TnRuvSingletonTokenAPIAutomatizacoes, EveryRefreshRegistersAndThenAsksForTheToken) {
  TnServicosRestTeste t("auto_token");
  TnServicoAutomacoesTeste servico;
  servico.tokens = {TokenOk("tk-auto-1", "2026-12-29T10:00:00Z"), TokenOk("tk-auto-2")};
  servico.Instalar(t.a.servidor);
  t.agora = TnDataHoraJson::Ler("2026-12-29T09:00:00Z")->Instante();
  auto holder = TnRuvSingletonTokenAPIAutomatizacoes::GetInstance();
  EXPECT_EQ(holder->GetToken().Decifrar(), "tk-auto-1");
  EXPECT_EQ(holder->GetToken().Decifrar(), "tk-auto-1");
  auto pedidos = t.a.servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].caminho, "/api/v1/cliente");
  EXPECT_EQ(pedidos[0].corpo, "{\"inscricaoFederal\":\"12.345.678/0001-99\",\"tavirelId\":\"777\",\"ativo\":true}");
  EXPECT_EQ(pedidos[1].caminho, "/api/v1/Autenticacao/token");
  EXPECT_EQ(pedidos[1].corpo, "{\"inscricaoFederal\":\"12.345.678/0001-99\",\"chaveSecreta\":\"sk-segredo-9\"}");
  for (const auto& p : pedidos) {
    EXPECT_EQ(p.metodo, "POST");
    EXPECT_EQ(p.cabecalhos.at("x-api-key"), TnServicosRestTeste::kChaveAutomacoes);
    EXPECT_EQ(p.cabecalhos.count("authorization"), 0u);
  }
  t.agora = TnDataHoraJson::Ler("2026-12-29T10:00:00Z")->Instante();
  EXPECT_EQ(holder->GetToken().Decifrar(), "tk-auto-2");
  EXPECT_EQ(Caminhos(t.a.servidor), (std::vector<std::string>{"/api/v1/cliente", "/api/v1/Autenticacao/token",
                                                               "/api/v1/cliente", "/api/v1/Autenticacao/token"}));
  t.EsperarSemSegredos({"tk-auto-1", "tk-auto-2", "sk-segredo-9", TnServicosRestTeste::kChaveAutomacoes});
  EXPECT_EQ(holder->TokenGuardado().Guardado().find("tk-auto-2"), std::string::npos);
  ASSERT_TRUE(holder->UltimaResposta());
  EXPECT_TRUE(holder->UltimaResposta()->Dados().bearerToken.empty());
}

TEST(TnRuvSingletonTokenAPIAutomatizacoes, ARefusedOrInvalidReplyIsTriedTwiceAndRaisesTheWrappedMessage) {
  const std::string obter = "Problemas ao obter o Token!\r\n";
  const std::string chave = "Problemas de conexão ao obter a chave secreta: ";
  const std::string depois = ", tente novamente mais tarde!";
  const std::string token = "Problemas de conexão ao obter o Token!\r\n";
  struct Caso {
    const char* nome;
    std::vector<std::string> registros;
    std::vector<std::string> tokens;
    std::string mensagem;
    std::vector<std::string> caminhos;
  };
  const std::string c = "/api/v1/cliente", a = "/api/v1/Autenticacao/token";
  const std::vector<Caso> casos = {
      {"registro sem dados", {"{\"sucesso\":true,\"dados\":null,\"mensagens\":[\"sem chave\"]}"}, {},
       obter + chave + "[\"sem chave\"]" + depois, {c, c}},
      {"registro recusado", {"{\"sucesso\":\"false\",\"dados\":{},\"mensagens\":[\"negado\"]}"}, {},
       obter + chave + "[\"negado\"]" + depois, {c, c}},
      {"registro sem mensagens", {"{\"sucesso\":true,\"dados\":null}"}, {},
       obter + chave + kMsgRespostaInvalidaAutomacoes + depois, {c, c}},
      {"registro que não é JSON", {"aceito"}, {}, obter + chave + kMsgRespostaInvalidaAutomacoes + depois, {c, c}},
      {"token recusado", {kRegistroOk}, {"{\"sucesso\":false,\"dados\":null,\"mensagens\":[\"expirada\"]}"},
       obter + token + "[\"expirada\"]", {c, a, a}},
      {"registro falha uma vez", {"{\"sucesso\":false,\"mensagens\":[]}", kRegistroOk},
       {"{\"sucesso\":true,\"dados\":{},\"mensagens\":[\"sem token\"]}"}, obter + "sem token", {c, c, a}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    TnServicosRestTeste t("auto_falha");
    TnServicoAutomacoesTeste servico;
    servico.registros = k.registros;
    if (!k.tokens.empty()) servico.tokens = k.tokens;
    servico.Instalar(t.a.servidor);
    auto holder = TnRuvSingletonTokenAPIAutomatizacoes::GetInstance();
    try {
      holder->GetToken();
      ADD_FAILURE() << "sem falha";
    } catch (const EnServicoRest& e) {
      EXPECT_EQ(std::string(e.what()), k.mensagem);
    }
    EXPECT_EQ(Caminhos(t.a.servidor), k.caminhos);
    EXPECT_TRUE(holder->TokenGuardado().Vazio());
    EXPECT_EQ(t.a.esperas, 0) << "no pause between the token's attempts";
    t.EsperarSemSegredos({"sk-segredo-9"});
  }
}

TEST(TnRuvSingletonTokenAPIAutomatizacoes, TheAddressIsTheHomologationOneOrTheBaseThenApiV1) {
  TnServicosRestTeste t("auto_endereco");
  auto config = TnConfigAPIAutomatizacoes::New();
  EXPECT_EQ(config, TnConfigAPIAutomatizacoes::New()) << "one per context";
  EXPECT_TRUE(fw::UtilitarioRegistrado(config.get()));
  const std::string base = t.a.servidor.Endereco("");
  EXPECT_EQ(config->UrlHomologacao(), "");
  EXPECT_EQ(config->Endereco(), base + "/api/v1/");
  t.a.variaveis.Definir(kConfigApiAutomacoesUrl, base + "/");
  EXPECT_EQ(config->Endereco(), base + "/api/v1/") << "a closing slash is not doubled";
  t.a.variaveis.Definir(kConfigApiAutomacoesUrlHomologacao, "https://hml.invalid");
  EXPECT_EQ(config->Endereco(), "https://hml.invalid/api/v1/");
}

TEST(TnRuvSingletonTokenAPIAutomatizacoes, WithoutItsSettingsNothingIsSent) {
  struct Caso {
    const char* nome;
    const char* remover;
    std::string mensagem;
  };
  const std::vector<Caso> casos = {
      {"sem endereço", kConfigApiAutomacoesUrl,
       "Problemas ao obter o Token!\r\nProblemas de conexão ao obter a chave secreta: Endereço do serviço de "
       "automações não configurado (TAVIREL_API_AUTOMACOES_URL)., tente novamente mais tarde!"},
      {"sem inscrição", kConfigInscricaoCliente,
       "Problemas ao obter o Token!\r\nProblemas de conexão ao obter a chave secreta: Inscrição federal da "
       "instalação não configurada (TAVIREL_INSCRICAO_CLIENTE)., tente novamente mais tarde!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnServicosRestTeste t("auto_config");
    TnServicoAutomacoesTeste().Instalar(t.a.servidor);
    t.a.variaveis.Remover(c.remover);
    try {
      TnRuvSingletonTokenAPIAutomatizacoes::GetInstance()->GetToken();
      ADD_FAILURE() << "sem falha";
    } catch (const EnServicoRest& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
    EXPECT_TRUE(t.a.servidor.Pedidos().empty());
  }
}

TEST(TnRuvSingletonTokenAPIAutomatizacoes, TheHolderIsOnTheContextsRegistryForItsLife) {
  TnServicosRestTeste t("auto_registro");
  const void* endereco = nullptr;
  {
    auto holder = TnRuvSingletonTokenAPIAutomatizacoes::GetInstance();
    endereco = holder.get();
    EXPECT_TRUE(fw::UtilitarioRegistrado(endereco));
    TnRuvSingletonTokenAPIAutomatizacoes::Release();
  }
  EXPECT_FALSE(fw::UtilitarioRegistrado(endereco));
}

}  // namespace
}  // namespace nRuvTokenAPIAutomatizacoes_U_test
}  // namespace corvane
