#include "nArquivoProtegido_U.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>

namespace fw {

namespace {

constexpr mode_t kSoDoDono = S_IRUSR | S_IWUSR;

[[noreturn]] void FalhaArquivo(const std::filesystem::path& caminho, int erro) {
  if (erro == EEXIST) throw std::runtime_error("O arquivo já existe: " + caminho.string());
  if (erro == ELOOP) throw std::runtime_error("O arquivo é um link simbólico, não gravado: " + caminho.string());
  throw std::runtime_error("Não foi possível gravar o arquivo " + caminho.string() + ": " + std::strerror(erro));
}

bool EscreverTudo(int descritor, std::string_view texto) {
  while (!texto.empty()) {
    const ssize_t escritos = ::write(descritor, texto.data(), texto.size());
    if (escritos < 0 && errno == EINTR) continue;
    if (escritos <= 0) return false;
    texto.remove_prefix(static_cast<std::size_t>(escritos));
  }
  return true;
}

bool EhLink(const std::filesystem::path& caminho) {
  struct stat info{};
  return ::lstat(caminho.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

void GravarArquivoNovo(const std::filesystem::path& caminho, std::string_view conteudo) {
  const int descritor = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kSoDoDono);
  if (descritor < 0) FalhaArquivo(caminho, EhLink(caminho) ? ELOOP : errno);
  const bool escrito = EscreverTudo(descritor, conteudo);
  const int erro = errno;
  if (::close(descritor) != 0 || !escrito) {
    ::unlink(caminho.c_str());
    FalhaArquivo(caminho, escrito ? errno : erro);
  }
}

void SubstituirArquivo(const std::filesystem::path& caminho, std::string_view conteudo) {
  if (EhLink(caminho)) FalhaArquivo(caminho, ELOOP);
  std::random_device aleatorio;
  std::filesystem::path temporario = caminho;
  temporario += ".novo-" + std::to_string(aleatorio());
  GravarArquivoNovo(temporario, conteudo);
  if (::rename(temporario.c_str(), caminho.c_str()) != 0) {
    const int erro = errno;
    ::unlink(temporario.c_str());
    FalhaArquivo(caminho, erro);
  }
}

TnArquivoAnexado::TnArquivoAnexado(const std::filesystem::path& caminho)
    : descritor_(::open(caminho.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kSoDoDono)) {
  if (descritor_ < 0) FalhaArquivo(caminho, errno);
  if (::fchmod(descritor_, kSoDoDono) != 0) {
    const int erro = errno;
    ::close(descritor_);
    FalhaArquivo(caminho, erro);
  }
}

TnArquivoAnexado::~TnArquivoAnexado() {
  if (descritor_ >= 0) ::close(descritor_);
}

bool TnArquivoAnexado::Escrever(std::string_view texto) { return EscreverTudo(descritor_, texto); }

}  // namespace fw
