// The machine check: the system's lines, and the EFD-Reinf probes against a
// loopback server that speaks TLS 1.2 only (openssl s_server -tls1_2): two
// error lines and one success line under each address; an address not
// configured fails each probe with its setting's message.
#include "nRuvDPValidarConfiguracaoMaquina_U.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nRuvDPValidarConfiguracaoMaquina_U_test {
namespace {

namespace fs = std::filesystem;

// Binding to port 0, which the zeroed address holds, makes the kernel choose a free port, and
// getsockname reads the choice back. The socket is closed before returning so that s_server can
// bind the same number.
int PortaLivreMaquina() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  ::close(s);
  return ntohs(a.sin_port);
}

// Tells only whether something listens on the port: the TCP connection is opened and dropped with
// no TLS handshake, so it serves as the readiness check while the server starts.
bool AceitaConexao(int porta) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(porta));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(s);
  return ok;
}

// openssl s_server on the loopback, TLS 1.2 only, answering every GET with its status page.
class TnServidorTLS12Teste {
 public:
  // The certificate files and the port must exist before the fork, since the child builds its
  // command line from them and the parent builds the addresses from the same port.
  explicit TnServidorTLS12Teste(const std::string& pasta) {
    const fw::teste::TnCertificadoServidorTeste c = fw::teste::CriarCertificadoServidorTeste(pasta);
    pem_ = c.pem;
    porta_ = PortaLivreMaquina();
    // The child sees 0 here and turns into openssl; the parent keeps the child's pid for the
    // destructor.
    pid_ = ::fork();
    if (pid_ == 0) {
      const std::string aceitar = "127.0.0.1:" + std::to_string(porta_);
      // Both output streams go to /dev/null so that openssl's messages stay out of the test's
      // output. The _exit(127) is reached only when execlp fails, and leaves without running the
      // exit handlers inherited from the test process.
      const int nulo = ::open("/dev/null", O_WRONLY);
      ::dup2(nulo, 1);
      ::dup2(nulo, 2);
      ::execlp("openssl", "openssl", "s_server", "-accept", aceitar.c_str(), "-cert", c.arquivoCertificado.c_str(),
               "-key", c.arquivoChave.c_str(), "-tls1_2", "-www", "-quiet", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Waits at most 100 times 50 ms, about 5 seconds, and stops at the first accepted connection.
    // If openssl never starts the constructor still returns, and the TLS 1.2 success line the test
    // expects is then missing.
    for (int i = 0; i < 100 && !AceitaConexao(porta_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // waitpid reaps the child after the signal, so no zombie stays behind. The test on pid_ matters:
  // a failed fork leaves -1, and kill with -1 would signal every process this user may signal.
  ~TnServidorTLS12Teste() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  std::string Endereco(const std::string& caminho) const {
    return "https://127.0.0.1:" + std::to_string(porta_) + caminho;
  }
  const std::string& PEM() const { return pem_; }

 private:
  pid_t pid_ = -1;
  int porta_ = 0;
  std::string pem_;
};

class ValidarMaquinaTeste : public fw::teste::TnTesteModulo {
 protected:
  // The environment belongs to the whole process, so settings left here would reach later tests,
  // and SemEnderecoCadaTentativaFalha depends on finding the addresses unset.
  void TearDown() override {
    for (const char* v : {"TAVIREL_SERVICO_REINF_CONSULTA_1", "TAVIREL_SERVICO_REINF_CONSULTA_2",
                          bookkeeping::kConfigAutoridadesServicos})
      ::unsetenv(v);
    fw::teste::TnTesteModulo::TearDown();
  }
  // Creates the module by its class name and returns its message tree as text. Execution is
  // expected to succeed even when probes fail, since failures are findings in the tree.
  std::string Validar() {
    report::TnSubProcesso p("TnRuvDPValidarConfiguracaoMaquina");
    p->SetMsgTreeExibir(false);
    EXPECT_TRUE(p->ExecutarProcesso());
    return p->Mensagens().EmTexto();
  }
};

TEST_P(ValidarMaquinaTeste, SoTLS12RespondeSobCadaEndereco) {
  const std::string pasta = (fs::path(::testing::TempDir()) / ("maquina_" + std::to_string(::getpid()))).string();
  fs::create_directories(pasta);
  TnServidorTLS12Teste servidor(pasta);
  // The server's own PEM becomes the authorities file, so the client can verify the test
  // certificate. The temporary stream closes at the end of the statement, so the file is complete
  // before the module reads it.
  std::ofstream(pasta + "/ca.pem") << servidor.PEM();
  ::setenv(bookkeeping::kConfigAutoridadesServicos, (pasta + "/ca.pem").c_str(), 1);
  ::setenv("TAVIREL_SERVICO_REINF_CONSULTA_1", servidor.Endereco("/").c_str(), 1);
  ::setenv("TAVIREL_SERVICO_REINF_CONSULTA_2", servidor.Endereco("/consulta/lotes").c_str(), 1);
  const std::string texto = Validar();
  // Both settings must lead to this one address: the first is configured as "/" and gains the
  // path, the second already has it and must not get it twice.
  const std::string teste = servidor.Endereco("/consulta/lotes");
  EXPECT_NE(texto.find("[ok] TLS 1.2 está habilitado via \"OpenSSL\"\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("[info] Biblioteca TLS do sistema: OpenSSL"), std::string::npos) << texto;
  EXPECT_NE(texto.find(" - Versão "), std::string::npos) << texto;
  for (const std::string rotulo : {"Produção: ", "Produção restrita: "}) {
    const std::size_t linha = texto.find("  [erro] " + rotulo + teste + "\n");
    ASSERT_NE(linha, std::string::npos) << texto;
    const std::string sob = texto.substr(linha);
    // Position of the first line break plus one is the start of the next line, so the TLS 1.0
    // failure must stand directly under the address line.
    EXPECT_EQ(sob.find("    [erro] Comunicação utilizando TLS 1.0 falhou."), sob.find('\n') + 1) << sob;
    EXPECT_NE(sob.find("    [erro] Comunicação utilizando TLS 1.1 falhou."), std::string::npos) << sob;
    EXPECT_NE(sob.find("    [ok] Comunicação utilizando TLS 1.2 realizada com sucesso.\n"), std::string::npos) << sob;
  }
  EXPECT_TRUE(texto.ends_with("\n[aviso] Validação do ambiente concluída.\n")) << texto;
}

// With no address set, the setting's name stands where the address would be on the heading line.
TEST_P(ValidarMaquinaTeste, SemEnderecoCadaTentativaFalha) {
  const std::string texto = Validar();
  EXPECT_NE(texto.find("  [erro] Produção: TAVIREL_SERVICO_REINF_CONSULTA_1\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("    [erro] Comunicação utilizando TLS 1.2 falhou. Endereço do serviço EFD-Reinf "
                       "ConsultarLoteEventos do ambiente 2 (Produção restrita) não configurado "
                       "(TAVIREL_SERVICO_REINF_CONSULTA_2).\n"),
            std::string::npos)
      << texto;
}

TEST(ValidarMaquina, VersaoNomeEEndereco) {
  EXPECT_EQ(VersaoDoKernel("6.1.0-18-amd64"), "Versão 6.1 (Build 0)");
  EXPECT_EQ(VersaoDoKernel("5.15.146.1-microsoft-standard-WSL2"), "Versão 5.15 (Build 146)");
  EXPECT_THROW(VersaoDoKernel("x"), std::runtime_error);
  EXPECT_EQ(NomeDoSistema("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
            "Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(NomeDoSistema("NAME=Alpine\n"), "Alpine");
  EXPECT_EQ(EnderecoTesteReinf("https://h/"), "https://h/consulta/lotes");
  EXPECT_EQ(EnderecoTesteReinf("https://h/consulta/lotes"), "https://h/consulta/lotes");
}

TAVIREL_NOS_DOIS_MOTORES(ValidarMaquinaTeste);

}  // namespace
}  // namespace nRuvDPValidarConfiguracaoMaquina_U_test
}  // namespace ostrel
