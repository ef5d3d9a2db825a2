/*
 * Runs one REST request to its end and answers with text whether it worked or not. Exec keeps a
 * copy of the request and calls Tentar until an attempt succeeds or the count reaches
 * kTentativasApi. Tentar turns transport errors and answers of 400 or above into one private
 * exception, which carries what Exec needs to decide on another try. Pauses go through a
 * process-wide hook guarded by a mutex.
 */
#include "nRuvApi_U.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kSenderApi = "TnApi";

// The mutex and the hook are function-local statics, built on first use, so they do not depend on
// the initialisation order of other files.
std::mutex& TravaEsperaApi() {
  static std::mutex trava;
  return trava;
}

TnEsperaApi& EsperaApiAtual() {
  static TnEsperaApi espera;
  return espera;
}

void EsperarEntreTentativas() { EsperarApi(kPausaTentativasApi); }

bool EhObjetoJsonApi(const std::string& texto) {
  // The last argument turns parse exceptions off: malformed text comes back as discarded and
  // counts as no object.
  const auto j = nlohmann::json::parse(texto, nullptr, false);
  return !j.is_discarded() && j.is_object();
}

// What a failed attempt leaves: its status (0 without an answer), its body
// and its message.
struct TnFalhaTentativaApi {
  long status = 0;
  std::string corpo;
  std::string mensagem;
  bool semReenvio = false;  // went out and the service may have taken it
};

class EnTentativaApi : public std::runtime_error {
 public:
  // The base class reads falha.mensagem before falha is moved into the member, since bases are
  // initialised first.
  explicit EnTentativaApi(TnFalhaTentativaApi falha)
      : std::runtime_error(falha.mensagem), falha_(std::move(falha)) {}
  const TnFalhaTentativaApi& Falha() const { return falha_; }

 private:
  TnFalhaTentativaApi falha_;
};

// Defined by exclusion, so a value outside the enum counts as altering, in line with Tentar
// sending it as a POST.
bool MetodoAlteraApi(TnApiMethod m) { return m != TnApiMethod::amGet && m != TnApiMethod::amDelete; }

