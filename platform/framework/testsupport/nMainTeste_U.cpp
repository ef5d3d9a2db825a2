// The entry point of every test program (each links the test support).
//
// ctest runs a program's cases in a few processes (cmake/TavirelShards.cmake),
// so what a case changes in the process must not reach the next one: the
// environment and the working directory are put back as they were before
// each case, whether the case ended well or not (a failed ASSERT skips the
// case's own unsetenv), and the declaration files a case (or a suite's
// SetUpTestSuite) read from the source tree leave the dictionary with it; the
// databases a case made are removed when it ends (nBancoTeste_U.h).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "nBancoTeste_U.h"
#include "nDeclaracoesFonteTeste_U.h"

extern char** environ;

namespace {

std::map<std::string, std::string> Ambiente() {
  std::map<std::string, std::string> variaveis;
  for (char** v = environ; v && *v; ++v) {
    const std::string par = *v;
    const std::size_t igual = par.find('=');
    if (igual != std::string::npos) variaveis.emplace(par.substr(0, igual), par.substr(igual + 1));
  }
  return variaveis;
}

class TnRestauraProcesso : public ::testing::EmptyTestEventListener {
 public:
  void OnTestSuiteStart(const ::testing::TestSuite&) override {
    declaracoesDaSuite_ = fw::teste::DeclaracoesDoFonteRegistradas();
  }
  void OnTestSuiteEnd(const ::testing::TestSuite&) override {
    fw::teste::RemoverDeclaracoesDoFonteDesde(declaracoesDaSuite_);
  }

  void OnTestStart(const ::testing::TestInfo&) override {
    fw::teste::ComecarCasoBancos();
    declaracoesDoCaso_ = fw::teste::DeclaracoesDoFonteRegistradas();
    ambiente_ = Ambiente();
    std::error_code erro;
    pasta_ = std::filesystem::current_path(erro);
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    fw::teste::TerminarCasoBancos();
    fw::teste::RemoverDeclaracoesDoFonteDesde(declaracoesDoCaso_);
    const auto agora = Ambiente();
    for (const auto& [nome, valor] : agora)
      if (!ambiente_.count(nome)) unsetenv(nome.c_str());
    for (const auto& [nome, valor] : ambiente_) {
      const auto atual = agora.find(nome);
      if (atual == agora.end() || atual->second != valor) setenv(nome.c_str(), valor.c_str(), 1);
    }
    std::error_code erro;
    if (!pasta_.empty() && std::filesystem::current_path(erro) != pasta_) std::filesystem::current_path(pasta_, erro);
  }

 private:
  std::size_t declaracoesDaSuite_ = 0, declaracoesDoCaso_ = 0;
  std::map<std::string, std::string> ambiente_;
  std::filesystem::path pasta_;
};

// The certificates the tests and their demo templates write go to a scratch
// folder of the machine's, never to the user's own certificate folder
// (scripts/test names one of its run).
void PastaCertificadosDosTestes() {
  if (const char* p = std::getenv("TAVIREL_CERTIFICADOS"); p && *p) return;
  namespace fs = std::filesystem;
  const fs::path pasta = fs::temp_directory_path() / ("tavirel-testes-certificados-" + std::to_string(::getuid()));
  std::error_code erro;
  fs::create_directories(pasta, erro);
  fs::permissions(pasta, fs::perms::owner_all, fs::perm_options::replace, erro);
  setenv("TAVIREL_CERTIFICADOS", pasta.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  PastaCertificadosDosTestes();
  ::testing::InitGoogleMock(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TnRestauraProcesso);
  return RUN_ALL_TESTS();
}
