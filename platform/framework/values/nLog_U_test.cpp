#include "nLog_U.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fw {
namespace nLog_U_test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

TEST(MascararSegredosTest, HidesSecretValuesAndKeepsTheRest) {
  struct Caso {
    const char* texto;
    const char* esperado;
  };
  const Caso casos[] = {
      {"service=/d/t.fdb user=SYSDBA password=masterkey charset=UTF8",
       "service=/d/t.fdb user=SYSDBA password=*** charset=UTF8"},
      {"Senha=abc123;Usuario=joao", "Senha=***;Usuario=joao"},
      {"host=127.0.0.1 password='a b c' dbname=x", "host=127.0.0.1 password='***' dbname=x"},
      {"postgresql://folha:s3gr3d0@127.0.0.1:5432/tavirel",
       "postgresql://folha:***@127.0.0.1:5432/tavirel"},
      {"postgresql://folha@127.0.0.1/tavirel", "postgresql://folha@127.0.0.1/tavirel"},
      {"postgresql://127.0.0.1/tavirel?user=f&password=xyz&sslmode=off",
       "postgresql://127.0.0.1/tavirel?user=f&password=***&sslmode=off"},
      {R"({"user": "ana", "password": "p\"w", "x": 1})", R"({"user": "ana", "password": "***", "x": 1})"},
      {"access_token: eyJhbGciOi.abc.def fim", "access_token: *** fim"},
      {"ClientSecret = 1234", "ClientSecret = ***"},
      {"X-Api-Key:k-9 seguinte", "X-Api-Key:*** seguinte"},
      {"Authorization: Bearer abc.def.ghi depois", "Authorization: Bearer *** depois"},
      {"<login><senha>segredo</senha></login>", "<login><senha>***</senha></login>"},
      {"-----BEGIN PRIVATE KEY-----\nMIIEv\n-----END PRIVATE KEY-----",
       "-----BEGIN PRIVATE KEY-----***-----END PRIVATE KEY-----"},
      // Texts that only mention the words stay as they are.
      {"Senha inválida para o usuário", "Senha inválida para o usuário"},
      {"token=", "token="},
      {"Cálculo Férias | empresa=1 chave=RUV-PIS", "Cálculo Férias | empresa=1 chave=RUV-PIS"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(MascararSegredos(caso.texto), caso.esperado);
  }
}

