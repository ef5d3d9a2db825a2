#include "nTentativasEntrada_U.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace nTentativasEntrada_U_test {
namespace {

using namespace std::chrono_literals;

class TentativasEntradaTest : public ::testing::Test {
 protected:
  TnTentativasEntrada Nova(TnRegrasTentativas regras = {}) {
    return TnTentativasEntrada(regras, [this] { return agora_; });
  }
  std::chrono::steady_clock::time_point agora_ = std::chrono::steady_clock::now();
};

// The figures a name must hold: three free failures, then 1, 2, 4, ... s,
// and the tenth locks for 15 minutes.
TEST_F(TentativasEntradaTest, TheWaitGrowsAfterTheFreeFailuresAndTheTenthLocks) {
  TnTentativasEntrada tentativas = Nova();
  const struct {
    int falha;
    long long espera;
    bool bloqueado;
  } casos[] = {{1, 0, false}, {2, 0, false},  {3, 0, false},  {4, 1, false},  {5, 2, false},
               {6, 4, false}, {7, 8, false},  {8, 16, false}, {9, 32, false}, {10, 900, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.falha);
    ASSERT_FALSE(tentativas.Espera("bia", ""));  // the previous wait is over
    const auto falha = tentativas.Falhou("bia", "");
    EXPECT_EQ(falha.falhasUsuario, c.falha);
    EXPECT_EQ(falha.espera.restante.count(), c.espera);
    EXPECT_EQ(falha.espera.bloqueado, c.bloqueado);
    const TnEsperaEntrada espera = tentativas.Espera("BIA", "");  // any case of the name
    EXPECT_EQ(espera.restante.count(), c.espera);
    EXPECT_EQ(espera.bloqueado, c.bloqueado);
    if (c.espera > 1) {
      agora_ += std::chrono::seconds(c.espera - 1);
      EXPECT_EQ(tentativas.Espera("bia", "").restante, 1s);
      agora_ += 1s;
    } else {
      agora_ += std::chrono::seconds(c.espera);
    }
  }
  EXPECT_FALSE(tentativas.Espera("ana", ""));  // another name is not slowed down
}

TEST_F(TentativasEntradaTest, AnAddressHasMoreRoomAndTheWaitStopsAtItsCeiling) {
  TnRegrasTentativas regras;
  regras.porEndereco.bloqueio = 100;
  TnTentativasEntrada tentativas = Nova(regras);
  for (int i = 1; i <= 25; ++i) {
    const auto falha = tentativas.Falhou("nome" + std::to_string(i), "10.0.0.7");
    EXPECT_EQ(falha.falhasUsuario, 1);
    EXPECT_EQ(falha.falhasEndereco, i);
    const long long esperada = i <= 10 ? 0 : std::min(1LL << (i - 11), 60LL);
    EXPECT_EQ(falha.espera.restante.count(), esperada) << i;
    EXPECT_EQ(tentativas.Espera("outro", "10.0.0.7").restante.count(), esperada) << i;
    EXPECT_FALSE(tentativas.Espera("outro", "10.0.0.8"));
    agora_ += std::chrono::seconds(esperada);
  }
}

// A lock that ends while failures go on comes back at the next one; failures
// are forgotten only after a quiet while past the end of the wait.
TEST_F(TentativasEntradaTest, ALockComesBackUntilTheNameStaysQuiet) {
  TnTentativasEntrada tentativas = Nova();
  for (int i = 0; i < 10; ++i) {
    tentativas.Falhou("bia", "");
    agora_ += 60s;
  }
  EXPECT_TRUE(tentativas.Espera("bia", "").bloqueado);
  agora_ += 15min;
  EXPECT_FALSE(tentativas.Espera("bia", ""));
  EXPECT_TRUE(tentativas.Falhou("bia", "").espera.bloqueado);  // one try, locked again
  agora_ += 15min + 15min + 1s;
  const auto falha = tentativas.Falhou("bia", "");
  EXPECT_EQ(falha.falhasUsuario, 1);
  EXPECT_FALSE(falha.espera);
}

// A success clears the name's failures but not the address's: one account of
// its own must not clear the way to guess the others.
TEST_F(TentativasEntradaTest, SuccessForgetsTheNameNotTheAddress) {
  TnTentativasEntrada tentativas = Nova();
  for (int i = 0; i < 12; ++i) tentativas.Falhou("bia", "10.0.0.7");
  EXPECT_TRUE(tentativas.Espera("bia", "10.0.0.7").bloqueado);
  tentativas.Entrou("BIA", "10.0.0.7");
  EXPECT_FALSE(tentativas.Espera("bia", "10.0.0.9"));
  EXPECT_TRUE(tentativas.Espera("bia", "10.0.0.7"));
  const auto falha = tentativas.Falhou("bia", "10.0.0.7");
  EXPECT_EQ(falha.falhasEndereco, 13);
  EXPECT_EQ(falha.falhasUsuario, 1);
}

// Guesses at a name from one address lock that name there only: its owner,
// from an address with no recent failures, is let try, whatever the case of
// the name typed; the attacker's address stays locked for every case.
TEST_F(TentativasEntradaTest, ANameLockedAtOneAddressSignsInFromAnother) {
  TnTentativasEntrada tentativas = Nova();
  for (int i = 0; i < 10; ++i) tentativas.Falhou("Admin1", "203.0.113.5");
  const struct {
    const char* nome;
    const char* endereco;
    bool bloqueado;
  } casos[] = {{"admin1", "203.0.113.5", true}, {"ADMIN1", "203.0.113.5", true}, {"admin1", "10.0.0.9", false},
               {"Admin1", "10.0.0.9", false},   {"admin1", "", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + "@" + c.endereco);
    const TnEsperaEntrada espera = tentativas.Espera(c.nome, c.endereco);
    EXPECT_EQ(espera.bloqueado, c.bloqueado);
    EXPECT_EQ(static_cast<bool>(espera), c.bloqueado);
  }
  EXPECT_EQ(tentativas.Falhou("admin1", "10.0.0.9").falhasUsuario, 1);
}

TEST_F(TentativasEntradaTest, MemoryStaysWithinItsBoundWhateverNamesCome) {
  TnRegrasTentativas regras;
  regras.maxRegistros = 50;
  TnTentativasEntrada tentativas = Nova(regras);
  for (int i = 0; i < 1000; ++i) {
    tentativas.Falhou(std::string(10000, 'x') + std::to_string(i), "10.0.0." + std::to_string(i % 200));
    agora_ += 1s;
  }
  EXPECT_LE(tentativas.Registros(), 100u);
  // The newest are the ones kept.
  EXPECT_EQ(tentativas.Falhou("", "10.0.0.199").falhasEndereco, 2);
  EXPECT_EQ(tentativas.Falhou("", "10.0.0.100").falhasEndereco, 1);
}

}  // namespace
}  // namespace nTentativasEntrada_U_test
}  // namespace host
