#include "nBancoComando_U.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "nLinhaComando_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nPreparoContexto_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace fw {
namespace nBancoComando_U_test {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Each case in a working folder of its own, without TAVIREL_DATABASE.
class BancoComandoTest : public ::testing::Test {
 protected:
  BancoComandoTest() : anterior_(fs::current_path()) {
    pasta_ = fs::temp_directory_path() / ("banco_comando_" + std::to_string(getpid()));
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    fs::current_path(pasta_);
    if (const char* banco = std::getenv("TAVIREL_DATABASE")) ambiente_ = banco;
    unsetenv("TAVIREL_DATABASE");
  }
  ~BancoComandoTest() override {
    if (ambiente_) setenv("TAVIREL_DATABASE", ambiente_->c_str(), 1);
    fs::current_path(anterior_);
    fs::remove_all(pasta_);
  }
  static TnArgumentos ComBanco(const std::string& banco) {
    TnArgumentos argumentos;
    argumentos.AdicionarOpcao(kOpcaoBanco, banco);
    return argumentos;
  }

  fs::path anterior_, pasta_;
  std::optional<std::string> ambiente_;
};

TEST_F(BancoComandoTest, TheOptionThenTheEnvironmentThenTheWorkingFoldersFile) {
  const std::string uri = "postgresql://folha@127.0.0.1:5432/tavirel";
  EXPECT_EQ(BancoDoComando(ComBanco("dados/x.fdb")), (pasta_ / "dados/x.fdb").string());
  EXPECT_EQ(BancoDoComando(ComBanco(uri)), uri);

  EXPECT_EQ(BancoDoComando({}), (pasta_ / "data" / "tavirel.fdb").string());
  EXPECT_TRUE(fs::is_directory(pasta_ / "data"));

  setenv("TAVIREL_DATABASE", "outro.fdb", 1);
  EXPECT_EQ(BancoDoComando({}), (pasta_ / "outro.fdb").string());
  EXPECT_EQ(BancoDoComando(ComBanco("/d/y.fdb")), "/d/y.fdb");
}

TEST_F(BancoComandoTest, AnExistingDatabaseOpensAsTheContextsConnectionPrepared) {
  const std::string ausente = (pasta_ / "nao_existe.fdb").string();
  TnContextoHost contexto;
  EXPECT_THAT([&] { AbrirBancoExistente(ComBanco(ausente), contexto); },
              ::testing::ThrowsMessage<std::runtime_error>(
                  AllOf(StartsWith("O banco de dados não existe: "), HasSubstr(ausente),
                        HasSubstr("(crie-o com tavirel db init)"))));
  EXPECT_FALSE(contexto.TemConexao());
  EXPECT_FALSE(fs::exists(ausente));

  bool preparadoConectado = false;
  const TnRegistroPreparoContexto preparo([&](TnContextoHost& c) { preparadoConectado = c.TemConexao(); });
  TnDMConexao& conexao = AbrirBancoExistente(ComBanco(teste::BancoFirebirdTemporario()), contexto);
  EXPECT_EQ(&conexao, &contexto.Conexao());
  EXPECT_TRUE(preparadoConectado);
}

}  // namespace
}  // namespace nBancoComando_U_test
}  // namespace fw
