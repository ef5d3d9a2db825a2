#include "nArquivoProtegido_U.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace fw {
namespace nArquivoProtegido_U_test {
namespace {

namespace fs = std::filesystem;

class ArquivoProtegidoTest : public ::testing::Test {
 protected:
  ArquivoProtegidoTest() {
    pasta_ = fs::path(::testing::TempDir()) /
             ("protegido-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    std::ofstream(alvo()) << "do outro";
    fs::create_symlink(alvo(), pasta_ / "link.txt");
  }
  ~ArquivoProtegidoTest() override { fs::remove_all(pasta_); }
  fs::path alvo() const { return pasta_ / "alvo.txt"; }
  static std::string Ler(const fs::path& p) {
    std::ifstream f(p);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  static fs::perms Modo(const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; }
  static std::string Erro(auto gravar) {
    try {
      gravar();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "gravado";
  }
  fs::path pasta_;
};

constexpr fs::perms kSoDoDono = fs::perms::owner_read | fs::perms::owner_write;

TEST_F(ArquivoProtegidoTest, NovoEhSoDoDonoERecusaOQueJaEstaLa) {
  const fs::path novo = pasta_ / "novo.txt";
  GravarArquivoNovo(novo, "conteúdo");
  EXPECT_EQ(Ler(novo), "conteúdo");
  EXPECT_EQ(Modo(novo), kSoDoDono);
  EXPECT_EQ(Erro([&] { GravarArquivoNovo(novo, "outro"); }), "O arquivo já existe: " + novo.string());
  EXPECT_EQ(Ler(novo), "conteúdo");
  EXPECT_EQ(Erro([&] { GravarArquivoNovo(pasta_ / "link.txt", "invasão"); }),
            "O arquivo é um link simbólico, não gravado: " + (pasta_ / "link.txt").string());
  EXPECT_EQ(Ler(alvo()), "do outro");
  EXPECT_EQ(Erro([&] { GravarArquivoNovo(pasta_ / "falta" / "x.txt", "x"); }).rfind("Não foi possível gravar", 0), 0u);
}

TEST_F(ArquivoProtegidoTest, SubstituirTrocaUmArquivoMasNuncaUmLink) {
  const fs::path existente = pasta_ / "existente.txt";
  std::ofstream(existente) << "antigo";
  fs::permissions(existente, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  SubstituirArquivo(existente, "novo");
  EXPECT_EQ(Ler(existente), "novo");
  EXPECT_EQ(Modo(existente), kSoDoDono);
  SubstituirArquivo(pasta_ / "ainda-nao.txt", "primeiro");
  EXPECT_EQ(Ler(pasta_ / "ainda-nao.txt"), "primeiro");
  EXPECT_EQ(Erro([&] { SubstituirArquivo(pasta_ / "link.txt", "invasão"); }),
            "O arquivo é um link simbólico, não gravado: " + (pasta_ / "link.txt").string());
  EXPECT_EQ(Ler(alvo()), "do outro");
  EXPECT_TRUE(fs::is_symlink(pasta_ / "link.txt"));
  int arquivos = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta_)) ++arquivos;
  EXPECT_EQ(arquivos, 4);  // no temporary left behind
}

TEST_F(ArquivoProtegidoTest, AnexadoCriaSoDoDonoEFechaUmExistente) {
  const fs::path log = pasta_ / "tavirel.log";
  std::ofstream(log) << "antes\n";
  fs::permissions(log, fs::perms::owner_all | fs::perms::others_read);
  {
    TnArquivoAnexado arquivo(log);
    EXPECT_TRUE(arquivo.Escrever("depois\n"));
  }
  EXPECT_EQ(Ler(log), "antes\ndepois\n");
  EXPECT_EQ(Modo(log), kSoDoDono);
  EXPECT_EQ(Erro([&] { TnArquivoAnexado invasao(pasta_ / "link.txt"); }),
            "O arquivo é um link simbólico, não gravado: " + (pasta_ / "link.txt").string());
  EXPECT_EQ(Ler(alvo()), "do outro");
}

}  // namespace
}  // namespace nArquivoProtegido_U_test
}  // namespace fw
