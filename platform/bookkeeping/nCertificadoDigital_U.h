#pragma once
// A company's digital certificate (A1, a PKCS#12 file) and where the company
// keeps it. TnCertificadoDigital is the opened file: private key,
// certificate and the facts the layer shows and checks (holder, serial,
// validity, the CNPJ an e-CNPJ carries in its subject).
// TnControleCertificadoDigital records and reads the file's path and its
// password as settings of the company (table ESOCIALCERTIFICADO); the
// password is stored enciphered under the installation's local key
// (TnCofreLocal) and never logged, shown or kept in clear.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

struct evp_pkey_st;
struct x509_st;

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

class ECertificadoDigital : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kMsgSenhaCertificadoInvalida = "Senha do certificado digital inválida";
// Then the file, its mode and how to restrict it.
inline constexpr const char* kMsgCertificadoLegivelPorOutros =
    "O arquivo do certificado digital pode ser lido por outros usuários e foi recusado: ";

class TnCertificadoDigital {
 public:
  // Throws ECertificadoDigital: kMsgSenhaCertificadoInvalida for a wrong
  // password, another message for contents that are not a PKCS#12 file with
  // a key and its certificate.
  static TnCertificadoDigital DePKCS12(std::string_view conteudo, std::string_view senha);
  static TnCertificadoDigital DeArquivoPKCS12(const std::string& caminho, std::string_view senha);

  const std::string& Sujeito() const;    // "CN=...,O=...,C=BR"
  const std::string& NomeComum() const;  // the subject's CN
  const std::string& Serial() const;     // upper-case hexadecimal
  const std::string& CNPJ() const;       // 14 digits, or empty when the subject has none
  fw::TnDataHora ValidoDe() const;           // local time
  fw::TnDataHora ValidoAte() const;
  bool Vencido(fw::TnDataHora agora = fw::TnDataHora::Agora()) const { return agora > ValidoAte(); }
  std::string CertificadoPEM() const;

  // OpenSSL's objects for the signer; they live as long as this certificate
  // or any copy of it.
  evp_pkey_st* ChaveOpenSSL() const;
  x509_st* CertificadoOpenSSL() const;

  struct TDados;

 private:
  explicit TnCertificadoDigital(std::shared_ptr<const TDados> dados) : dados_(std::move(dados)) {}
  std::shared_ptr<const TDados> dados_;
};

// A company's certificate file as recorded, for a client that hands it on
// in memory (the HTTPS transport): contents and password wiped at the end.
struct TnArquivoCertificado {
  std::string pkcs12;
  std::string senha;
  TnCertificadoDigital certificado;
  ~TnArquivoCertificado();
};

// The information kinds the callers ask for.
enum class TnTipoInfoCertificado { Vencimento = 0, Serial = 1, Identificacao = 2, Senha = 3, Caminho = 4 };

class TnControleCertificadoDigital {
 public:
  // Opens the file with the password first, so that a wrong password or an
  // expired certificate is never recorded; then stores path, enciphered
  // password, serial, holder, CNPJ and validity, and sets CERTIFDIGITAL and
  // CERTIFDIGITALVENC of the company's ESOCIALCFG rows. All in transaction 1.
  static TnCertificadoDigital Registrar(fw::TnDMConexao& conexao, int empresa, const std::string& caminho,
                                        std::string_view senha);
  // The company's certificate, opened. Throws ECertificadoDigital naming the
  // company: none recorded, file unreadable, wrong password, expired.
  static TnCertificadoDigital Carregar(fw::TnDMConexao& conexao, int empresa);
  // The same checks, and the file's contents with its password.
  static TnArquivoCertificado CarregarPKCS12(fw::TnDMConexao& conexao, int empresa);
  static bool TemCertificado(fw::TnDMConexao& conexao, int empresa);
  // The same for an attorney (CERTIFICADOOUTORGA) that signs for the
  // companies it holds a power of attorney for (ESOCIALCERTIFICADOOUTORGA).
  static TnCertificadoDigital RegistrarOutorgado(fw::TnDMConexao& conexao, int outorgado, const std::string& caminho,
                                                 std::string_view senha);
  static TnCertificadoDigital CarregarOutorgado(fw::TnDMConexao& conexao, int outorgado);

  // The callers' one-value-at-a-time form: company, event (one certificate
  // serves every event of a company), kind, then read or record.
  explicit TnControleCertificadoDigital(fw::TnDMConexao& conexao) : conexao_(&conexao) {}
  void SetCodigoEmpresa(int empresa) { empresa_ = empresa; }
  void SetNomeEvento(std::string evento) { evento_ = std::move(evento); }
  void SetTipoInformacao(int tipo) { tipo_ = tipo; }
  // Kind 0 the expiry ("dd/mm/yyyy hh:mm:ss"), 1 the serial, 2 the holder's
  // identification (subject), 3 the password in clear (for the caller's use
  // only), 4 the file path; empty when the company has none.
  std::string PegarInfoCertificado() const;
  void SetCertificadoCaminho(std::string caminho) { caminho_ = std::move(caminho); }
  void SetCertificadoSenha(std::string senha);
  void GravarInfoCertificado();
  ~TnControleCertificadoDigital();

 private:
  fw::TnDMConexao* conexao_;
  int empresa_ = 0;
  std::string evento_;
  int tipo_ = 0;
  std::string caminho_;
  std::string senha_;
};

}  // namespace bookkeeping
