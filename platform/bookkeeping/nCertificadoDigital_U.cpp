#include "nCertificadoDigital_U.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

#include "nCofreLocal_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace bookkeeping {

using namespace fw;

// Frees an OpenSSL object with its own function. Outside the anonymous
// namespace: TnCertificadoDigital::TDados keeps a key and a certificate so.
template <class T, void (*F)(T*)>
struct TnLibera {
  void operator()(T* p) const { F(p); }
};

namespace {

// The table is the layer's own: one certificate per company, for every event.
constexpr char kDeclaracao[] = R"tbl(
# A company's A1 certificate: the PKCS#12 file on this machine and its
# password, enciphered under the installation's local key (never in clear).
TABLE ESOCIALCERTIFICADO "Certificado Digital da Empresa"
  CODIGOEMPRESA        SMALLINT      NOT NULL  "Empresa"
  CAMINHOCERTIFICADO   VARCHAR(500)  NOT NULL  "Arquivo do Certificado"
  SENHACERTIFICADO     VARCHAR(400)  NOT NULL
  SERIALCERTIFICADO    VARCHAR(64)             "Número de Série"
  SUJEITOCERTIFICADO   VARCHAR(500)            "Titular"
  INSCRFEDERAL         VARCHAR(18)             "CNPJ do Certificado"
  VALIDADEINICIAL      TIMESTAMP               "Válido de"
  VENCIMENTO           TIMESTAMP               "Vencimento"
  DATAALTERACAO        TIMESTAMP               "Data Alteração"
  KEY CODIGOEMPRESA

# The certificate of an attorney (CERTIFICADOOUTORGA) that signs for the
# companies it holds a power of attorney for, kept the same way.
TABLE ESOCIALCERTIFICADOOUTORGA "Certificado Digital do Outorgado"
  CODIGOCERTIFICADOOUTORGA  INTEGER       NOT NULL  "Outorgado"
  CAMINHOCERTIFICADO        VARCHAR(500)  NOT NULL  "Arquivo do Certificado"
  SENHACERTIFICADO          VARCHAR(400)  NOT NULL
  SERIALCERTIFICADO         VARCHAR(64)             "Número de Série"
  SUJEITOCERTIFICADO        VARCHAR(500)            "Titular"
  INSCRFEDERAL              VARCHAR(18)             "CNPJ do Certificado"
  VALIDADEINICIAL           TIMESTAMP               "Válido de"
  VENCIMENTO                TIMESTAMP               "Vencimento"
  DATAALTERACAO             TIMESTAMP               "Data Alteração"
  KEY CODIGOCERTIFICADOOUTORGA
)tbl";
const TnRegistroDeclaracoes kRegistro("platform/bookkeeping", "platform/bookkeeping/nCertificadoDigital_U.cpp",
                                      {kDeclaracao, sizeof(kDeclaracao) - 1});

// Passwords longer than this would not fit the stored column once enciphered.
constexpr size_t kTamanhoMaximoSenha = 256;
// The e-CNPJ's subject-alternative-name entry that holds the CNPJ.
constexpr const char* kOidCNPJ = "2.16.76.1.3.3";

// Older A1 files use RC2/3DES, which OpenSSL 3 keeps in its legacy provider.
void CarregarProvedores() {
  static std::once_flag once;
  std::call_once(once, [] {
    OSSL_PROVIDER_load(nullptr, "legacy");
    OSSL_PROVIDER_load(nullptr, "default");
    ERR_clear_error();
  });
}

using TnBio = std::unique_ptr<BIO, TnLibera<BIO, BIO_free_all>>;
using TnPkcs12 = std::unique_ptr<PKCS12, TnLibera<PKCS12, PKCS12_free>>;

void LiberarPilha(STACK_OF(X509)* pilha) { sk_X509_pop_free(pilha, X509_free); }

