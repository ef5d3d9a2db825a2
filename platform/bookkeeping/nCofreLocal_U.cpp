#include "nCofreLocal_U.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace bookkeeping {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefixo = "v1:";
constexpr size_t kTamanhoChave = 32;
constexpr size_t kTamanhoNonce = 12;
constexpr size_t kTamanhoTag = 16;

// The key, wiped when it goes out of scope.
struct TnChaveCofreLocal {
  std::array<unsigned char, kTamanhoChave> bytes{};
  ~TnChaveCofreLocal() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

std::string ErroSistema(const std::string& o_que, const std::string& caminho) {
  return o_que + " " + caminho + ": " + std::strerror(errno);
}

std::string Hex(const unsigned char* p, size_t n) {
  static constexpr char kDig[] = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += kDig[p[i] >> 4];
    s += kDig[p[i] & 15];
  }
  return s;
}

int ValorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void CriarArquivoChave(const std::string& caminho) {
  const fs::path pasta = fs::path(caminho).parent_path();
  if (!pasta.empty() && !fs::exists(pasta)) {
    fs::create_directories(pasta);
    fs::permissions(pasta, fs::perms::owner_all, fs::perm_options::replace);
  }
  const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST) return;  // another process made it first
    throw ECofreLocal(ErroSistema("Não foi possível criar a chave local", caminho));
  }
  TnChaveCofreLocal chave;
  if (RAND_bytes(chave.bytes.data(), kTamanhoChave) != 1) {
    ::close(fd);
    ::unlink(caminho.c_str());
    throw ECofreLocal("Não foi possível gerar a chave local");
  }
  std::string texto = Hex(chave.bytes.data(), kTamanhoChave) + "\n";
  const bool gravou = ::write(fd, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size()) &&
                      ::fsync(fd) == 0;
  OPENSSL_cleanse(texto.data(), texto.size());
  ::close(fd);
  if (!gravou) {
    ::unlink(caminho.c_str());
    throw ECofreLocal(ErroSistema("Não foi possível gravar a chave local", caminho));
  }
}

// A key that others may read is no longer a secret of this installation.
void ExigirProtegido(const std::string& caminho, const struct stat& st) {
  if (!S_ISREG(st.st_mode)) throw ECofreLocal("A chave local não é um arquivo: " + caminho);
  if ((st.st_mode & 077) != 0)
    throw ECofreLocal("A chave local " + caminho + " pode ser lida por outros usuários (use chmod 600)");
}

void LerChave(const std::string& caminho, TnChaveCofreLocal& chave) {
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) throw ECofreLocal(ErroSistema("Não foi possível abrir a chave local", caminho));
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    throw ECofreLocal(ErroSistema("Não foi possível ler a chave local", caminho));
  }
  try {
    ExigirProtegido(caminho, st);
  } catch (...) {
    ::close(fd);
    throw;
  }
  char texto[2 * kTamanhoChave + 2] = {};
  const ssize_t lidos = ::read(fd, texto, sizeof texto);
  ::close(fd);
  bool valida = lidos >= static_cast<ssize_t>(2 * kTamanhoChave);
  for (size_t i = 0; valida && i < kTamanhoChave; ++i) {
    const int alto = ValorHex(texto[2 * i]), baixo = ValorHex(texto[2 * i + 1]);
    valida = alto >= 0 && baixo >= 0;
    chave.bytes[i] = static_cast<unsigned char>(alto * 16 + baixo);
  }
  OPENSSL_cleanse(texto, sizeof texto);
  if (!valida) throw ECofreLocal("A chave local está danificada: " + caminho);
}

void CarregarChave(TnChaveCofreLocal& chave) {
  const std::string caminho = TnCofreLocal::CaminhoChave();
  if (!fs::exists(caminho)) CriarArquivoChave(caminho);
  LerChave(caminho, chave);
}

