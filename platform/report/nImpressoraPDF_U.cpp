#include "nImpressoraPDF_U.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "nConversorPDF_U.h"
#include "nPastaPrivada_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace report {

namespace {

constexpr const char* kQpdf = "/usr/bin/qpdf";

// What a program printed on its standard output, and its exit status; run
// with an argument vector, never through a shell.
struct TnSaidaPrograma {
  int status = -1;
  std::string saida;
};

TnSaidaPrograma Executar(std::vector<std::string> argumentos) {
  std::vector<char*> argv;
  for (std::string& a : argumentos) argv.push_back(a.data());
  argv.push_back(nullptr);
  int tubo[2];
  if (::pipe(tubo) != 0) throw EImpressoraPDF("Não foi possível iniciar o contador de páginas do PDF");
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(tubo[0]);
    ::close(tubo[1]);
    throw EImpressoraPDF("Não foi possível iniciar o contador de páginas do PDF");
  }
  if (pid == 0) {
    const int nulo = ::open("/dev/null", O_RDWR);
    if (nulo >= 0) {
      ::dup2(nulo, STDIN_FILENO);
      ::dup2(nulo, STDERR_FILENO);
    }
    ::dup2(tubo[1], STDOUT_FILENO);
    ::close(tubo[0]);
    ::close(tubo[1]);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(tubo[1]);
  TnSaidaPrograma r;
  char bloco[512];
  for (;;) {
    const ssize_t n = ::read(tubo[0], bloco, sizeof bloco);
    if (n > 0) {
      r.saida.append(bloco, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(tubo[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The PDF of the document, in the private folder.
std::filesystem::path ImprimirNaPasta(const TnPastaPrivada& pasta, std::string_view html) {
  if (!ConversorPDFDisponivel()) throw EImpressoraPDFAusente(kMsgImpressoraPDFAusente);
  const auto arquivo = pasta.Caminho() / "documento.html";
  {
    std::ofstream f(arquivo, std::ios::binary);
    f.write(html.data(), static_cast<std::streamsize>(html.size()));
    if (!f) throw EImpressoraPDF("Não foi possível gravar o documento a imprimir");
  }
  try {
    ConverterHTMLParaPDF(pasta.Caminho(), arquivo);
  } catch (const EConversorPDFAusente&) {
    throw EImpressoraPDFAusente(kMsgImpressoraPDFAusente);
  } catch (const EConversorPDF& e) {
    throw EImpressoraPDF(e.what());
  }
  return pasta.Caminho() / "documento.pdf";
}

// The file goes in whole: written beside its place under a name of its own,
// then renamed over it (a link in its place is replaced, never written
// through).
void GravarSubstituindo(const std::filesystem::path& origem, const std::filesystem::path& destino) {
  std::random_device aleatorio;
  const std::filesystem::path temporario =
      destino.parent_path() / ("." + destino.filename().string() + "." + std::to_string(aleatorio()) + ".tmp");
  {
    const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0) throw EImpressoraPDF("Não foi possível gravar o arquivo " + destino.string());
    std::ifstream entrada(origem, std::ios::binary);
    std::string conteudo((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    const char* p = conteudo.data();
    std::size_t falta = conteudo.size();
    bool ok = true;
    while (falta > 0) {
      const ssize_t n = ::write(fd, p, falta);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = false;
        break;
      }
      p += n;
      falta -= static_cast<std::size_t>(n);
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
      std::filesystem::remove(temporario);
      throw EImpressoraPDF("Não foi possível gravar o arquivo " + destino.string());
    }
  }
  std::error_code erro;
  std::filesystem::rename(temporario, destino, erro);
  if (erro) {
    std::filesystem::remove(temporario);
    throw EImpressoraPDF("Não foi possível gravar o arquivo " + destino.string());
  }
}

struct TnImpressoraDoContexto {
  std::shared_ptr<ITnImpressoraPDF> impressora;
};

}  // namespace

int PaginasDoPDF(const std::filesystem::path& pdf) {
  if (::access(kQpdf, X_OK) != 0) throw EImpressoraPDF(kMsgContadorPaginasAusente);
  const TnSaidaPrograma r = Executar({kQpdf, "--show-npages", pdf.string()});
  try {
    std::size_t lidos = 0;
    const int paginas = std::stoi(r.saida, &lidos);
    if (r.status == 0 && paginas > 0) return paginas;
  } catch (const std::exception&) {
  }
  throw EImpressoraPDF("Não foi possível contar as páginas do PDF");
}

bool TnImpressoraPDFChromium::Disponivel() const { return ConversorPDFDisponivel(); }

int TnImpressoraPDFChromium::Imprimir(std::string_view html, const std::filesystem::path& destino) {
  TnPastaPrivada pasta("tavirel-impressao");
  const auto pdf = ImprimirNaPasta(pasta, html);
  const int paginas = PaginasDoPDF(pdf);
  GravarSubstituindo(pdf, destino);
  return paginas;
}

int TnImpressoraPDFChromium::ContarPaginas(std::string_view html) {
  TnPastaPrivada pasta("tavirel-impressao");
  return PaginasDoPDF(ImprimirNaPasta(pasta, html));
}

ITnImpressoraPDF& ImpressoraPDF(fw::TnContextoHost& contexto) {
  auto& guarda = contexto.Servico<TnImpressoraDoContexto>();
  if (!guarda.impressora) guarda.impressora = std::make_shared<TnImpressoraPDFChromium>();
  return *guarda.impressora;
}

ITnImpressoraPDF& ImpressoraPDF() { return ImpressoraPDF(fw::TnContextoHost::Atual()); }

void DefinirImpressoraPDF(fw::TnContextoHost& contexto, std::shared_ptr<ITnImpressoraPDF> impressora) {
  contexto.Servico<TnImpressoraDoContexto>().impressora = std::move(impressora);
}

}  // namespace report
