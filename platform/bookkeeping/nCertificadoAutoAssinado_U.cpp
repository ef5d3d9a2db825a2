#include "nCertificadoAutoAssinado_U.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "nCertificadoDigital_U.h"
#include "nValidacaoCertificado_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

template <typename T, void (*Liberar)(T*)>
struct TnLiberador {
  void operator()(T* p) const { Liberar(p); }
};
using TnChave = std::unique_ptr<EVP_PKEY, TnLiberador<EVP_PKEY, EVP_PKEY_free>>;
using TnX509 = std::unique_ptr<X509, TnLiberador<X509, X509_free>>;
using TnPKCS12 = std::unique_ptr<PKCS12, TnLiberador<PKCS12, PKCS12_free>>;
using TnBIO = std::unique_ptr<BIO, TnLiberador<BIO, BIO_free_all>>;
using TnBN = std::unique_ptr<BIGNUM, TnLiberador<BIGNUM, BN_free>>;

void Exigir(bool ok, const char* passo) {
  if (!ok) throw ECertificadoDigital(std::string("Não foi possível criar o certificado de demonstração: ") + passo);
}

void AdicionarNome(X509_NAME* nome, const char* campo, const std::string& valor) {
  Exigir(X509_NAME_add_entry_by_txt(nome, campo, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(valor.c_str()),
                                    -1, -1, 0) == 1,
         "nome do titular");
}

// 63 random bits with the top one set: positive, and always 16 hexadecimal digits.
void SortearSerial(X509* certificado) {
  TnBN numero(BN_new());
  Exigir(numero != nullptr && BN_rand(numero.get(), 63, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) == 1, "número de série");
  Exigir(BN_to_ASN1_INTEGER(numero.get(), X509_get_serialNumber(certificado)) != nullptr, "número de série");
}

// Written whole with mode 0600, never over an existing file.
void GravarArquivoPrivado(const std::string& caminho, const std::string& conteudo) {
  const std::filesystem::path pasta = std::filesystem::path(caminho).parent_path();
  if (std::filesystem::create_directories(pasta))
    std::filesystem::permissions(pasta, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
  const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    throw ECertificadoDigital("Não foi possível gravar o arquivo do certificado digital " + caminho + ": " +
                              std::strerror(errno));
  std::size_t escrito = 0;
  while (escrito < conteudo.size()) {
    const ssize_t n = ::write(fd, conteudo.data() + escrito, conteudo.size() - escrito);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int erro = errno;
      ::close(fd);
      std::filesystem::remove(caminho);
      throw ECertificadoDigital("Não foi possível gravar o arquivo do certificado digital " + caminho + ": " +
                                std::strerror(erro));
    }
    escrito += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace

std::string SenhaAleatoriaCertificado() {
  unsigned char bytes[16];
  Exigir(RAND_bytes(bytes, sizeof bytes) == 1, "senha");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string senha;
  for (unsigned char b : bytes) {
    senha += kHex[b >> 4];
    senha += kHex[b & 0xF];
  }
  OPENSSL_cleanse(bytes, sizeof bytes);
  return senha;
}

TnCertificadoDigital GravarCertificadoAutoAssinado(TnDMConexao& conexao, int empresa, const std::string& nomeComum,
                                                   int dias, const std::string& pasta) {
  std::string senha = SenhaAleatoriaCertificado();
  std::string pfx = CriarPKCS12AutoAssinado(nomeComum, senha, dias);
  const auto limpar = [&] {
    OPENSSL_cleanse(senha.data(), senha.size());
    OPENSSL_cleanse(pfx.data(), pfx.size());
  };
  try {
    const std::string serial = TnCertificadoDigital::DePKCS12(pfx, senha).Serial();
    const std::string caminho = pasta.empty()
                                    ? TnControleValidacaoCertificado::MontarCaminhoCertificado(serial)
                                    : TnControleValidacaoCertificado::MontarCaminhoCertificado(serial, pasta);
    GravarArquivoPrivado(caminho, pfx);
    try {
      TnCertificadoDigital certificado = TnControleCertificadoDigital::Registrar(conexao, empresa, caminho, senha);
      limpar();
      return certificado;
    } catch (...) {
      std::filesystem::remove(caminho);
      throw;
    }
  } catch (...) {
    limpar();
    throw;
  }
}

std::string CriarPKCS12AutoAssinado(const std::string& nomeComum, const std::string& senha, int dias) {
  TnChave chave(EVP_RSA_gen(2048));
  Exigir(chave != nullptr, "chave RSA");
  TnX509 certificado(X509_new());
  Exigir(certificado != nullptr, "certificado");
  X509_set_version(certificado.get(), 2);
  SortearSerial(certificado.get());
  Exigir(X509_gmtime_adj(X509_getm_notBefore(certificado.get()), 0) != nullptr, "validade");
  Exigir(X509_gmtime_adj(X509_getm_notAfter(certificado.get()), 60L * 60 * 24 * dias) != nullptr, "validade");
  X509_NAME* nome = X509_get_subject_name(certificado.get());
  AdicionarNome(nome, "C", "BR");
  AdicionarNome(nome, "O", "Tavirel Demonstração");
  AdicionarNome(nome, "CN", nomeComum);
  Exigir(X509_set_issuer_name(certificado.get(), nome) == 1, "emissor");
  Exigir(X509_set_pubkey(certificado.get(), chave.get()) == 1, "chave pública");
  Exigir(X509_sign(certificado.get(), chave.get(), EVP_sha256()) > 0, "assinatura");
  TnPKCS12 p12(PKCS12_create(senha.c_str(), "demonstracao", chave.get(), certificado.get(), nullptr, 0, 0, 0, 0, 0));
  Exigir(p12 != nullptr, "PKCS#12");
  TnBIO memoria(BIO_new(BIO_s_mem()));
  Exigir(memoria != nullptr && i2d_PKCS12_bio(memoria.get(), p12.get()) == 1, "PKCS#12");
  char* dados = nullptr;
  const long tamanho = BIO_get_mem_data(memoria.get(), &dados);
  return std::string(dados, static_cast<std::size_t>(tamanho));
}

}  // namespace bookkeeping