// '%' is not in the list; CodificarUrlApi decides on it by looking at the next two characters.
bool CaractereMantidoUrl(unsigned char c) {
  if (std::isalnum(c)) return true;
  return std::string_view("-._~:/?#[]@!$&'()*+,;=").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

// Autoridades and TempoLimite are not touched, so a reused request keeps them.
void TnApiRequest::Init() {
  Url.clear();
  Params.clear();
  ApagarSegredoRest(Token);
  Method = TnApiMethod::amGet;
  Headers.clear();
}

void TnApiRequest::AddHeader(std::string _ANome, std::string _AValor) {
  Headers.push_back({std::move(_ANome), std::move(_AValor)});
}

void ApagarSegredoRest(std::string& texto) {
  // The zeros come before the clear, which by itself only resets the length.
  std::fill(texto.begin(), texto.end(), '\0');
  texto.clear();
}

TnApagarPedidoApi::~TnApagarPedidoApi() {
  ApagarSegredoRest(req_.Token);
  for (auto& h : req_.Headers) ApagarSegredoRest(h.Valor);
}

void EsperarApi(std::chrono::milliseconds ms) {
  TnEsperaApi espera;
  {
    // The hook is copied under the lock and called outside it, so a long pause does not block
    // SetEsperaApi.
    std::lock_guard<std::mutex> g(TravaEsperaApi());
    espera = EsperaApiAtual();
  }
  if (espera)
    espera(ms);
  else
    std::this_thread::sleep_for(ms);
}

TnEsperaApi SetEsperaApi(TnEsperaApi espera) {
  std::lock_guard<std::mutex> g(TravaEsperaApi());
  TnEsperaApi anterior = std::move(EsperaApiAtual());
  EsperaApiAtual() = std::move(espera);
  return anterior;
}

std::string CodificarUrlApi(std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(url.size());
  for (std::size_t i = 0; i < url.size(); ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    // "%41" stays as it is, while "%zz" becomes "%25zz". A '%' with fewer than two characters
    // after it is escaped too.
    const bool escapeFeito = c == '%' && i + 2 < url.size() &&
                             std::isxdigit(static_cast<unsigned char>(url[i + 1])) &&
                             std::isxdigit(static_cast<unsigned char>(url[i + 2]));
    if (CaractereMantidoUrl(c) || escapeFeito) {
      r += static_cast<char>(c);
    } else {
      r += '%';
      // High half first: the byte 0xC3 gives 12 and 3, hence "%C3".
      r += kHex[c >> 4];
      r += kHex[c & 0x0F];
    }
  }
  return r;
}

std::string AnexarStatusApi(const std::string& texto, long codigo) {
  if (!EhObjetoJsonApi(texto)) return texto;
  // The text is known to be an object here, so the first and last braces are its own: {"a":1}
  // becomes {"a":1,"status":200}.
  const std::size_t fecha = texto.find_last_of('}');
  const std::size_t abre = texto.find_first_of('{');
  // Members there already: a comma goes before the new one.
  const bool vazio = ApararEspacos(std::string_view(texto).substr(abre + 1, fecha - abre - 1)).empty();
  return texto.substr(0, fecha) + (vazio ? "" : ",") + "\"status\":" + std::to_string(codigo) + texto.substr(fecha);
}

TnHttpCustom::TnHttpCustom(const TnApiRequest& AReq) {
  if (!AReq.Autoridades.empty()) SetAutoridadesConfiaveis(AReq.Autoridades);
  if (AReq.TempoLimite.count() > 0) SetTempoLimite(AReq.TempoLimite);
  for (const auto& h : AReq.Headers) AdicionarCabecalho(h.Nome, h.Valor);
}

std::shared_ptr<InApi> TnApi::New() { return std::make_shared<TnApi>(); }

TnApi::~TnApi() { ApagarSegredoRest(FReq.Token); }

std::string TnApi::Tentar() {
  TnRespostaHTTP resposta;
  try {
    // Built inside the try, so an EnHTTP raised while setting it up also counts as a failed
    // attempt.
    TnHttpCustom http(FReq);
    const std::string url = CodificarUrlApi(FReq.Url);
    switch (FReq.Method) {
      case TnApiMethod::amGet:
        resposta = http.GetWithToken(url, FReq.Token, FReq.Params, TnHttpCustom::kTipoConteudo);
        break;
      case TnApiMethod::amPut:
        resposta = http.Put(url, FReq.Params, TnHttpCustom::kTipoConteudo, FReq.Token);
        break;
      case TnApiMethod::amDelete:
        resposta = http.Delete(url, FReq.Token);
        break;
      default:
        resposta = http.PostWithToken(url, FReq.Params, kTipoConteudoPostApi, FReq.Token);
        break;
    }
  } catch (const EnHTTP& e) {
    TnFalhaTentativaApi falha{e.CodigoRecebido(), {}, e.what(), false};
    // A GET or DELETE may be repeated even after it went out; a POST or PUT may not, as it could
    // take effect twice.
    falha.semReenvio = e.PedidoEnviado() && MetodoAlteraApi(FReq.Method);
    throw EnTentativaApi(std::move(falha));
  }
  if (resposta.codigo >= 400)
    throw EnTentativaApi({resposta.codigo, std::move(resposta.corpo),
                          "HTTP " + std::to_string(resposta.codigo) + ": o serviço respondeu com erro", false});
  switch (FReq.Method) {
    case TnApiMethod::amGet:
      return std::move(resposta.corpo);
    case TnApiMethod::amDelete:
      return {};
    default:
      return AnexarStatusApi(resposta.corpo, resposta.codigo);
  }
}

std::string TnApi::Exec(const TnApiRequest& _AReq) {
  FReq = _AReq;
  int tentativa = 0;
  for (;;) {
    TnFalhaTentativaApi falha;
    try {
      std::string r = Tentar();
      ApagarSegredoRest(FReq.Token);
      return r;
    } catch (const EnTentativaApi& e) {
      falha = e.Falha();
    } catch (const std::exception& e) {
      falha = {0, {}, e.what(), false};
    }
    // A status of 200 here means the answer began but could not be completed. Setting the count to
    // the maximum ends the loop without a pause, and the log shows "Tentativa: 3".
    if (falha.status == 200 || falha.semReenvio) {
      tentativa = kTentativasApi;
    } else {
      ++tentativa;
      // The pause follows the third failure too: three failed attempts wait 3 x 1000 ms.
      EsperarEntreTentativas();
    }
    LogDebug(kSenderApi, "Tentativa: " + std::to_string(tentativa));
    if (tentativa < kTentativasApi) continue;
    ApagarSegredoRest(FReq.Token);
    std::string resultado = EhObjetoJsonApi(falha.corpo) ? AnexarStatusApi(falha.corpo, falha.status) : falha.mensagem;
    LogDebug(kSenderApi, resultado);
    return resultado;
  }
}

}  // namespace corvane
