#include "nCertificadoAutoAssinado_U.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

#include "nCertificadoDigital_U.h"

namespace fw {
namespace {

template <typename T, void (*Liberar)(T*)>
struct TnLiberador {
  void operator()(T* p) const { Liberar(p); }
};
using TnChave = std::unique_ptr<EVP_PKEY, TnLiberador<EVP_PKEY, EVP_PKEY_free>>;
using TnX509 = std::unique_ptr<X509, TnLiberador<X509, X509_free>>;
using TnPKCS12 = std::unique_ptr<PKCS12, TnLiberador<PKCS12, PKCS12_free>>;
using TnBIO = std::unique_ptr<BIO, TnLiberador<BIO, BIO_free_all>>;

void Exigir(bool ok, const char* passo) {
  if (!ok) throw ECertificadoDigital(std::string("Não foi possível criar o certificado de demonstração: ") + passo);
}

void AdicionarNome(X509_NAME* nome, const char* campo, const std::string& valor) {
  Exigir(X509_NAME_add_entry_by_txt(nome, campo, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(valor.c_str()),
                                    -1, -1, 0) == 1,
         "nome do titular");
}

}  // namespace

std::string CriarPKCS12AutoAssinado(const std::string& nomeComum, const std::string& senha, int dias) {
  TnChave chave(EVP_RSA_gen(2048));
  Exigir(chave != nullptr, "chave RSA");
  TnX509 certificado(X509_new());
  Exigir(certificado != nullptr, "certificado");
  X509_set_version(certificado.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificado.get()), 1);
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

}  // namespace fw