std::string Utf8(const ASN1_STRING* s) {
  unsigned char* p = nullptr;
  const int n = ASN1_STRING_to_UTF8(&p, s);
  if (n < 0) return {};
  std::string texto(reinterpret_cast<char*>(p), static_cast<size_t>(n));
  OPENSSL_free(p);
  return texto;
}

std::string Digitos(std::string_view texto) {
  std::string d;
  for (char c : texto)
    if (std::isdigit(static_cast<unsigned char>(c))) d += c;
  return d;
}

std::string SujeitoDe(X509* cert) {
  TnBio bio(BIO_new(BIO_s_mem()));
  X509_NAME_print_ex(bio.get(), X509_get_subject_name(cert), 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
  char* p = nullptr;
  const long n = BIO_get_mem_data(bio.get(), &p);
  return std::string(p, static_cast<size_t>(n));
}

std::string NomeComumDe(X509* cert) {
  X509_NAME* nome = X509_get_subject_name(cert);
  const int i = X509_NAME_get_index_by_NID(nome, NID_commonName, -1);
  return i < 0 ? std::string() : Utf8(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nome, i)));
}

std::string SerialDe(X509* cert) {
  BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get_serialNumber(cert), nullptr);
  char* hex = bn ? BN_bn2hex(bn) : nullptr;
  std::string serial = hex ? hex : "";
  OPENSSL_free(hex);
  BN_free(bn);
  return serial;
}

std::string CNPJDoNomeAlternativo(X509* cert) {
  auto* nomes = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr));
  std::string cnpj;
  for (int i = 0; nomes && i < sk_GENERAL_NAME_num(nomes) && cnpj.empty(); ++i) {
    const GENERAL_NAME* nome = sk_GENERAL_NAME_value(nomes, i);
    if (nome->type != GEN_OTHERNAME) continue;
    char oid[64] = {};
    OBJ_obj2txt(oid, sizeof oid, nome->d.otherName->type_id, 1);
    const ASN1_TYPE* valor = nome->d.otherName->value;
    if (std::string_view(oid) != kOidCNPJ || !valor) continue;
    if (valor->type == V_ASN1_OCTET_STRING || valor->type == V_ASN1_PRINTABLESTRING ||
        valor->type == V_ASN1_UTF8STRING || valor->type == V_ASN1_IA5STRING)
      cnpj = Digitos(std::string_view(reinterpret_cast<const char*>(ASN1_STRING_get0_data(valor->value.asn1_string)),
                                      static_cast<size_t>(ASN1_STRING_length(valor->value.asn1_string))));
  }
  GENERAL_NAMES_free(nomes);
  return cnpj.size() == 14 ? cnpj : std::string();
}

// An e-CNPJ names its holder "RAZAO SOCIAL:12345678000199"; the alternative
// name carries the same number.
std::string CNPJDe(X509* cert, const std::string& nomeComum) {
  if (const size_t p = nomeComum.rfind(':'); p != std::string::npos) {
    const std::string resto = nomeComum.substr(p + 1);
    if (resto.size() == 14 && Digitos(resto) == resto) return resto;
  }
  return CNPJDoNomeAlternativo(cert);
}

TnDataHora DataHoraLocal(const ASN1_TIME* t) {
  std::tm utc{};
  if (ASN1_TIME_to_tm(t, &utc) != 1) throw ECertificadoDigital("Data de validade ilegível no certificado digital");
  const std::time_t instante = timegm(&utc);
  std::tm local{};
  localtime_r(&instante, &local);
  return TnDataHora::DeComponentes(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                   local.tm_min, local.tm_sec);
}

bool MacConfere(PKCS12* p12, std::string_view senha) {
  if (senha.empty() && PKCS12_verify_mac(p12, nullptr, 0) == 1) return true;
  return PKCS12_verify_mac(p12, senha.data(), static_cast<int>(senha.size())) == 1;
}

