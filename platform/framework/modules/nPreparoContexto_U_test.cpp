#include "nPreparoContexto_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "nContextoHost_U.h"

namespace fw {
namespace nPreparoContexto_U_test {
namespace {

using ::testing::ElementsAre;

TEST(PreparoContextoTest, EveryLoadedPreparationRunsOnTheContextInTheOrderRegistered) {
  std::vector<std::string> feitos;
  std::optional<TnRegistroPreparoContexto> camada, assinador;
  camada.emplace([&](TnContextoHost& c) { feitos.push_back("camada " + c.PegarValorExternalVar("QUEM")); });
  assinador.emplace([&](TnContextoHost& c) { feitos.push_back("assinador " + c.PegarValorExternalVar("QUEM")); });
  TnContextoHost contexto;
  contexto.SetarValorExternalVar("QUEM", "ana");

  PrepararContextoConectado(contexto);
  EXPECT_THAT(feitos, ElementsAre("camada ana", "assinador ana"));

  camada.reset();  // its library unloaded
  feitos.clear();
  PrepararContextoConectado(contexto);
  EXPECT_THAT(feitos, ElementsAre("assinador ana"));
}

}  // namespace
}  // namespace nPreparoContexto_U_test
}  // namespace fw
