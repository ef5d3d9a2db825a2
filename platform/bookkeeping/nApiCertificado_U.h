#pragma once
// The client of the suite's certificate service: asks, for the
// installation's customer code and a certificate's identification digits,
// the certificate file the service keeps for the customer. The request is a
// JSON object posted over HTTPS to the installation's address with its key
// (TAVIREL_API_CERTIFICADO_URL, TAVIREL_API_CERTIFICADO_CHAVE, empty by
// default); the answer's "dados" holds "arquivo" (the file in Base64) and
// "senha" (its password). No address: the call raises naming the setting,
// and nothing is sent. The key and the password are never logged.
//
//   TnApiCertificado api;
//   api.SetCodigoCliente(fw::TnDMPersonalizacao::GetPersoCodigo());
//   api.SetIdentificacao("12345678000199");
//   nlohmann::json resposta = api.ConsultarCertificado();
//
// The cloud clients ask it, through New, for the expiry of the certificate
// this installation records for a CNPJ (nVencimentoCertificado_U.h): that
// answer comes from this machine's records alone.
//
//   std::string r = TnApiCertificado::New()->ConsultarVencimentoCertificado(conexao, codigo, "12345678000199");
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}

namespace bookkeeping {

inline constexpr const char* kConfigApiCertificadoURL = "TAVIREL_API_CERTIFICADO_URL";
inline constexpr const char* kConfigApiCertificadoChave = "TAVIREL_API_CERTIFICADO_CHAVE";
inline constexpr const char* kCabecalhoChaveApiCertificado = "X-Tavirel-Chave";

// What the cloud clients tell when the certificate service confirms none.
inline constexpr const char* kObsCertificadoNaoLocalizado =
    "Certificado digital não localizado. Necessário incluir na Central de Certificado.";
inline constexpr const char* kMsgDataCertificadoInvalida =
    "Não foi possível converter a data de validade do certificado digital (";

// An answer of ConsultarVencimentoCertificado read: whether it is a JSON
// object, whether its "sucesso" is true (anything else counts false), and
// the expiry text of its "dados" ("dataDeVecimentoCertificadoDigital",
// quotes around it dropped) with its reading (nullopt when it reads as no
// date-time).
struct TnRespostaVencimentoCertificado {
  bool json = false;
  bool sucesso = false;
  std::string vencimento;
  std::optional<fw::TnDataHora> validade;
};
TnRespostaVencimentoCertificado LerRespostaVencimentoCertificado(std::string_view resposta);

class EnApiCertificado : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TnApiCertificado {
 public:
  // The address and key from the installation's settings.
  TnApiCertificado();
  ~TnApiCertificado();
  static std::unique_ptr<TnApiCertificado> New();
  void SetCodigoCliente(std::string codigo) { codigoCliente_ = std::move(codigo); }
  // Reduced to its digits.
  void SetIdentificacao(std::string_view identificacao);
  // For the loopback tests: the service's certificate, in PEM.
  void SetAutoridadesConfiaveis(std::string pem) { autoridades_ = std::move(pem); }

  // The answer as the service gives it; EnApiCertificado for no address, a
  // transport failure, an HTTP status other than 2xx or a body that is not JSON.
  nlohmann::json ConsultarCertificado() const;
  // {"sucesso", "dados": {"dataDeVecimentoCertificadoDigital": "yyyy-MM-dd hh:mm:ss"}}
  // from the certificates recorded here; "sucesso" false when none is
  // recorded for the CNPJ's digits. Nothing is sent anywhere.
  std::string ConsultarVencimentoCertificado(fw::TnDMConexao& conexao, std::string_view codigoCliente,
                                             std::string_view cnpj) const;

 private:
  std::string url_;
  std::string chave_;
  std::string codigoCliente_;
  std::string identificacao_;
  std::string autoridades_;
};

// The Base64 text's bytes (blanks skipped); EnApiCertificado for a text
// that is not Base64.
std::string DecodificarBase64Certificado(std::string_view texto);

}  // namespace bookkeeping
