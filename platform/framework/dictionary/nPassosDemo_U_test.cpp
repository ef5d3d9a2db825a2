#include "nPassosDemo_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace fw {
namespace nPassosDemo_U_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The steps run in order, then by name, whatever order their libraries
// registered them in; a step with nothing left to do writes nothing.
TEST(PassosDemoTest, StepsRunInOrderAndSayWhatTheyDid) {
  ASSERT_THAT(PassosDemo(), IsEmpty());  // this program's libraries register none
  std::vector<std::string> rodados;
  auto passo = [&](std::string nome, int ordem, std::string feito) {
    return TnPassoDemo{.nome = nome, .ordem = ordem, .executar = [&rodados, nome, feito](TnDMConexao&) {
                         rodados.push_back(nome);
                         return feito;
                       }};
  };
  std::optional<TnRegistroPassoDemo> calculo, ferias, avisos, provisoes;
  calculo.emplace(passo("Cálculo", 100, "3 contrato(s) calculado(s)"));
  ferias.emplace(passo("Férias", 200, "Férias de 1 contrato"));
  provisoes.emplace(passo("Provisões", 100, ""));
  avisos.emplace(passo("Avisos", 50, "1 aviso\n2 avisos"));

  const auto conexao = TnDMConexao::Conectar(teste::BancoFirebirdTemporario());
  std::ostringstream saida;
  ExecutarPassosDemo(*conexao, saida);
  EXPECT_THAT(rodados, ElementsAre("Avisos", "Cálculo", "Provisões", "Férias"));
  EXPECT_EQ(saida.str(), "1 aviso\n2 avisos\n3 contrato(s) calculado(s)\nFérias de 1 contrato\n");

  ferias.reset();
  rodados.clear();
  ExecutarPassosDemo(*conexao, saida);
  EXPECT_THAT(rodados, ElementsAre("Avisos", "Cálculo", "Provisões"));
}

}  // namespace
}  // namespace nPassosDemo_U_test
}  // namespace fw
