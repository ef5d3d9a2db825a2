#pragma once
// The module's REST request executor. A caller describes one request in a
// TnApiRequest (address, method, body, headers, bearer token), hands it to a
// fresh executor (TnApi::New) and gets the reply as text: Exec never raises.
//
//   TnApiRequest req;
//   req.Init();
//   req.Url = base + "fila/inserir";
//   req.Method = TnApiMethod::amPost;
//   req.Params = corpo;
//   req.AddHeader("x-api-key", chave);
//   std::string resposta = TnApi::New()->Exec(req);
//
// A POST or PUT reply that is a JSON object gets the member "status" with
// the HTTP code appended at its end (after any "status" it has already).
// An answer of 400 or above, or no answer, is a failed attempt: the request
// is tried again after a pause of 1000 ms, three attempts at most, and the
// last failure comes back as its error body (a JSON object, tagged with its
// status) or as the failure's message. A failure after a 200 answer, and a
// POST or PUT that went out and got no answer (the service may have taken
// it), are not sent again. Only "Tentativa: n" and the final result are
// logged (debug), never a header, key or token.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/net/nHTTP_U.h"

namespace corvane {

enum class TnApiMethod : std::uint8_t { amGet = 0, amPost = 1, amPut = 2, amDelete = 3 };

struct TnHeader {
  std::string Nome;
  std::string Valor;
};

struct TnApiRequest {
  std::string Url;
  TnApiMethod Method = TnApiMethod::amGet;
  // The JSON body of POST and PUT; a GET sends it as its content when not empty.
  std::string Params;
  std::vector<TnHeader> Headers;  // sent in this order
  std::string Token;              // bearer token; empty: none
  // The service's authorities in PEM (empty: the system's store).
  std::string Autoridades;
  // The whole request's limit per attempt (zero: the HTTP client's own).
  std::chrono::milliseconds TempoLimite{0};

  // Empties the address, body, token and headers; the method GET.
  void Init();
  void AddHeader(std::string _ANome, std::string _AValor);
};

class InApi {
 public:
  virtual ~InApi() = default;
  virtual std::string Exec(const TnApiRequest& _AReq) = 0;
};

class TnApi : public InApi {
 public:
  static std::shared_ptr<InApi> New();
  ~TnApi() override;
  std::string Exec(const TnApiRequest& _AReq) override;

 private:
  std::string Tentar();
  TnApiRequest FReq;
};

// The framework client set for one request: the JSON content type, the
// request's authorities and limit, and its headers added in array order.
// The framework client keeps TLS 1.2 or later with the server's certificate
// and name checked.
class TnHttpCustom : public fw::TnHTTP {
 public:
  explicit TnHttpCustom(const TnApiRequest& AReq);
  static constexpr const char* kTipoConteudo = "application/json";
};

inline constexpr const char* kTipoConteudoPostApi = "application/json; charset=utf-8";
inline constexpr int kTentativasApi = 3;
inline constexpr std::chrono::milliseconds kPausaTentativasApi{1000};

// The pause between attempts goes through this call (the tests count the
// pauses without sleeping); returns the one it replaces. Empty: sleep.
using TnEsperaApi = std::function<void(std::chrono::milliseconds)>;
TnEsperaApi SetEsperaApi(TnEsperaApi espera);
// A pause of `ms` through that call (the queue's checks wait through it too).
void EsperarApi(std::chrono::milliseconds ms);

// The address percent-encoded: bytes outside the URL's allowed characters
// become %XX; the reserved characters and an existing %XX escape are kept.
std::string CodificarUrlApi(std::string_view url);

// Overwrites the text's bytes and empties it (a token, a key).
void ApagarSegredoRest(std::string& texto);

// Wipes a request's token and header values when it goes out of scope
// (the keys and tokens a client put in it).
class TnApagarPedidoApi {
 public:
  explicit TnApagarPedidoApi(TnApiRequest& req) : req_(req) {}
  ~TnApagarPedidoApi();
  TnApagarPedidoApi(const TnApagarPedidoApi&) = delete;
  TnApagarPedidoApi& operator=(const TnApagarPedidoApi&) = delete;

 private:
  TnApiRequest& req_;
};

// The text of a JSON object with "status": codigo appended before its closing
// brace; any other text as it is.
std::string AnexarStatusApi(const std::string& texto, long codigo);

}  // namespace corvane
