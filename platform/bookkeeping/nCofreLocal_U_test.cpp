#include "nCofreLocal_U.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace bookkeeping {
namespace nCofreLocal_U_test {
namespace {

namespace fs = std::filesystem;

class CofreLocalTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = fs::path(::testing::TempDir()) / ("cofre_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(pasta_);
    chave_ = (pasta_ / "sub" / "chave_local").string();
    ::setenv("TAVIREL_CHAVE_LOCAL", chave_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("TAVIREL_CHAVE_LOCAL");
    fs::remove_all(pasta_);
  }
  fs::path pasta_;
  std::string chave_;
};

TEST_F(CofreLocalTeste, CifraComChaveCriadaProtegidaNoPrimeiroUso) {
  ASSERT_FALSE(fs::exists(chave_));
  const std::string cifrado = TnCofreLocal::Cifrar("segredo-123", "T.C:1");
  ASSERT_TRUE(fs::exists(chave_));
  struct stat st {};
  ASSERT_EQ(::stat(chave_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(TnCofreLocal::EhCifrado(cifrado));
  EXPECT_EQ(cifrado.find("segredo"), std::string::npos);
  EXPECT_NE(cifrado, TnCofreLocal::Cifrar("segredo-123", "T.C:1")) << "each value gets its own nonce";
  EXPECT_EQ(TnCofreLocal::Decifrar(cifrado, "T.C:1"), "segredo-123");
  EXPECT_EQ(TnCofreLocal::Decifrar(TnCofreLocal::Cifrar("", "T.C:1"), "T.C:1"), "");
}

TEST_F(CofreLocalTeste, RecusaValorAlteradoOutroContextoOuOutraChave) {
  const std::string cifrado = TnCofreLocal::Cifrar("segredo-123", "T.C:1");
  std::string alterado = cifrado;
  alterado[10] = alterado[10] == 'A' ? 'B' : 'A';
  EXPECT_THROW(TnCofreLocal::Decifrar(alterado, "T.C:1"), ECofreLocal);
  EXPECT_THROW(TnCofreLocal::Decifrar(cifrado, "T.C:2"), ECofreLocal) << "a value copied to another row";
  EXPECT_THROW(TnCofreLocal::Decifrar("segredo-123", "T.C:1"), ECofreLocal) << "a clear value";
  EXPECT_THROW(TnCofreLocal::Decifrar("v1:@@@@", "T.C:1"), ECofreLocal);
  fs::remove(chave_);  // another installation's key
  EXPECT_THROW(TnCofreLocal::Decifrar(cifrado, "T.C:1"), ECofreLocal);
}

TEST_F(CofreLocalTeste, RecusaChaveLegivelPorOutrosOuDanificada) {
  TnCofreLocal::Cifrar("x", "c");
  fs::permissions(chave_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                  fs::perm_options::replace);
  try {
    TnCofreLocal::Cifrar("x", "c");
    FAIL() << "a key others may read was used";
  } catch (const ECofreLocal& e) {
    EXPECT_NE(std::string(e.what()).find("chmod 600"), std::string::npos) << e.what();
  }
  fs::permissions(chave_, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  std::ofstream(chave_, std::ios::trunc) << "curta\n";
  EXPECT_THROW(TnCofreLocal::Cifrar("x", "c"), ECofreLocal);
}

}  // namespace
}  // namespace nCofreLocal_U_test
}  // namespace bookkeeping
