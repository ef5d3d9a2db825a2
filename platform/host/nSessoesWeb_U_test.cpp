#include "nSessoesWeb_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/framework/modules/nContextoHost_U.h"

namespace host {
namespace nSessoesWeb_U_test {
namespace {

using namespace std::chrono_literals;

// Tells the test when its context ends.
struct TnSentinela {
  bool* fim = nullptr;
  ~TnSentinela() {
    if (fim) *fim = true;
  }
};

class SessoesWebTest : public ::testing::Test {
 protected:
  SessoesWebTest() : sessoes_(TnRegrasSessoes{.ociosidade = 30min, .duracaoMaxima = 12h, .maxPorUsuario = 3},
                              [this] { return agora_; }) {}

  // Users by name: ana is 1, anyone else 2.
  TnSessoesWeb::TnNovaSessao Nova(const std::string& nome, bool* fim = nullptr) {
    auto contexto = std::make_unique<fw::TnContextoHost>();
    contexto->Servico<TnSentinela>().fim = fim;
    return sessoes_.Criar(TnUsuarioWeb{.codigo = nome == "ana" ? 1 : 2, .nome = nome}, std::move(contexto));
  }

  std::chrono::steady_clock::time_point agora_ = std::chrono::steady_clock::now();
  TnSessoesWeb sessoes_;
};

TEST(TokenWebTest, RandomHexOf32Bytes) {
  std::set<std::string> vistos;
  for (int i = 0; i < 100; ++i) {
    const std::string token = GerarTokenAleatorio();
    ASSERT_EQ(token.size(), 64u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    vistos.insert(token);
  }
  EXPECT_EQ(vistos.size(), 100u);
}

TEST(TokenWebTest, ComparesWholeTokens) {
  EXPECT_TRUE(TokensIguais("abc", "abc"));
  EXPECT_FALSE(TokensIguais("abc", "abd"));
  EXPECT_FALSE(TokensIguais("abc", "ab"));
  EXPECT_FALSE(TokensIguais("abc", ""));
  EXPECT_TRUE(TokensIguais("", ""));
}

TEST_F(SessoesWebTest, FoundByItsTokenOnly) {
  auto nova = Nova("ana");
  EXPECT_EQ(sessoes_.Encontrar(nova.token), nova.sessao);
  std::string forjado = nova.token;
  forjado[10] = forjado[10] == 'a' ? 'b' : 'a';
  EXPECT_EQ(sessoes_.Encontrar(forjado), nullptr);
  EXPECT_EQ(sessoes_.Encontrar(""), nullptr);
  EXPECT_EQ(sessoes_.Encontrar(nova.token.substr(0, 63)), nullptr);
  EXPECT_NE(nova.sessao->TokenCSRF(), nova.token);
  EXPECT_TRUE(nova.sessao->ConfereCSRF(nova.sessao->TokenCSRF()));
  EXPECT_FALSE(nova.sessao->ConfereCSRF(nova.token));
}

TEST_F(SessoesWebTest, IdleTimeoutCountsFromTheLastUse) {
  auto nova = Nova("ana");
  agora_ += 30min;
  ASSERT_NE(sessoes_.Encontrar(nova.token), nullptr);  // exactly the timeout: still alive, and touched
  agora_ += 20min;
  sessoes_.Tocar(*nova.sessao);
  agora_ += 30min + 1s;
  EXPECT_EQ(sessoes_.Encontrar(nova.token), nullptr);
  EXPECT_EQ(sessoes_.Quantidade(), 0u);
}

TEST_F(SessoesWebTest, SweepRemovesOnlyIdleSessions) {
  auto velha = Nova("ana");
  agora_ += 20min;
  auto recente = Nova("bia");
  agora_ += 11min;
  EXPECT_EQ(sessoes_.RemoverOciosas(), 1u);
  EXPECT_EQ(sessoes_.Encontrar(velha.token), nullptr);
  EXPECT_NE(sessoes_.Encontrar(recente.token), nullptr);
}

// One user signing in again and again ends only that user's oldest sessions.
TEST_F(SessoesWebTest, AUserPastTheCapLosesItsOldestSessionNobodyElses) {
  auto bia = Nova("bia");
  bool fins[5] = {};
  std::vector<TnSessoesWeb::TnNovaSessao> anas;
  for (int i = 0; i < 5; ++i) {
    anas.push_back(Nova("ana", &fins[i]));
    agora_ += 1s;
    EXPECT_EQ(anas.back().encerradas, i < 3 ? 0u : 1u) << i;
  }
  EXPECT_EQ(sessoes_.QuantidadeDoUsuario(1), 3u);
  EXPECT_EQ(sessoes_.Quantidade(), 4u);
  for (int i = 0; i < 5; ++i) {
    const bool viva = i >= 2;
    EXPECT_EQ(sessoes_.Encontrar(anas[static_cast<size_t>(i)].token) != nullptr, viva) << i;
    anas[static_cast<size_t>(i)].sessao.reset();
    EXPECT_EQ(fins[i], !viva) << i;  // an ended session's context is gone
  }
  EXPECT_EQ(sessoes_.Encontrar(bia.token), bia.sessao);
  EXPECT_EQ(sessoes_.EncerrarDoUsuario(1), 3u);
  EXPECT_EQ(sessoes_.Quantidade(), 1u);
}

// However busy, a session ends at its lifetime.
TEST_F(SessoesWebTest, LifetimeCountsFromTheSignInWhateverTheUse) {
  auto nova = Nova("ana");
  for (int i = 0; i < 36; ++i) {  // 12 hours in steps of 20 minutes
    agora_ += 20min;
    ASSERT_NE(sessoes_.Encontrar(nova.token), nullptr) << i;
  }
  agora_ += 1s;
  EXPECT_EQ(sessoes_.Encontrar(nova.token), nullptr);
  auto outra = Nova("bia");
  agora_ += 12h + 1s;
  sessoes_.Tocar(*outra.sessao);
  EXPECT_EQ(sessoes_.RemoverOciosas(), 1u);
}

TEST_F(SessoesWebTest, UserCheckIsDueOnceAnInterval) {
  auto nova = Nova("ana");
  EXPECT_FALSE(sessoes_.VerificacaoDevida(*nova.sessao, 15s));  // just signed in
  agora_ += 15s;
  EXPECT_TRUE(sessoes_.VerificacaoDevida(*nova.sessao, 15s));
  EXPECT_FALSE(sessoes_.VerificacaoDevida(*nova.sessao, 15s));
  agora_ += 14s;
  EXPECT_FALSE(sessoes_.VerificacaoDevida(*nova.sessao, 15s));
  agora_ += 1s;
  EXPECT_TRUE(sessoes_.VerificacaoDevida(*nova.sessao, 15s));
}

// A request still holding the session keeps its context until it lets go.
TEST_F(SessoesWebTest, ContextEndsWhenTheLastHolderLetsGo) {
  bool fim = false;
  auto nova = Nova("ana", &fim);
  std::shared_ptr<TnSessaoWeb> emUso = sessoes_.Encontrar(nova.token);
  nova.sessao.reset();
  EXPECT_TRUE(sessoes_.Encerrar(nova.token));
  EXPECT_FALSE(sessoes_.Encerrar(nova.token));
  EXPECT_FALSE(fim);
  emUso.reset();
  EXPECT_TRUE(fim);
}

// However a session ends, the hook runs once, inside its context and before
// anything of the context is freed; a failing hook does not keep it alive.
TEST(SessoesWebFimTest, HookRunsBeforeTheContextIsFreed) {
  struct TnCaso {
    const char* como;
    bool hookFalha;
    std::function<void(std::optional<TnSessoesWeb>&, const std::string& token,
                       std::chrono::steady_clock::time_point& agora)>
        encerrar;
  };
  const TnCaso casos[] = {
      {"sign-out", false, [](auto& s, const auto& token, auto&) { EXPECT_TRUE(s->Encerrar(token)); }},
      {"idle, looked up", false,
       [](auto& s, const auto& token, auto& agora) {
         agora += 31min;
         EXPECT_EQ(s->Encontrar(token), nullptr);
       }},
      {"idle, swept", false,
       [](auto& s, const auto&, auto& agora) {
         agora += 31min;
         EXPECT_EQ(s->RemoverOciosas(), 1u);
       }},
      {"shutdown", false, [](auto& s, const auto&, auto&) { s.reset(); }},
      {"failing hook", true, [](auto& s, const auto& token, auto&) { s->Encerrar(token); }},
  };
  for (const TnCaso& caso : casos) {
    SCOPED_TRACE(caso.como);
    auto agora = std::chrono::steady_clock::now();
    bool fim = false;
    int chamadas = 0;
    std::optional<TnSessoesWeb> sessoes;
    sessoes.emplace(30min, [&agora] { return agora; }, [&](fw::TnContextoHost& contexto) {
      ++chamadas;
      EXPECT_EQ(fw::TnContextoHost::AtualOuNulo(), &contexto);
      EXPECT_FALSE(fim);
      if (caso.hookFalha) throw std::runtime_error("falhou");
    });
    auto contexto = std::make_unique<fw::TnContextoHost>();
    contexto->Servico<TnSentinela>().fim = &fim;
    std::string token = sessoes->Criar(TnUsuarioWeb{.codigo = 1, .nome = "ana"}, std::move(contexto)).token;
    caso.encerrar(sessoes, token, agora);
    EXPECT_EQ(chamadas, 1);
    EXPECT_TRUE(fim);
  }
}

}  // namespace
}  // namespace nSessoesWeb_U_test
}  // namespace host