std::string Base64(const std::vector<unsigned char>& bytes) {
  std::string s(4 * ((bytes.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(s.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  s.resize(static_cast<size_t>(n));
  return s;
}

std::vector<unsigned char> DeBase64(std::string_view texto) {
  if (texto.empty() || texto.size() % 4 != 0) throw ECofreLocal("Valor cifrado inválido");
  std::vector<unsigned char> bytes(texto.size() / 4 * 3);
  const int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(texto.data()),
                                static_cast<int>(texto.size()));
  if (n < 0) throw ECofreLocal("Valor cifrado inválido");
  size_t preenchimento = 0;
  if (texto.back() == '=') ++preenchimento;
  if (texto.size() > 1 && texto[texto.size() - 2] == '=') ++preenchimento;
  bytes.resize(static_cast<size_t>(n) - preenchimento);
  return bytes;
}

using TnCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

TnCtx NovoContexto() {
  TnCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) throw ECofreLocal("Não foi possível iniciar a cifra");
  return ctx;
}

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

std::string TnCofreLocal::CaminhoChave() {
  if (const char* p = std::getenv("TAVIREL_CHAVE_LOCAL"); p && *p) return p;
  if (const char* p = std::getenv("XDG_CONFIG_HOME"); p && *p) return (fs::path(p) / "tavirel" / "chave_local").string();
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw ECofreLocal("Defina TAVIREL_CHAVE_LOCAL com o arquivo da chave local");
  return (fs::path(home) / ".config" / "tavirel" / "chave_local").string();
}

bool TnCofreLocal::EhCifrado(std::string_view valor) { return valor.substr(0, kPrefixo.size()) == kPrefixo; }

std::string TnCofreLocal::DecifrarGuardado(std::string_view guardado, std::string_view contexto) {
  return EhCifrado(guardado) ? Decifrar(guardado, contexto) : std::string(guardado);
}

std::string TnCofreLocal::Cifrar(std::string_view claro, std::string_view contexto) {
  TnChaveCofreLocal chave;
  CarregarChave(chave);
  std::vector<unsigned char> saida(kTamanhoNonce + claro.size() + kTamanhoTag);
  if (RAND_bytes(saida.data(), kTamanhoNonce) != 1) throw ECofreLocal("Não foi possível gerar o nonce");
  TnCtx ctx = NovoContexto();
  int n = 0, fim = 0;
  const bool ok =
      EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, chave.bytes.data(), saida.data()) == 1 &&
      EVP_EncryptUpdate(ctx.get(), nullptr, &n, Bytes(contexto), static_cast<int>(contexto.size())) == 1 &&
      EVP_EncryptUpdate(ctx.get(), saida.data() + kTamanhoNonce, &n, Bytes(claro),
                        static_cast<int>(claro.size())) == 1 &&
      EVP_EncryptFinal_ex(ctx.get(), saida.data() + kTamanhoNonce + n, &fim) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTamanhoTag,
                          saida.data() + kTamanhoNonce + claro.size()) == 1;
  if (!ok) throw ECofreLocal("Não foi possível cifrar o valor");
  return std::string(kPrefixo) + Base64(saida);
}

std::string TnCofreLocal::Decifrar(std::string_view cifrado, std::string_view contexto) {
  if (!EhCifrado(cifrado)) throw ECofreLocal("Valor cifrado inválido");
  std::vector<unsigned char> bytes = DeBase64(cifrado.substr(kPrefixo.size()));
  if (bytes.size() < kTamanhoNonce + kTamanhoTag) throw ECofreLocal("Valor cifrado inválido");
  const size_t tamanho = bytes.size() - kTamanhoNonce - kTamanhoTag;
  TnChaveCofreLocal chave;
  CarregarChave(chave);
  std::string claro(tamanho, '\0');
  TnCtx ctx = NovoContexto();
  int n = 0, fim = 0;
  const bool ok =
      EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, chave.bytes.data(), bytes.data()) == 1 &&
      EVP_DecryptUpdate(ctx.get(), nullptr, &n, Bytes(contexto), static_cast<int>(contexto.size())) == 1 &&
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(claro.data()), &n,
                        bytes.data() + kTamanhoNonce, static_cast<int>(tamanho)) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTamanhoTag,
                          bytes.data() + kTamanhoNonce + tamanho) == 1 &&
      EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(claro.data()) + n, &fim) == 1;
  if (!ok) {
    OPENSSL_cleanse(claro.data(), claro.size());
    throw ECofreLocal("O valor cifrado não confere com a chave local desta instalação");
  }
  return claro;
}

}  // namespace bookkeeping
