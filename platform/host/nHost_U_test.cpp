#include "nHost_U.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "nCarregadorPlugins_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace host {
namespace nHost_U_test {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* kDicaAjuda = "Use \"tavirel --help\" para ver os comandos e as opções.\n";

struct TnResultado {
  int codigo;
  std::string saida;
  std::string erros;
};

class HostTest : public ::testing::Test {
 protected:
  HostTest() {
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
    pasta_ = fs::temp_directory_path() /
             ("tavirel_host_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    setenv("TAVIREL_LOG", (pasta_ / "tavirel.log").c_str(), 1);
  }
  ~HostTest() override {
    unsetenv("TAVIREL_PLUGIN_DIR");
    unsetenv("TAVIREL_LOG");
    fs::remove_all(pasta_);
  }

  static TnResultado Rodar(TnHost&& host, std::ostringstream& saida, std::ostringstream& erros,
                           const std::vector<std::string>& argumentos) {
    const int codigo = host.Executar(argumentos);
    return {codigo, saida.str(), erros.str()};
  }
  TnResultado Tavirel(const std::vector<std::string>& argumentos) {
    std::ostringstream saida, erros;
    return Rodar(TnHost(saida, erros), saida, erros, argumentos);
  }
  TnResultado Com(fw::TnTabelaComandos tabela, const std::vector<std::string>& argumentos) {
    std::ostringstream saida, erros;
    return Rodar(TnHost(std::move(tabela), saida, erros), saida, erros, argumentos);
  }

  fs::path pasta_;
};

TEST_F(HostTest, BadArgumentsExitTwoWithTheErrorAndTheHelpHint) {
  const std::vector<std::vector<std::string>> casos = {
      {}, {"foo"}, {"db"}, {"db", "init", "--database"}, {"version", "--database", "x"}, {"classes", "--demo"},
  };
  for (const auto& argumentos : casos) {
    SCOPED_TRACE(::testing::PrintToString(argumentos));
    const TnResultado r = Tavirel(argumentos);
    EXPECT_EQ(r.codigo, kSaidaArgumentos);
    EXPECT_THAT(r.saida, IsEmpty());
    EXPECT_THAT(r.erros, StartsWith("tavirel: "));
    EXPECT_EQ(r.erros.substr(r.erros.find('\n') + 1), kDicaAjuda);  // one line, then the hint
  }
}

TEST_F(HostTest, HelpAndVersionNeedNoLibraries) {
  setenv("TAVIREL_PLUGIN_DIR", pasta_.c_str(), 1);  // nothing to load there

  const TnResultado ajuda = Tavirel({"--help"});
  EXPECT_EQ(ajuda.codigo, kSaidaSucesso);
  for (const char* comando : {"version", "classes", "db init", "db upgrade", "--database D"})
    EXPECT_THAT(ajuda.saida, HasSubstr(comando));

  const TnResultado init = Tavirel({"db", "init", "--help"});
  EXPECT_THAT(init.saida, AllOf(StartsWith("Uso: tavirel db init [--database D] [--demo]"), HasSubstr("--demo")));

  const TnResultado versao = Tavirel({"version"});
  EXPECT_EQ(versao.codigo, kSaidaSucesso);
  EXPECT_EQ(versao.saida, "tavirel " + VersaoTavirel() + "\n");
  EXPECT_THAT(versao.erros, IsEmpty());
}

TEST_F(HostTest, FailuresExitOneWithAMessageNamingWhatFailed) {
  setenv("TAVIREL_PLUGIN_DIR", pasta_.c_str(), 1);
  const TnResultado semBibliotecas = Tavirel({"classes"});
  EXPECT_EQ(semBibliotecas.codigo, kSaidaFalha);
  EXPECT_EQ(semBibliotecas.erros, "tavirel: Biblioteca não encontrada: " + (pasta_ / "libCorvane.so").string() + "\n");

  setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
  const std::string ausente = (pasta_ / "nao_existe.fdb").string();
  const TnResultado upgrade = Tavirel({"db", "upgrade", "--database", ausente});
  EXPECT_EQ(upgrade.codigo, kSaidaFalha);
  EXPECT_THAT(upgrade.erros, AllOf(StartsWith("tavirel: O banco de dados não existe: "), HasSubstr(ausente)));
  EXPECT_FALSE(fs::exists(ausente));
}

TEST_F(HostTest, PasswordsOfRefusedServersNeverShow) {
  const TnResultado r = Tavirel({"db", "upgrade", "--database", "postgresql://folha:segr3do@127.0.0.1:1/tavirel"});
  EXPECT_EQ(r.codigo, kSaidaFalha);
  EXPECT_THAT(r.erros, AllOf(StartsWith("tavirel: "), Not(HasSubstr("segr3do"))));
}

// A table of stand-in commands shows what every command gets from the host.
TEST_F(HostTest, CommandsRunInAUserContextWithTheirLibrariesAndExceptionsBecomeExitCodes) {
  fw::TnTabelaComandos tabela("tavirel");
  bool tinhaContexto = false;
  std::vector<std::string> carregadas;
  tabela.Adicionar({.caminho = {"ok"},
                    .carregaPlugins = true,
                    .executar = [&](fw::TnExecucao& e) {
                      tinhaContexto = &fw::TnContextoHost::Atual() == &e.contexto;
                      carregadas = e.bibliotecas;
                      e.saida << "feito\n";
                      return 0;
                    }});
  tabela.Adicionar({.caminho = {"codigo"}, .executar = [](fw::TnExecucao&) { return 3; }});
  tabela.Adicionar({.caminho = {"falha"},
                    .executar = [](fw::TnExecucao&) -> int { throw std::runtime_error("Tabela EMPRESA ausente"); }});
  tabela.Adicionar({.caminho = {"valor"},
                    .executar = [](fw::TnExecucao&) -> int { throw fw::EArgumentoInvalido("empresa inválida: x"); }});
  tabela.Adicionar({.caminho = {"estranho"}, .executar = [](fw::TnExecucao&) -> int { throw 42; }});

  const TnResultado ok = Com(tabela, {"ok"});
  EXPECT_EQ(ok.codigo, 0);
  EXPECT_EQ(ok.saida, "feito\n");
  EXPECT_TRUE(tinhaContexto);
  EXPECT_THAT(carregadas, ::testing::ElementsAre("Corvane", "Ostrel"));
  EXPECT_EQ(fw::TnContextoHost::AtualOuNulo(), nullptr);  // the context ends with the command

  EXPECT_EQ(Com(tabela, {"codigo"}).codigo, 3);
  const TnResultado falha = Com(tabela, {"falha"});
  EXPECT_EQ(falha.codigo, kSaidaFalha);
  EXPECT_EQ(falha.erros, "tavirel: Tabela EMPRESA ausente\n");
  const TnResultado valor = Com(tabela, {"valor"});
  EXPECT_EQ(valor.codigo, kSaidaArgumentos);
  EXPECT_EQ(valor.erros, std::string("tavirel: empresa inválida: x\n") + kDicaAjuda);
  const TnResultado estranho = Com(tabela, {"estranho"});
  EXPECT_EQ(estranho.codigo, kSaidaFalha);
  EXPECT_EQ(estranho.erros, "tavirel: erro desconhecido\n");
}

// A layer's command is looked up after the host's own, with the plug-ins
// loaded; the test registers one of its own beside the layers' real ones.
TEST_F(HostTest, CommandsTheLayersRegisterRunWithTheLibrariesAndShowInHelpAfterTheHostsOwn) {
  std::vector<std::string> carregadas;
  const fw::TnRegistroComando eco({.caminho = {"teste", "eco"},
                                   .resumo = "Mostra a empresa",
                                   .opcoesComuns = {fw::kOpcaoEmpresa},
                                   .opcoes = {{.nome = "--vezes", .valor = "N", .descricao = "Quantas vezes"}},
                                   .executar = [&](fw::TnExecucao& e) {
                                     carregadas = e.bibliotecas;
                                     e.saida << e.argumentos.Valor(fw::kOpcaoEmpresa) << '\n';
                                     return 4;
                                   }});

  const TnResultado r = Tavirel({"--company", "7", "teste", "eco"});
  EXPECT_EQ(r.codigo, 4) << r.erros;
  EXPECT_EQ(r.saida, "7\n");
  EXPECT_THAT(carregadas, ::testing::ElementsAre("Corvane", "Ostrel"));

  const std::string ajuda = Tavirel({"--help"}).saida;
  const std::vector<std::string> ordem = {"  version", "  user grant", "  calc", "  esocial cert", "  esocial events",
                                          "  esocial xml", "  teste eco", "Opções comuns:"};
  for (size_t i = 0; i + 1 < ordem.size(); ++i) {
    SCOPED_TRACE(ordem[i]);
    ASSERT_NE(ajuda.find(ordem[i]), std::string::npos) << ajuda;
    EXPECT_LT(ajuda.find(ordem[i]), ajuda.find(ordem[i + 1]));
  }
  EXPECT_THAT(Tavirel({"help", "teste", "eco"}).saida,
              StartsWith("Uso: tavirel teste eco [--company C] [--vezes N]\n\nMostra a empresa\n"));
  EXPECT_THAT(Tavirel({"calc", "--help"}).saida,
              StartsWith("Uso: tavirel calc [--database D] [--company C] [--period P] [--user U] "
                         "[--answer CAPTION ...] [--contracts LISTA] [--receipt CONTRATO:DD/MM/AAAA[:SEQ]] "
                         "[--termination CONTRATO[:SEQ]] [--intermittent CONTRATO:CONVOCACAO[:MM/AAAA]] "
                         "[--partial-termination CONTRATO[:SEQ]] [--simulate] [--memory] [--format F]\n"));
}

TEST_F(HostTest, ACommandNoLibraryHasStillGetsTheHostsError) {
  const std::string esocial = " (use esocial cert, esocial events, esocial lote, esocial monitor, esocial retorno ou esocial xml)";
  const std::pair<std::vector<std::string>, std::string> casos[] = {
      {{"foo"}, "comando desconhecido: foo"},
      {{"esocial"}, "comando incompleto: esocial" + esocial},
      {{"esocial", "send"}, "comando desconhecido: esocial send" + esocial},
      {{"help", "foo"}, "comando desconhecido: foo"},
      {{"calc", "--foo"}, "opção desconhecida: --foo"},
      {{"calc", "--company", "x", "--period", "1", "--database", (pasta_ / "d.fdb").string()},
       "Empresa inválida: x"},
  };
  for (const auto& [argumentos, mensagem] : casos) {
    SCOPED_TRACE(::testing::PrintToString(argumentos));
    const TnResultado r = Tavirel(argumentos);
    EXPECT_EQ(r.codigo, kSaidaArgumentos);
    EXPECT_THAT(r.saida, IsEmpty());
    EXPECT_EQ(r.erros, "tavirel: " + mensagem + "\n" + kDicaAjuda);
  }

  // Without the libraries the host cannot tell: it says what did not load.
  setenv("TAVIREL_PLUGIN_DIR", pasta_.c_str(), 1);
  const std::string semBiblioteca =
      "tavirel: Biblioteca não encontrada: " + (pasta_ / "libCorvane.so").string() + "\n";
  for (const std::vector<std::string>& argumentos : {std::vector<std::string>{"calc"}, {"foo"}}) {
    const TnResultado r = Tavirel(argumentos);
    EXPECT_EQ(r.codigo, kSaidaFalha);
    EXPECT_EQ(r.erros, semBiblioteca);
  }
  const TnResultado ajuda = Tavirel({"--help"});
  EXPECT_EQ(ajuda.codigo, kSaidaSucesso);
  EXPECT_THAT(ajuda.saida, AllOf(HasSubstr("db init"), Not(HasSubstr("calc")), Not(HasSubstr("esocial"))));
}

}  // namespace
}  // namespace nHost_U_test
}  // namespace host