// A certificate file holds the company's private key: one that other users
// of the machine may read is refused (its mode read from the file opened,
// so that what is checked is what is read).
std::string LerArquivo(const std::string& caminho) {
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw ECertificadoDigital("Não foi possível ler o arquivo do certificado digital: " + caminho);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw ECertificadoDigital("Não foi possível ler o arquivo do certificado digital: " + caminho);
  }
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    ::close(fd);
    char modo[8];
    std::snprintf(modo, sizeof modo, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    throw ECertificadoDigital(std::string(kMsgCertificadoLegivelPorOutros) + caminho + " (permissões " + modo +
                              "). Restrinja-o ao dono (chmod 600 " + caminho + ") e tente de novo");
  }
  std::string conteudo;
  char bloco[8192];
  while (true) {
    const ssize_t n = ::read(fd, bloco, sizeof bloco);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      throw ECertificadoDigital("Não foi possível ler o arquivo do certificado digital: " + caminho);
    }
    if (n == 0) break;
    conteudo.append(bloco, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return conteudo;
}

// Whose certificate a row holds: a company's or an attorney's.
struct TnTitularCertificado {
  const char* tabela;
  const char* chave;
  const char* nome;
  int codigo;

  static TnTitularCertificado Empresa(int codigo) {
    return {"ESOCIALCERTIFICADO", "CODIGOEMPRESA", "empresa", codigo};
  }
  static TnTitularCertificado Outorgado(int codigo) {
    return {"ESOCIALCERTIFICADOOUTORGA", "CODIGOCERTIFICADOOUTORGA", "outorgado", codigo};
  }
  bool EhEmpresa() const { return std::string_view(chave) == "CODIGOEMPRESA"; }
  // The password is enciphered for its own row only.
  std::string ContextoSenha() const { return std::string(tabela) + ".SENHACERTIFICADO:" + std::to_string(codigo); }
  std::string De() const { return std::string(" (") + nome + " " + std::to_string(codigo) + ")"; }
};

std::string MsgVencido(const TnCertificadoDigital& cert) {
  return "Certificado digital vencido. Vencimento " + cert.ValidoAte().Data().ParaTextoBR() + ".";
}

// Holds a clear password and wipes it at the end of the scope.
struct TnSenhaClara {
  std::string texto;
  ~TnSenhaClara() { OPENSSL_cleanse(texto.data(), texto.size()); }
};

}  // namespace

struct TnCertificadoDigital::TDados {
  std::unique_ptr<EVP_PKEY, TnLibera<EVP_PKEY, EVP_PKEY_free>> chave;
  std::unique_ptr<X509, TnLibera<X509, X509_free>> certificado;
  std::string sujeito, nomeComum, serial, cnpj;
  TnDataHora validoDe, validoAte;
};

TnCertificadoDigital TnCertificadoDigital::DePKCS12(std::string_view conteudo, std::string_view senha) {
  CarregarProvedores();
  TnBio bio(BIO_new_mem_buf(conteudo.data(), static_cast<int>(conteudo.size())));
  TnPkcs12 p12(bio ? d2i_PKCS12_bio(bio.get(), nullptr) : nullptr);
  if (!p12) {
    ERR_clear_error();
    throw ECertificadoDigital("O arquivo não é um certificado digital PKCS#12 (.pfx/.p12)");
  }
  if (!MacConfere(p12.get(), senha)) {
    ERR_clear_error();
    throw ECertificadoDigital(kMsgSenhaCertificadoInvalida);
  }
  const std::string senhaZ(senha);  // PKCS12_parse wants a terminated text
  EVP_PKEY* chave = nullptr;
  X509* cert = nullptr;
  STACK_OF(X509)* cadeia = nullptr;
  const int ok = PKCS12_parse(p12.get(), senhaZ.c_str(), &chave, &cert, &cadeia);
  LiberarPilha(cadeia);
  auto dados = std::make_shared<TDados>();
  dados->chave.reset(chave);
  dados->certificado.reset(cert);
  ERR_clear_error();
  if (ok != 1 || !chave || !cert)
    throw ECertificadoDigital("O certificado digital não contém a chave privada e o certificado");
  dados->sujeito = SujeitoDe(cert);
  dados->nomeComum = NomeComumDe(cert);
  dados->serial = SerialDe(cert);
  dados->cnpj = CNPJDe(cert, dados->nomeComum);
  dados->validoDe = DataHoraLocal(X509_get0_notBefore(cert));
  dados->validoAte = DataHoraLocal(X509_get0_notAfter(cert));
  return TnCertificadoDigital(std::move(dados));
}