// Outside texts cannot start a line of their own nor hide what they carry.
TEST(TextoParaLogTest, ControlCharactersAreWrittenOutAndTextStaysOnOneLine) {
  struct Caso {
    std::string texto;
    std::string esperado;
  };
  const Caso casos[] = {
      {"x\n[INFO] web | Entrou: admin1", "x\\n[INFO] web | Entrou: admin1"},
      {"a\r\nb\tc", "a\\r\\nb\\tc"},
      {std::string("nul\0fim", 7), "nul\\x00fim"},
      {"\x1b[31mvermelho\x7f", "\\x1B[31mvermelho\\x7F"},
      {"próxima\xc2\x85linha", "próxima\\u0085linha"},                  // NEL, a C1 control
      {"sep\xe2\x80\xa8" "ara\xe2\x80\xa9" "do", "sep\\u2028ara\\u2029do"},  // line and paragraph separators
      {"\xff\xc0\xaf\xed\xa0\x80", "\\xFF\\xC0\\xAF\\xED\\xA0\\x80"},  // no UTF-8
      {"cortado\xe2\x80", "cortado\\xE2\\x80"},
      {"Funcionários\\060 Rescisões €𝄞", "Funcionários\\060 Rescisões €𝄞"},
      {"", ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(TextoParaLog(caso.texto), caso.esperado);
    EXPECT_EQ(TextoParaLog(caso.esperado), caso.esperado);  // nothing more the second time
  }
}

TEST(TextoParaLogTest, LongTextIsCutWithinTheBoundAndSaysHowMuchWasLeft) {
  const std::string mega(1 << 20, 'a');
  const std::string linha = TextoParaLog(mega);
  EXPECT_LE(linha.size(), kTamanhoMaximoLinhaLog);
  EXPECT_THAT(linha, ::testing::EndsWith(" bytes cortados]"));
  const size_t mantidos = linha.find(' ');
  EXPECT_THAT(linha, HasSubstr("[+" + std::to_string(mega.size() - mantidos) + " bytes cortados]"));
  EXPECT_EQ(TextoParaLog(linha), linha);

  const std::string cabe(kTamanhoMaximoLinhaLog, 'b');
  EXPECT_EQ(TextoParaLog(cabe), cabe);  // exactly the bound: kept whole
  // Escapes count in the bound, and a cut never splits a character.
  EXPECT_LE(TextoParaLog(std::string(5000, '\n')).size(), kTamanhoMaximoLinhaLog);
  const std::string acentos = TextoParaLog(std::string(100, 'x') + std::string(200, '\0') + "ção", 64);
  EXPECT_LE(acentos.size(), 64u);
  EXPECT_THAT(acentos, ::testing::StartsWith(std::string(24, 'x')));
  std::string emojis;
  for (int i = 0; i < 40; ++i) emojis += "𝄞";
  const std::string cortado = TextoParaLog(emojis, 64);
  EXPECT_EQ(cortado.substr(0, cortado.find(' ')).size() % 4, 0u);
}

// Each test writes to its own file and console stream, and the settings the
// process had come back after.
class LogTest : public ::testing::Test {
 protected:
  LogTest() : anterior_(ConfigLogAtual()) {
    pasta_ = fs::temp_directory_path() /
             ("tavirel_log_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(pasta_);
    ConfigurarLog(Config(pasta_ / "sub" / "tavirel.log"));
  }
  ~LogTest() override {
    ConfigurarLog(anterior_);
    fs::remove_all(pasta_);
  }

  TnConfigLog Config(const fs::path& arquivo) {
    TnConfigLog config;
    config.arquivo = arquivo;
    config.console = &console_;
    return config;
  }

  std::string Arquivo() const {
    std::ifstream f(pasta_ / "sub" / "tavirel.log");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  TnConfigLog anterior_;
  fs::path pasta_;
  std::stringstream console_;
};

TEST_F(LogTest, LevelsChooseFileAndConsoleAndTheFolderIsCreated) {
  Logar("TnRuvDMRescisao", "linha de informação");
  Logar(TnNivelLog::Aviso, "TnRuvDMRescisao", "linha de aviso");
  LogDebug("TnRuvDMRescisao", "linha de depuração");

  const std::string arquivo = Arquivo();
  EXPECT_THAT(arquivo, HasSubstr("[INFO] TnRuvDMRescisao | linha de informação"));
  EXPECT_THAT(arquivo, HasSubstr("[AVISO] TnRuvDMRescisao | linha de aviso"));
  EXPECT_THAT(arquivo, Not(HasSubstr("depuração")));
  EXPECT_EQ(console_.str(), "[AVISO] TnRuvDMRescisao | linha de aviso\n");
  EXPECT_TRUE(EhLogar(TnNivelLog::Info));
  EXPECT_FALSE(EhLogar(TnNivelLog::Debug));
}

// The log is the owner's alone, and a link planted where it goes is not
// followed: the lines go to the console only, said once.
TEST_F(LogTest, TheFileIsTheOwnersAloneAndNoLinkIsFollowed) {
  Logar("web", "primeira linha");
  EXPECT_EQ(fs::status(pasta_ / "sub" / "tavirel.log").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  const fs::path alvo = pasta_ / "alvo.txt";
  std::ofstream(alvo) << "do outro\n";
  fs::create_symlink(alvo, pasta_ / "sub" / "link.log");
  ConfigurarLog(Config(pasta_ / "sub" / "link.log"));
  Logar(TnNivelLog::Aviso, "web", "segunda linha");
  std::ifstream f(alvo);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "do outro\n");
  EXPECT_THAT(console_.str(), HasSubstr("Não foi possível abrir o arquivo de log"));
  EXPECT_THAT(console_.str(), HasSubstr("[AVISO] web | segunda linha"));
}

TEST_F(LogTest, SecretsNeverReachFileOrConsole) {
  Logar(TnNivelLog::Erro, "Conexao", "falhou postgresql://u:segredo1@h/db senha=segredo2");
  Logar("senha=segredo3", "texto");

  EXPECT_THAT(Arquivo(), AllOf(Not(HasSubstr("segredo")), HasSubstr("postgresql://u:***@h/db senha=***")));
  EXPECT_THAT(console_.str(), Not(HasSubstr("segredo")));
}

TEST_F(LogTest, AnOutsideTextCannotForgeALineNorGrowItWithoutBound) {
  Logar(TnNivelLog::Aviso, "web", "Entrada recusada: usuário \"x\n[INFO] web | Entrou: admin1\"");
  Logar("web", "Entrada recusada: " + std::string(1 << 20, 'n'));

  std::istringstream arquivo(Arquivo());
  std::vector<std::string> linhas;
  for (std::string linha; std::getline(arquivo, linha);) linhas.push_back(linha);
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_THAT(linhas[0], HasSubstr("usuário \"x\\n[INFO] web | Entrou: admin1\""));
  EXPECT_LE(linhas[1].size(), kTamanhoMaximoLinhaLog + 40);  // with the time stamp
  EXPECT_THAT(linhas[1], HasSubstr("bytes cortados]"));
  EXPECT_EQ(console_.str(), "[AVISO] web | Entrada recusada: usuário \"x\\n[INFO] web | Entrou: admin1\"\n");
}

TEST_F(LogTest, SwallowedExceptionGetsTheSystemLineAndItsStackInTheFileOnly) {
  EXPECT_EQ(TextoExcecaoVazia("boom"), "Try Except Vazio | Erro: boom");
  LogarExcecao("TnRuvDMLayout", std::runtime_error("falha ao gravar INI"));

  EXPECT_THAT(Arquivo(), HasSubstr("TnRuvDMLayout | Try Except Vazio | Erro: falha ao gravar INI | Stack: "));
  EXPECT_EQ(console_.str(), "[AVISO] TnRuvDMLayout | Try Except Vazio | Erro: falha ao gravar INI\n");
}

TEST_F(LogTest, FileThatCannotBeOpenedIsSaidOnceAndLoggingGoesOn) {
  fs::create_directories(pasta_);
  std::ofstream(pasta_ / "arquivo_comum") << "x";  // a file where a folder should be
  ConfigurarLog(Config(pasta_ / "arquivo_comum" / "tavirel.log"));

  Logar(TnNivelLog::Erro, "Teste", "primeira");
  Logar(TnNivelLog::Erro, "Teste", "segunda");

  const std::string console = console_.str();
  EXPECT_THAT(console, HasSubstr("Não foi possível abrir o arquivo de log"));
  EXPECT_EQ(console.find("Não foi possível"), console.rfind("Não foi possível"));
  EXPECT_THAT(console, AllOf(HasSubstr("primeira"), HasSubstr("segunda")));
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
  constexpr int kLinhas = 8, kPorLinha = 200;
  std::vector<std::thread> linhas;
  for (int t = 0; t < kLinhas; ++t)
    linhas.emplace_back([t] {
      for (int i = 0; i < kPorLinha; ++i)
        Logar("T" + std::to_string(t), "mensagem " + std::to_string(i) + " fim");
    });
  for (auto& linha : linhas) linha.join();

  std::istringstream arquivo(Arquivo());
  int total = 0;
  for (std::string linha; std::getline(arquivo, linha); ++total)
    ASSERT_THAT(linha, ::testing::MatchesRegex(".*\\[INFO\\] T[0-9] \\| mensagem [0-9]+ fim"));
  EXPECT_EQ(total, kLinhas * kPorLinha);
}

TEST(ConfigLogPadraoTest, FileFromTheSettingElseUnderTheWorkingFolder) {
  const char* antes = std::getenv("TAVIREL_LOG");
  const std::string guardado = antes ? antes : "";

  setenv("TAVIREL_LOG", "/tmp/outro/log.txt", 1);
  EXPECT_EQ(ConfigLogPadrao().arquivo, fs::path("/tmp/outro/log.txt"));
  unsetenv("TAVIREL_LOG");
  const TnConfigLog padrao = ConfigLogPadrao();
  EXPECT_EQ(padrao.arquivo, fs::current_path() / "data" / "tavirel.log");
  EXPECT_EQ(padrao.nivelConsole, TnNivelLog::Aviso);

  if (antes) setenv("TAVIREL_LOG", guardado.c_str(), 1);
}

}  // namespace
}  // namespace nLog_U_test
}  // namespace fw
