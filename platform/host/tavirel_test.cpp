// The built executable, run as a person runs it: its own process, its own
// working folder, plug-ins found beside it.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFirebirdEmbarcado_U.h"
#include "nHost_U.h"

namespace host {
namespace tavirel_test {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

struct TnProcesso {
  int codigo = -1;
  std::string saida;
  std::string erros;
};

std::string Ler(const fs::path& arquivo) {
  std::ifstream f(arquivo);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class TavirelTest : public ::testing::Test {
 protected:
  TavirelTest() {
    pasta_ = fs::temp_directory_path() /
             ("tavirel_exe_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
  }
  ~TavirelTest() override { fs::remove_all(pasta_); }

  // Runs tavirel in the test's folder with a clean environment plus `env`.
  TnProcesso Tavirel(const std::vector<std::string>& argumentos, const std::map<std::string, std::string>& env = {}) {
    const fs::path saida = pasta_ / "stdout", erros = pasta_ / "stderr";
    const pid_t pid = fork();
    if (pid == 0) Filho(argumentos, env, saida, erros);
    int estado = 0;
    waitpid(pid, &estado, 0);
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado), Ler(saida), Ler(erros)};
  }

  [[noreturn]] void Filho(const std::vector<std::string>& argumentos, const std::map<std::string, std::string>& env,
                          const fs::path& saida, const fs::path& erros) {
    if (chdir(pasta_.c_str()) != 0) _exit(120);
    dup2(open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    dup2(open(erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    for (const char* nome : {"TAVIREL_LOG", "TAVIREL_DATABASE", "TAVIREL_PLUGIN_DIR", kVariavelDeclaracoesTeste})
      unsetenv(nome);
    for (const auto& [nome, valor] : env) setenv(nome.c_str(), valor.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(TAVIREL_EXE)};
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(TAVIREL_EXE, argv.data());
    _exit(121);
  }

  // After a first init: init and upgrade again change nothing, --demo adds
  // its rows once, and the database matches its declarations. `banco` is
  // the option naming the database (empty: taken from `env`).
  void VerificarIdempotente(const std::vector<std::string>& banco, const std::map<std::string, std::string>& env) {
    const std::string semMudanca = fw::TnRelatorioEsquema{}.Resumo() + "\n";
    auto Comando = [&](std::vector<std::string> argumentos) {
      argumentos.insert(argumentos.end(), banco.begin(), banco.end());
      return Tavirel(argumentos, env);
    };
    const TnProcesso upgrade = Comando({"db", "upgrade"});
    EXPECT_EQ(upgrade.codigo, 0) << upgrade.erros;
    EXPECT_EQ(upgrade.saida, semMudanca);
    EXPECT_EQ(Comando({"db", "init"}).saida, semMudanca);

    const TnProcesso demo = Comando({"db", "upgrade", "--demo"});
    EXPECT_EQ(demo.codigo, 0) << demo.erros;
    EXPECT_THAT(demo.saida, ContainsRegex("[1-9][0-9]* linhas? de demonstração incluídas?"));
    EXPECT_EQ(Comando({"db", "upgrade", "--demo"}).saida, semMudanca);

    const TnProcesso check = Comando({"db", "check"});
    EXPECT_EQ(check.codigo, 0) << check.saida;
  }

  fs::path pasta_;
};

TEST_F(TavirelTest, HelpAndVersion) {
  const TnProcesso ajuda = Tavirel({"--help"});
  EXPECT_EQ(ajuda.codigo, 0);
  EXPECT_THAT(ajuda.saida, AllOf(StartsWith("Uso: tavirel"), HasSubstr("db init"), HasSubstr("classes")));
  EXPECT_THAT(ajuda.erros, IsEmpty());

  const TnProcesso versao = Tavirel({"version"});
  EXPECT_EQ(versao.codigo, 0);
  EXPECT_EQ(versao.saida, "tavirel " + VersaoTavirel() + "\n");
}

TEST_F(TavirelTest, ClassesLoadsAndUnloadsBothLibrariesCleanly) {
  const TnProcesso classes = Tavirel({"classes"});
  EXPECT_EQ(classes.codigo, 0);
  EXPECT_THAT(classes.saida, HasSubstr("TnRuvDMSequenciaProcessos\n"));  // the payroll library's classes
  EXPECT_THAT(classes.erros, IsEmpty());

  // --verbose shows the loader's steps, in order, and nothing goes wrong.
  const TnProcesso verbose = Tavirel({"classes", "--verbose"}, {{"TAVIREL_LOG", (pasta_ / "log" / "t.log").string()}});
  EXPECT_EQ(verbose.codigo, 0);
  EXPECT_THAT(verbose.erros, ContainsRegex("Carregada a biblioteca [^\n]*libCorvane.so[^$]*"
                                           "Carregada a biblioteca [^\n]*libOstrel.so[^$]*"
                                           "Descarregada a biblioteca [^\n]*libOstrel.so[^$]*"
                                           "Descarregada a biblioteca [^\n]*libCorvane.so"));
  EXPECT_THAT(verbose.erros, Not(ContainsRegex("\\[(AVISO|ERRO)\\]")));
  EXPECT_THAT(Ler(pasta_ / "log" / "t.log"), HasSubstr("Descarregada a biblioteca"));
}

// The executable links none of the layers: their commands come with the
// plug-ins that do.
TEST_F(TavirelTest, TheLayersCommandsComeWithThePlugins) {
  const TnProcesso ajuda = Tavirel({"--help"});
  EXPECT_THAT(ajuda.saida, AllOf(HasSubstr("\n  calc "), HasSubstr("\n  esocial events "),
                                 HasSubstr("\n  esocial xml "), HasSubstr("\n  esocial cert ")));
  EXPECT_THAT(Tavirel({"help", "esocial", "cert"}).saida,
              StartsWith("Uso: tavirel esocial cert [--database D] [--company C] [--pfx FILE] [--attorney N] "
                         "[--check]\n"));

  const TnProcesso eventos = Tavirel({"esocial", "events"});
  EXPECT_EQ(eventos.codigo, 0) << eventos.erros;
  EXPECT_THAT(eventos.saida, HasSubstr("\nS-1005 X "));
  EXPECT_THAT(eventos.saida, HasSubstr("\nS-3000 X "));
  EXPECT_THAT(eventos.saida, HasSubstr("\nR-9000 X "));
  EXPECT_THAT(eventos.erros, IsEmpty());

  const TnProcesso semBibliotecas = Tavirel({"esocial", "events"}, {{"TAVIREL_PLUGIN_DIR", pasta_.string()}});
  EXPECT_EQ(semBibliotecas.codigo, 1);
  EXPECT_EQ(semBibliotecas.erros, "tavirel: Biblioteca não encontrada: " + (pasta_ / "libCorvane.so").string() + "\n");
}

TEST_F(TavirelTest, BadCommandExitsTwo) {
  const TnProcesso r = Tavirel({"dbx", "init"});
  EXPECT_EQ(r.codigo, 2);
  EXPECT_THAT(r.saida, IsEmpty());
  EXPECT_EQ(r.erros, "tavirel: comando desconhecido: dbx\nUse \"tavirel --help\" para ver os comandos e as opções.\n");
}

TEST_F(TavirelTest, MissingLibrariesFailWithoutAStackTrace) {
  const TnProcesso r = Tavirel({"classes"}, {{"TAVIREL_PLUGIN_DIR", pasta_.string()}});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.erros, "tavirel: Biblioteca não encontrada: " + (pasta_ / "libCorvane.so").string() + "\n");
}


// The inventory reads the whole dictionary of both libraries: a duplicate
// table or a declaration error anywhere makes it fail.
TEST_F(TavirelTest, DbTablesListsEveryDeclaredTableWithItsOwnerAndColumnCount) {
  const TnProcesso r = Tavirel({"db", "tables"});
  ASSERT_EQ(r.codigo, 0) << r.erros;
  EXPECT_THAT(r.saida, AllOf(HasSubstr("\nEMPRESA\tplatform/framework\t2\n"),
                             ContainsRegex("\n[0-9]+ tabelas declaradas\n$")));
  EXPECT_FALSE(fs::exists(pasta_ / "data" / "tavirel.fdb"));  // needs no database
}

TEST_F(TavirelTest, DbInitCreatesTheDefaultFirebirdFileAndUpgradeChangesNothing) {
  const TnProcesso init = Tavirel({"db", "init"});
  ASSERT_EQ(init.codigo, 0) << init.erros;
  const fs::path arquivo = pasta_ / "data" / "tavirel.fdb";
  EXPECT_TRUE(fs::exists(arquivo));
  EXPECT_THAT(init.saida, AllOf(StartsWith("Banco de dados criado: " + arquivo.string() + "\n"),
                                ContainsRegex("[1-9][0-9]* tabelas criadas")));
  EXPECT_THAT(init.erros, IsEmpty());

  VerificarIdempotente({}, {{"TAVIREL_DATABASE", arquivo.string()}});
}

// A broken entry planted beside the libraries' declarations: db check names
// its file, line and entry, still compares the schema, and fails.
TEST_F(TavirelTest, DbCheckReportsAPlantedBrokenEntry) {
  const std::string banco = (pasta_ / "check.fdb").string();
  const TnProcesso init = Tavirel({"db", "init", "--database", banco});
  ASSERT_EQ(init.codigo, 0) << init.erros;
  const std::string plantada = (pasta_ / "plantada.tbl").string();
  std::ofstream(plantada) << "ENTRY TSTPLANTADA INTEGER \"Plantada\"\n"
                             "  LOOKUP TnClasseQueNinguemRegistra\n"
                             "  VALUES \"Um=1\" \"Dois=dois\"\n"
                             "END\n";

  const TnProcesso check = Tavirel({"db", "check", "--database", banco}, {{kVariavelDeclaracoesTeste, plantada}});
  EXPECT_EQ(check.codigo, 1) << check.erros;
  EXPECT_EQ(check.saida, plantada + ":2: ENTRY TSTPLANTADA: LOOKUP TnClasseQueNinguemRegistra: classe não registrada\n" +
                             plantada + ":3: ENTRY TSTPLANTADA: VALUES \"Dois=dois\": valor dois não é um inteiro para "
                                        "INTEGER\n"
                                        "Nenhuma diferença entre o dicionário e o banco de dados.\n");

  const TnProcesso semPlantada = Tavirel({"db", "check", "--database", banco});
  EXPECT_EQ(semPlantada.codigo, 0) << semPlantada.saida;
  const TnProcesso ausente =
      Tavirel({"db", "check", "--database", banco}, {{kVariavelDeclaracoesTeste, plantada + ".nao"}});
  EXPECT_EQ(ausente.codigo, 1);
  EXPECT_THAT(ausente.erros, HasSubstr("TAVIREL_DECLARACOES_TESTE: não foi possível ler " + plantada + ".nao"));
}

// The command line beside a process that holds the embedded database open,
// as the web host does: each reads what the other wrote.
TEST_F(TavirelTest, TheCommandLineSharesTheEmbeddedDatabaseWithARunningProcess) {
  const std::string banco = (pasta_ / "compartilhado.fdb").string();
  const TnProcesso init = Tavirel({"db", "init", "--database", banco});
  ASSERT_EQ(init.codigo, 0) << init.erros;

  auto aberta = fw::TnDMConexao::Conectar(banco);
  auto Contar = [&](const std::string& sql) {
    aberta->StartTransaction();  // a new snapshot, taken after the other process committed
    const auto n = aberta->Abrir(sql)->Valor(0).ComoInt64();
    aberta->Commit();
    return n;
  };
  aberta->StartTransaction();
  aberta->Executar("DELETE FROM FAIXAINSS WHERE DATAINICIAL = '2026-01-01' AND LIMITEDE > 4000");
  aberta->Executar("DELETE FROM FAIXASALFAM WHERE DATAINICIAL = '2025-01-01'");
  aberta->Executar("DELETE FROM ENTREGAOFICIAL WHERE TABELA = 'FAIXASALFAM' AND VIGENCIA = '1|01/01/2025'");
  aberta->Commit();

  const TnProcesso upgrade = Tavirel({"db", "upgrade", "--database", banco});
  ASSERT_EQ(upgrade.codigo, 0) << upgrade.erros;
  // It read this process's deletions: the official bracket the user deleted
  // stays deleted, the validity never recorded is delivered again.
  EXPECT_THAT(upgrade.saida,
              AllOf(HasSubstr("\nIncluídas em FAIXASALFAM, vigência CODIGOTABINSS=1 DATAINICIAL=01/01/2025: 1 linha "
                              "oficial\n"),
                    HasSubstr("\nLinha oficial não incluída em FAIXAINSS (CODIGOTABINSS=1 DATAINICIAL=01/01/2026 "
                              "LIMITEDE=4.354,28): a vigência já foi entregue a este banco de dados\n")));
  // And this process reads what it wrote.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FAIXASALFAM WHERE DATAINICIAL = '2025-01-01'"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FAIXAINSS WHERE DATAINICIAL = '2026-01-01'"), 3);
}

// A process whose engine holds the file alone (here tavirel given the
// installed engine's settings): the other is told so, in words.
TEST_F(TavirelTest, AFileHeldAloneByAnotherProcessIsNamedAsSuch) {
  const std::string instalada = fw::RaizFirebirdInstalada();
  if (instalada.empty()) GTEST_SKIP() << "installed Firebird root not found";
  const std::string banco = (pasta_ / "exclusivo.fdb").string();
  ASSERT_EQ(Tavirel({"db", "init", "--database", banco}).codigo, 0);
  auto aberta = fw::TnDMConexao::Conectar(banco);
  aberta->Abrir("SELECT COUNT(*) FROM EMPRESA");

  const TnProcesso check = Tavirel({"db", "check", "--database", banco}, {{"FIREBIRD", instalada}});
  EXPECT_EQ(check.codigo, 1);
  EXPECT_THAT(check.erros, HasSubstr("Não foi possível abrir o banco de dados " + banco +
                                     ": outro processo mantém o arquivo aberto só para si"));
}

TEST_F(TavirelTest, DbInitAndUpgradeOnPostgreSQL) {
  const std::optional<std::string> banco = fw::teste::BancoPostgresTemporario();
  if (!banco) GTEST_SKIP() << "TAVIREL_TEST_PG not set";

  const TnProcesso init = Tavirel({"db", "init", "--database", *banco});
  ASSERT_EQ(init.codigo, 0) << init.erros;
  EXPECT_THAT(init.saida, AllOf(Not(HasSubstr("Banco de dados criado")), ContainsRegex("[1-9][0-9]* tabelas criadas")));

  VerificarIdempotente({"--database", *banco}, {});
}

}  // namespace
}  // namespace tavirel_test
}  // namespace host
