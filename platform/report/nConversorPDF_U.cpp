#include "nConversorPDF_U.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace report {

namespace {

bool Executavel(const std::filesystem::path& p) { return !p.empty() && ::access(p.c_str(), X_OK) == 0; }

// Waits for the child up to the limit; on the limit kills its process group.
// The child's exit status, or -1 when it was killed for its time.
int EsperarConversor(pid_t pid, int segundos) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
  int status = 0;
  for (;;) {
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) return -2;
    if (std::chrono::steady_clock::now() >= limite) {
      ::kill(-pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // What the browser left running in its group goes with it.
  ::kill(-pid, SIGKILL);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

std::filesystem::path ConversorPDF() {
  if (const char* escolhido = std::getenv("TAVIREL_CHROMIUM"); escolhido && *escolhido)
    return Executavel(escolhido) ? std::filesystem::path(escolhido) : std::filesystem::path();
  for (const char* p : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
    if (Executavel(p)) return p;
  return {};
}

bool ConversorPDFDisponivel() { return !ConversorPDF().empty(); }

std::string ConverterHTMLParaPDF(const std::filesystem::path& pasta, const std::filesystem::path& html,
                                 int segundos) {
  const std::filesystem::path conversor = ConversorPDF();
  if (conversor.empty()) throw EConversorPDFAusente(kMsgConversorPDFAusente);
  const std::filesystem::path pdf = pasta / "documento.pdf";
  const std::filesystem::path log = pasta / "conversor.log";
  std::vector<std::string> argumentos = {conversor.string(),
                                         "--headless",
                                         "--disable-gpu",
                                         "--no-first-run",
                                         "--disable-extensions",
                                         "--disable-background-networking",
                                         "--no-pdf-header-footer",
                                         "--user-data-dir=" + (pasta / "perfil").string(),
                                         "--print-to-pdf=" + pdf.string(),
                                         "file://" + std::filesystem::absolute(html).string()};
  // The browser's sandbox refuses to start as root.
  if (::geteuid() == 0) argumentos.insert(argumentos.begin() + 1, "--no-sandbox");
  std::vector<char*> argv;
  for (std::string& a : argumentos) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid < 0) throw EConversorPDF("Não foi possível iniciar o conversor de PDF");
  if (pid == 0) {
    ::setpgid(0, 0);
    const int nulo = ::open("/dev/null", O_RDONLY);
    const int saida = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
    if (nulo >= 0) ::dup2(nulo, STDIN_FILENO);
    if (saida >= 0) {
      ::dup2(saida, STDOUT_FILENO);
      ::dup2(saida, STDERR_FILENO);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::setpgid(pid, pid);
  const int status = EsperarConversor(pid, segundos);
  if (status == -1)
    throw EConversorPDF("O conversor de PDF excedeu o tempo limite de " + std::to_string(segundos) + " segundos");
  std::ifstream arquivo(pdf, std::ios::binary);
  if (status != 0 || !arquivo)
    throw EConversorPDF("O conversor de PDF falhou (saída " + std::to_string(status) + ")");
  std::ostringstream conteudo;
  conteudo << arquivo.rdbuf();
  return conteudo.str();
}

}  // namespace report