TnCertificadoDigital TnCertificadoDigital::DeArquivoPKCS12(const std::string& caminho, std::string_view senha) {
  return DePKCS12(LerArquivo(caminho), senha);
}

const std::string& TnCertificadoDigital::Sujeito() const { return dados_->sujeito; }
const std::string& TnCertificadoDigital::NomeComum() const { return dados_->nomeComum; }
const std::string& TnCertificadoDigital::Serial() const { return dados_->serial; }
const std::string& TnCertificadoDigital::CNPJ() const { return dados_->cnpj; }
TnDataHora TnCertificadoDigital::ValidoDe() const { return dados_->validoDe; }
TnDataHora TnCertificadoDigital::ValidoAte() const { return dados_->validoAte; }
evp_pkey_st* TnCertificadoDigital::ChaveOpenSSL() const { return dados_->chave.get(); }
x509_st* TnCertificadoDigital::CertificadoOpenSSL() const { return dados_->certificado.get(); }

std::string TnCertificadoDigital::CertificadoPEM() const {
  TnBio bio(BIO_new(BIO_s_mem()));
  PEM_write_bio_X509(bio.get(), dados_->certificado.get());
  char* p = nullptr;
  const long n = BIO_get_mem_data(bio.get(), &p);
  return std::string(p, static_cast<size_t>(n));
}

// ---------------------------------------------------------------------------

