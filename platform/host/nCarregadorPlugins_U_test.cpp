#include "nCarregadorPlugins_U.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/framework/values/nLog_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace host {
namespace nCarregadorPlugins_U_test {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The loader's debug lines are its trail: load and unload order.
class CarregadorPluginsTest : public ::testing::Test {
 protected:
  CarregadorPluginsTest() : anterior_(fw::ConfigLogAtual()) {
    fw::TnConfigLog config;
    config.nivelConsole = fw::TnNivelLog::Debug;
    config.console = &log_;
    fw::ConfigurarLog(config);
    pasta_ = fs::temp_directory_path() /
             ("tavirel_plugins_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
  }
  ~CarregadorPluginsTest() override {
    fw::ConfigurarLog(anterior_);
    fs::remove_all(pasta_);
  }

  // A plug-in folder holding the given libraries under the given names.
  void Ligar(const std::string& nome, const fs::path& alvo) {
    fs::create_symlink(alvo, pasta_ / ("lib" + nome + ".so"));
  }

  // "Carregada libCorvane.so", "Descarregada libCorvane.so", ... in order.
  std::vector<std::string> Trilha() const {
    std::vector<std::string> trilha;
    std::istringstream linhas(log_.str());
    for (std::string linha; std::getline(linhas, linha);)
      for (const std::string passo : {"Carregada", "Descarregada"})
        if (auto p = linha.find(passo + " a biblioteca "); p != std::string::npos) {
          const std::string resto = linha.substr(p + passo.size() + 14);
          trilha.push_back(passo + " " + fs::path(resto.substr(0, resto.find(" ("))).filename().string());
        }
    return trilha;
  }

  const fs::path plugins_ = TAVIREL_PLUGINS_DIR;
  const fs::path teste_ = PLUGINS_TESTE_DIR;
  fw::TnConfigLog anterior_;
  std::ostringstream log_;
  fs::path pasta_;
};

TEST_F(CarregadorPluginsTest, LoadsInOrderAndUnloadsInReverse) {
  TnCarregadorPlugins carregador(plugins_);

  carregador.Carregar(TnCarregadorPlugins::Bibliotecas());
  EXPECT_THAT(carregador.Carregadas(), ElementsAre("Corvane", "Ostrel"));
  EXPECT_THAT(carregador.Descarregar(), IsEmpty());

  EXPECT_THAT(carregador.Carregadas(), IsEmpty());
  EXPECT_THAT(Trilha(), ElementsAre("Carregada libCorvane.so", "Carregada libOstrel.so",
                                    "Descarregada libOstrel.so", "Descarregada libCorvane.so"));
}

TEST_F(CarregadorPluginsTest, FailedUnitIsNamedAndItsLibraryLeavesNothingBehind) {
  TnCarregadorPlugins carregador(teste_);

  try {
    carregador.CarregarBiblioteca("Falho");
    FAIL() << "loaded a library whose start-up fails";
  } catch (const ECarregamentoPlugin& e) {
    EXPECT_THAT(e.what(), AllOf(HasSubstr("nUnidadeFalha_U"), HasSubstr("Falho"), HasSubstr("configuração ausente")));
  }
  EXPECT_THAT(carregador.Carregadas(), IsEmpty());
  EXPECT_FALSE(fw::TnRegistroClasse::Processo().Registrada("TnClasseDoPluginFalho"));
}

TEST_F(CarregadorPluginsTest, AFailureUnloadsTheLibrariesLoadedBeforeIt) {
  Ligar("Corvane", plugins_ / "libCorvane.so");
  Ligar("SemEntrada", teste_ / "libSemEntrada.so");
  TnCarregadorPlugins carregador(pasta_);

  EXPECT_THROW(carregador.Carregar({"Corvane", "SemEntrada"}), ECarregamentoPlugin);

  EXPECT_THAT(carregador.Carregadas(), IsEmpty());
  EXPECT_THAT(Trilha(), ElementsAre("Carregada libCorvane.so", "Descarregada libCorvane.so"));
}

TEST_F(CarregadorPluginsTest, BadLibrariesAreRefusedWithTheReason) {
  Ligar("SemEntrada", teste_ / "libSemEntrada.so");
  Ligar("Outro", plugins_ / "libOstrel.so");
  std::ofstream(pasta_ / "libQuebrada.so") << "não é uma biblioteca";
  struct Caso {
    const char* nome;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"Inexistente", "Biblioteca não encontrada: "},
      {"SemEntrada", "não exporta nPacoteInfo"},
      {"Outro", "traz o pacote Ostrel, e não Outro"},
      {"Quebrada", "Não foi possível carregar a biblioteca "},
  };
  TnCarregadorPlugins carregador(pasta_);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    try {
      carregador.CarregarBiblioteca(caso.nome);
      ADD_FAILURE() << "loaded";
    } catch (const ECarregamentoPlugin& e) {
      EXPECT_THAT(e.what(), AllOf(HasSubstr(caso.mensagem), HasSubstr(caso.nome)));
    }
  }
  EXPECT_THAT(carregador.Carregadas(), IsEmpty());
}

TEST(PastaPluginsTest, SettingElseTheExecutablesFolder) {
  unsetenv("TAVIREL_PLUGIN_DIR");
  EXPECT_EQ(TnCarregadorPlugins::PastaPadrao(), fs::read_symlink("/proc/self/exe").parent_path());
  setenv("TAVIREL_PLUGIN_DIR", "/opt/plugins", 1);
  EXPECT_EQ(TnCarregadorPlugins::PastaPadrao(), fs::path("/opt/plugins"));
  unsetenv("TAVIREL_PLUGIN_DIR");
}

}  // namespace
}  // namespace nCarregadorPlugins_U_test
}  // namespace host
