#pragma once
// The system's HTTP client (libcurl): GET, POST, PUT and DELETE over HTTPS,
// TLS 1.2 or later, the server's certificate and name always verified. A client
// certificate is handed in memory (a PKCS#12 file's contents and its
// password): it is never written to disk, and the password is never logged
// nor kept after the object is gone.
//
//   TnHTTP http;
//   http.SetCertificadoCliente(pfx, senha);
//   http.AdicionarCabecalho("SOAPAction", acao);
//   TnRespostaHTTP r = http.Post(url, envelope, "text/xml; charset=utf-8");
//   r.codigo  // 200; a transport failure raises EnHTTP
//
// A call may carry a bearer credential (the "Authorization: Bearer" header):
// the token is used for that call alone, never logged nor kept after it.
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

// What kind of transport failure a request met.
enum class TnFalhaHTTP { TempoEsgotado, ConexaoRecusada, TLS, Outra };

// The request never got an answer: the message starts with the kind
// ("Connection timed out", "Connection refused", ...) and then libcurl's text.
// PedidoEnviado: the request had gone out (the server may have received it)
// when the failure came; CodigoRecebido: the HTTP status of an answer that
// had begun to arrive, 0 when none had.
class EnHTTP : public std::runtime_error {
 public:
  EnHTTP(TnFalhaHTTP falha, const std::string& mensagem, bool pedidoEnviado = false, long codigoRecebido = 0)
      : std::runtime_error(mensagem), falha_(falha), pedidoEnviado_(pedidoEnviado), codigoRecebido_(codigoRecebido) {}
  TnFalhaHTTP Falha() const { return falha_; }
  bool PedidoEnviado() const { return pedidoEnviado_; }
  long CodigoRecebido() const { return codigoRecebido_; }

 private:
  TnFalhaHTTP falha_;
  bool pedidoEnviado_;
  long codigoRecebido_;
};

enum class TnMetodoHTTP { Get, Post, Put, Delete };

inline constexpr const char* kMsgHTTPTempoEsgotado = "Connection timed out";
inline constexpr const char* kMsgHTTPConexaoRecusada = "Connection refused";

// A protocol version a probe restricts the client to (Nenhuma: TLS 1.2 or later).
enum class TnVersaoTLS { Nenhuma, TLS1_0, TLS1_1, TLS1_2 };

struct TnRespostaHTTP {
  long codigo = 0;            // the HTTP status
  std::string corpo;
  std::string tipoConteudo;   // Content-Type, empty when the server gave none
};

class TnHTTP {
 public:
  TnHTTP();
  ~TnHTTP();
  TnHTTP(const TnHTTP&) = delete;
  TnHTTP& operator=(const TnHTTP&) = delete;

  // The client certificate, as the contents of a PKCS#12 file.
  void SetCertificadoCliente(std::string pkcs12, std::string senha);
  // The authorities the server's certificate is checked against, in PEM;
  // empty: the system's own store.
  void SetAutoridadesConfiaveis(std::string pem) { autoridades_ = std::move(pem); }
  // The whole request's limit.
  void SetTempoLimite(std::chrono::milliseconds tempo) { tempoLimite_ = tempo; }
  void AdicionarCabecalho(std::string nome, std::string valor);
  // Only this protocol version, for a reachability probe; the client keeps
  // TLS 1.2 or later otherwise.
  void SetVersaoTLSUnica(TnVersaoTLS versao) { versaoUnica_ = versao; }

  // Only https:// addresses are accepted (std::invalid_argument otherwise);
  // an answer of any HTTP status is returned, a transport failure raises EnHTTP.
  TnRespostaHTTP Post(std::string_view url, std::string_view corpo, std::string_view tipoConteudo);
  TnRespostaHTTP Get(std::string_view url);
  // The same calls with a bearer token (empty: no Authorization header).
  // A GET's body, when not empty, is sent as its content with the type given
  // (services that take a GET's parameters as JSON content).
  TnRespostaHTTP PostWithToken(std::string_view url, std::string_view corpo, std::string_view tipoConteudo,
                               std::string_view token);
  TnRespostaHTTP GetWithToken(std::string_view url, std::string_view token, std::string_view corpo = {},
                              std::string_view tipoConteudo = "application/json");
  TnRespostaHTTP Put(std::string_view url, std::string_view corpo, std::string_view tipoConteudo,
                     std::string_view token = {});
  TnRespostaHTTP Delete(std::string_view url, std::string_view token = {});
  // GETs the address with the access token as a bearer credential and
  // writes the answer's body to the file (replaced). An answer other than
  // 200 raises std::runtime_error "HTTP <status>" and writes nothing; the
  // token is neither logged nor kept.
  void DownloadWithToken(std::string_view url, const std::string& arquivo, std::string_view token);

 private:
  TnRespostaHTTP Executar(TnMetodoHTTP metodo, std::string_view url, const std::string_view* corpo,
                          std::string_view tipoConteudo, std::string_view token);

  std::string pkcs12_;
  std::string senha_;
  std::string autoridades_;
  std::chrono::milliseconds tempoConexao_{std::chrono::seconds(30)};
  std::chrono::milliseconds tempoLimite_{std::chrono::seconds(120)};
  std::vector<std::pair<std::string, std::string>> cabecalhos_;
  TnVersaoTLS versaoUnica_ = TnVersaoTLS::Nenhuma;
};

}  // namespace fw