namespace {

std::unique_ptr<TnClientDataSet> LinhaDoTitular(TnDMConexao& conexao, const TnTitularCertificado& titular) {
  return conexao.Abrir(std::string("SELECT CAMINHOCERTIFICADO, SENHACERTIFICADO, SERIALCERTIFICADO, "
                                   "SUJEITOCERTIFICADO, INSCRFEDERAL, VENCIMENTO FROM ") +
                           titular.tabela + " WHERE " + titular.chave + " = :CODIGO",
                       {{"CODIGO", titular.codigo}});
}

std::string DecifrarSenha(const std::string& cifrada, const TnTitularCertificado& titular) {
  try {
    return TnCofreLocal::Decifrar(cifrada, titular.ContextoSenha());
  } catch (const ECofreLocal& e) {
    throw ECertificadoDigital("Não foi possível decifrar a senha do certificado digital" + titular.De() + ": " +
                              e.what());
  }
}

TnCertificadoDigital AbrirDoTitular(const std::string& caminho, std::string_view senha,
                                    const TnTitularCertificado& titular) {
  try {
    return TnCertificadoDigital::DeArquivoPKCS12(caminho, senha);
  } catch (const ECertificadoDigital& e) {
    throw ECertificadoDigital(e.what() + titular.De());
  }
}

void GravarLinha(TnDMConexao& conexao, const TnTitularCertificado& titular, const std::string& caminho,
                 const std::string& cifrada, const TnCertificadoDigital& cert) {
  const TnParametros chave{{"CODIGO", titular.codigo}};
  conexao.Executar(std::string("DELETE FROM ") + titular.tabela + " WHERE " + titular.chave + " = :CODIGO", chave);
  conexao.Executar(
      std::string("INSERT INTO ") + titular.tabela + " (" + titular.chave +
          ", CAMINHOCERTIFICADO, SENHACERTIFICADO, SERIALCERTIFICADO, SUJEITOCERTIFICADO, INSCRFEDERAL, "
          "VALIDADEINICIAL, VENCIMENTO, DATAALTERACAO) VALUES (:CODIGO, :CAMINHO, :SENHA, :SERIAL, :SUJEITO, "
          ":INSCRFEDERAL, :VALIDADEINICIAL, :VENCIMENTO, :DATAALTERACAO)",
      {{"CODIGO", titular.codigo},
       {"CAMINHO", caminho},
       {"SENHA", cifrada},
       {"SERIAL", cert.Serial()},
       {"SUJEITO", cert.Sujeito().substr(0, 500)},
       {"INSCRFEDERAL", cert.CNPJ()},
       {"VALIDADEINICIAL", cert.ValidoDe()},
       {"VENCIMENTO", cert.ValidoAte()},
       {"DATAALTERACAO", TnDataHora::Agora()}});
  // The company's eSocial configuration, or the attorney's row, names the certificate in use.
  if (titular.EhEmpresa())
    conexao.Executar(
        "UPDATE ESOCIALCFG SET CERTIFDIGITAL = :SERIAL, CERTIFDIGITALVENC = :VENCIMENTO "
        "WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
        {{"SERIAL", cert.Serial()}, {"VENCIMENTO", cert.ValidoAte()}, {"CODIGOEMPRESA", titular.codigo}});
  else
    conexao.Executar(
        "UPDATE CERTIFICADOOUTORGA SET CERTIFDIGITAL = :SERIAL, CERTIFDIGITALVENC = :VENCIMENTO "
        "WHERE CODIGOCERTIFICADOOUTORGA = :CODIGO",
        {{"SERIAL", cert.Serial()}, {"VENCIMENTO", cert.ValidoAte()}, {"CODIGO", titular.codigo}});
}

TnCertificadoDigital RegistrarDoTitular(TnDMConexao& conexao, const TnTitularCertificado& titular,
                                        const std::string& caminho, std::string_view senha) {
  if (senha.size() > kTamanhoMaximoSenha)
    throw ECertificadoDigital("A senha do certificado digital é longa demais" + titular.De());
  const std::string absoluto = std::filesystem::absolute(caminho).lexically_normal().string();
  TnCertificadoDigital cert = AbrirDoTitular(absoluto, senha, titular);
  if (cert.Vencido()) throw ECertificadoDigital(MsgVencido(cert) + titular.De());
  const std::string cifrada = TnCofreLocal::Cifrar(senha, titular.ContextoSenha());
  conexao.StartTransaction();
  try {
    GravarLinha(conexao, titular, absoluto, cifrada, cert);
    conexao.Commit();
  } catch (...) {
    conexao.RollBack();
    throw;
  }
  return cert;
}

TnArquivoCertificado CarregarDoTitular(TnDMConexao& conexao, const TnTitularCertificado& titular,
                                       const std::string& comoConfigurar) {
  auto linha = LinhaDoTitular(conexao, titular);
  if (linha->Eof())
    throw ECertificadoDigital("Certificado digital não configurado" + titular.De() + ". Configure-o com: " +
                              comoConfigurar);
  const std::string caminho = linha->FieldByName("CAMINHOCERTIFICADO").ComoString();
  TnSenhaClara senha{DecifrarSenha(linha->FieldByName("SENHACERTIFICADO").ComoString(), titular)};
  // The contents read once: the certificate opened is the file handed on.
  std::string conteudo;
  try {
    conteudo = LerArquivo(caminho);
  } catch (const ECertificadoDigital& e) {
    throw ECertificadoDigital(e.what() + titular.De());
  }
  std::optional<TnCertificadoDigital> cert;
  try {
    cert = TnCertificadoDigital::DePKCS12(conteudo, senha.texto);
  } catch (const ECertificadoDigital& e) {
    throw ECertificadoDigital(e.what() + titular.De());
  }
  if (cert->Vencido()) throw ECertificadoDigital(MsgVencido(*cert) + titular.De());
  return {std::move(conteudo), senha.texto, *cert};
}

std::string ComoConfigurarEmpresa(int empresa) {
  return "tavirel esocial cert --company " + std::to_string(empresa) + " --pfx ARQUIVO";
}

}  // namespace

