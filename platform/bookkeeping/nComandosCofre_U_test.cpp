#include "nComandosCofre_U.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "nCofreLocal_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace bookkeeping {
namespace nComandosCofre_U_test {

using namespace fw;
namespace {

class CofreComando : public ::testing::Test {
 protected:
  void SetUp() override {
    chave_ = (std::filesystem::path(::testing::TempDir()) / ("cofre_cmd_" + std::to_string(::getpid()))).string();
    ::setenv("TAVIREL_CHAVE_LOCAL", chave_.c_str(), 1);
  }
  void TearDown() override { ::unsetenv("TAVIREL_CHAVE_LOCAL"); }
  std::string chave_;
};

TEST_F(CofreComando, VaultEncipherPrintsTheFormTheSettingDeciphers) {
  const TnComando* comando = nullptr;
  const auto comandos = ComandosRegistrados();
  for (const auto& c : comandos)
    if (c.caminho == std::vector<std::string>{"vault", "encipher"}) comando = &c;
  ASSERT_NE(comando, nullptr);
  TnArgumentos argumentos;
  argumentos.AdicionarPosicional("TAVIREL_API_GUIAS_CHAVE");
  std::ostringstream saida, erros;
  std::istringstream entrada("CHAVE-SECRETA-1\n");
  TnContextoHost contexto;
  TnTabelaComandos tabela("tavirel");
  TnExecucao execucao{argumentos, saida, erros, contexto, tabela, {}, entrada, false};
  ASSERT_EQ(comando->executar(execucao), 0);
  std::string cifrada = saida.str();
  ASSERT_EQ(cifrada.back(), '\n');
  cifrada.pop_back();
  EXPECT_TRUE(TnCofreLocal::EhCifrado(cifrada));
  EXPECT_EQ(cifrada.find("CHAVE-SECRETA-1"), std::string::npos);
  EXPECT_EQ(erros.str().find("CHAVE-SECRETA-1"), std::string::npos);
  EXPECT_EQ(TnCofreLocal::DecifrarGuardado(cifrada, "TAVIREL_API_GUIAS_CHAVE"), "CHAVE-SECRETA-1");
  // The context is the setting: the form does not serve another one.
  EXPECT_THROW(TnCofreLocal::Decifrar(cifrada, "TAVIREL_API_AUTOMACOES_CHAVE"), ECofreLocal);
}

TEST_F(CofreComando, ANameThatIsNoSettingOrAnEmptyValueIsRefused) {
  struct Caso {
    const char* nome;
    const char* valor;
  };
  for (const auto& c : std::vector<Caso>{{"", "x"}, {"TAVIREL API", "x"}, {"A=B", "x"}, {"TAVIREL_X", ""}}) {
    SCOPED_TRACE(c.nome);
    EXPECT_THROW(CifrarConfiguracao(c.nome, c.valor), std::invalid_argument);
  }
}

}  // namespace
}  // namespace nComandosCofre_U_test
}  // namespace bookkeeping