TnCertificadoDigital TnControleCertificadoDigital::Registrar(TnDMConexao& conexao, int empresa,
                                                             const std::string& caminho, std::string_view senha) {
  return RegistrarDoTitular(conexao, TnTitularCertificado::Empresa(empresa), caminho, senha);
}

TnCertificadoDigital TnControleCertificadoDigital::RegistrarOutorgado(TnDMConexao& conexao, int outorgado,
                                                                      const std::string& caminho,
                                                                      std::string_view senha) {
  return RegistrarDoTitular(conexao, TnTitularCertificado::Outorgado(outorgado), caminho, senha);
}

bool TnControleCertificadoDigital::TemCertificado(TnDMConexao& conexao, int empresa) {
  return !LinhaDoTitular(conexao, TnTitularCertificado::Empresa(empresa))->Eof();
}

TnCertificadoDigital TnControleCertificadoDigital::Carregar(TnDMConexao& conexao, int empresa) {
  return CarregarPKCS12(conexao, empresa).certificado;
}

TnCertificadoDigital TnControleCertificadoDigital::CarregarOutorgado(TnDMConexao& conexao, int outorgado) {
  return CarregarDoTitular(conexao, TnTitularCertificado::Outorgado(outorgado),
                           "tavirel esocial cert --attorney " + std::to_string(outorgado) + " --pfx ARQUIVO")
      .certificado;
}

TnArquivoCertificado TnControleCertificadoDigital::CarregarPKCS12(TnDMConexao& conexao, int empresa) {
  return CarregarDoTitular(conexao, TnTitularCertificado::Empresa(empresa), ComoConfigurarEmpresa(empresa));
}

TnArquivoCertificado::~TnArquivoCertificado() {
  OPENSSL_cleanse(senha.data(), senha.size());
  OPENSSL_cleanse(pkcs12.data(), pkcs12.size());
}

std::string TnControleCertificadoDigital::PegarInfoCertificado() const {
  auto linha = LinhaDoTitular(*conexao_, TnTitularCertificado::Empresa(empresa_));
  if (linha->Eof()) return {};
  switch (static_cast<TnTipoInfoCertificado>(tipo_)) {
    case TnTipoInfoCertificado::Vencimento:
      return linha->FieldByName("VENCIMENTO").EhNulo() ? std::string()
                                                         : linha->FieldByName("VENCIMENTO").ComoDataHora().ParaTextoBR();
    case TnTipoInfoCertificado::Serial:
      return linha->FieldByName("SERIALCERTIFICADO").ComoString();
    case TnTipoInfoCertificado::Identificacao: {
      // The certificate service knows an e-CNPJ by its number.
      const std::string cnpj = linha->FieldByName("INSCRFEDERAL").ComoString();
      return cnpj.empty() ? linha->FieldByName("SUJEITOCERTIFICADO").ComoString() : cnpj;
    }
    case TnTipoInfoCertificado::Senha:
      return DecifrarSenha(linha->FieldByName("SENHACERTIFICADO").ComoString(), TnTitularCertificado::Empresa(empresa_));
    case TnTipoInfoCertificado::Caminho:
      return linha->FieldByName("CAMINHOCERTIFICADO").ComoString();
  }
  throw std::invalid_argument("Tipo de informação do certificado inválido: " + std::to_string(tipo_));
}

void TnControleCertificadoDigital::SetCertificadoSenha(std::string senha) {
  OPENSSL_cleanse(senha_.data(), senha_.size());
  senha_ = std::move(senha);
}

void TnControleCertificadoDigital::GravarInfoCertificado() {
  Registrar(*conexao_, empresa_, caminho_, senha_);
  SetCertificadoSenha({});
}

TnControleCertificadoDigital::~TnControleCertificadoDigital() { OPENSSL_cleanse(senha_.data(), senha_.size()); }

}  // namespace bookkeeping
