#include "nServidorWeb_U.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <semaphore>
#include <sstream>
#include <thread>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "nJanelaPrincipalHost_U.h"
#include "nSelecaoUsuario_U.h"

namespace host {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::string_view kSenderWeb = "web";
constexpr const char* kErroInterno = "Erro interno do servidor";
constexpr const char* kSessaoInvalida = "Sessão inválida ou expirada: entre novamente";
constexpr std::size_t kTamanhoMaximoEntrada = 64 * 1024;  // a sign-in's body
constexpr std::size_t kTamanhoMaximoNomeNoLog = 100;

std::string Minusculas(std::string texto) {
  std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return std::tolower(c); });
  return texto;
}

std::vector<std::string> Segmentos(std::string_view caminho) {
  std::vector<std::string> segmentos;
  size_t inicio = 0;
  while (inicio <= caminho.size()) {
    const size_t fim = std::min(caminho.find('/', inicio), caminho.size());
    if (fim > inicio) segmentos.emplace_back(caminho.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
  return segmentos;
}

bool EhParametro(const std::string& segmento) {
  return segmento.size() > 2 && segmento.front() == '{' && segmento.back() == '}';
}

// The route's pattern against the path; the {names} it captures go to `parametros`.
bool CasaCaminho(const std::string& padrao, const std::string& caminho, std::map<std::string, std::string>& parametros) {
  const auto esperado = Segmentos(padrao);
  const auto recebido = Segmentos(caminho);
  if (esperado.size() != recebido.size()) return false;
  std::map<std::string, std::string> capturados;
  for (size_t i = 0; i < esperado.size(); ++i) {
    if (EhParametro(esperado[i]))
      capturados[esperado[i].substr(1, esperado[i].size() - 2)] = recebido[i];
    else if (esperado[i] != recebido[i])
      return false;
  }
  parametros = std::move(capturados);
  return true;
}

bool EhAPI(std::string_view caminho) { return caminho == "/api" || caminho.starts_with("/api/"); }

bool CorpoEmJSON(const TnPedidoWeb& pedido) {
  return Minusculas(pedido.Cabecalho("content-type")).starts_with("application/json");
}

std::string TipoDoArquivo(const fs::path& arquivo) {
  static const std::map<std::string, std::string> tipos = {
      {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},   {".json", "application/json; charset=utf-8"},
      {".svg", "image/svg+xml"},             {".png", "image/png"},
      {".ico", "image/x-icon"},              {".txt", "text/plain; charset=utf-8"},
      {".woff2", "font/woff2"}};
  auto it = tipos.find(Minusculas(arquivo.extension().string()));
  return it == tipos.end() ? "application/octet-stream" : it->second;
}

std::string LerArquivo(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada) throw EnErroWeb(404, "Arquivo não encontrado");
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

TnRespostaWeb ErroComCampo(int status, std::string_view mensagem, const std::string& campo) {
  return RespostaJSON(json{{"error", mensagem}, {"field", campo}}.dump(), status);
}

TnRespostaWeb ErroInterno(std::string_view detalhe) {
  fw::Logar(fw::TnNivelLog::Erro, kSenderWeb, fw::MascararSegredos(detalhe));
  return RespostaErro(500, kErroInterno);
}

// Headers every answer carries: no sniffing, no framing, scripts only from
// here. An answer that sets a stricter policy of its own (a printed document
// shown in its tab: no script at all) keeps it.
void CabecalhosDeSeguranca(TnRespostaWeb& resposta, bool api) {
  const bool temPolitica = std::any_of(resposta.cabecalhos.begin(), resposta.cabecalhos.end(),
                                       [](const auto& c) { return c.first == "Content-Security-Policy"; });
  resposta.cabecalhos.emplace_back("X-Content-Type-Options", "nosniff");
  resposta.cabecalhos.emplace_back("X-Frame-Options", "DENY");
  if (!temPolitica)
    resposta.cabecalhos.emplace_back("Content-Security-Policy", "default-src 'self'; frame-ancestors 'none'");
  resposta.cabecalhos.emplace_back("Referrer-Policy", "no-referrer");
  if (api) resposta.cabecalhos.emplace_back("Cache-Control", "no-store");
}

// Password hashing takes tens of megabytes each: a few at a time.
std::counting_semaphore<4> gHashesEmCurso(4);

class TnVezDeHash {
 public:
  TnVezDeHash() { gHashesEmCurso.acquire(); }
  ~TnVezDeHash() { gHashesEmCurso.release(); }
  TnVezDeHash(const TnVezDeHash&) = delete;
  TnVezDeHash& operator=(const TnVezDeHash&) = delete;
};

std::string TextoDoCampo(const json& corpo, const char* nome) {
  auto it = corpo.find(nome);
  if (it == corpo.end() || !it->is_string()) throw EnErroWeb(400, "Informe usuário e senha (user, password)");
  return it->get<std::string>();
}

// Who tried, as the log says it: the name as typed (bounded, escaped) and the address.
std::string QuemTentou(std::string_view nome, std::string_view endereco) {
  return "usuário \"" + fw::TextoParaLog(nome, kTamanhoMaximoNomeNoLog) + "\" de " +
         (endereco.empty() ? std::string("endereço desconhecido") : std::string(endereco));
}

std::string Segundos(std::chrono::seconds s) {
  return std::to_string(s.count()) + (s.count() == 1 ? " segundo" : " segundos");
}

// 429 with the time to wait, for the person and for the browser (Retry-After).
TnRespostaWeb RecusaPorTentativas(const TnEsperaEntrada& espera) {
  const auto minutos = std::chrono::ceil<std::chrono::minutes>(espera.restante).count();
  TnRespostaWeb resposta = RespostaErro(
      429, espera.bloqueado ? "Entrada bloqueada por excesso de tentativas: tente de novo em " +
                                  std::to_string(minutos) + (minutos == 1 ? " minuto" : " minutos")
                            : "Muitas tentativas de entrada: aguarde " + Segundos(espera.restante) +
                                  " e tente de novo");
  resposta.cabecalhos.emplace_back("Retry-After", std::to_string(espera.restante.count()));
  return resposta;
}

// ---------------------------------------------------------------- the Host header

bool EhEnderecoIP(const std::string& host) {
  unsigned char bytes[sizeof(in6_addr)];
  return inet_pton(AF_INET, host.c_str(), bytes) == 1 || inet_pton(AF_INET6, host.c_str(), bytes) == 1;
}

bool EhEnderecoLoopback(const std::string& host) {
  return host == "localhost" || host == "::1" || (host.starts_with("127.") && EhEnderecoIP(host));
}

bool EhTodasInterfaces(const std::string& host) { return host.empty() || host == "0.0.0.0" || host == "::"; }

// "name", "name:port", "[v6]" or "[v6]:port"; false when it is none of them.
bool SepararHost(std::string_view texto, std::string& host, int& porta) {
  porta = 80;
  std::string_view resto;
  if (texto.starts_with('[')) {
    const size_t fecha = texto.find(']');
    if (fecha == std::string_view::npos) return false;
    host = std::string(texto.substr(1, fecha - 1));
    resto = texto.substr(fecha + 1);
  } else {
    const size_t doisPontos = texto.find(':');
    host = std::string(texto.substr(0, doisPontos));
    resto = doisPontos == std::string_view::npos ? std::string_view() : texto.substr(doisPontos);
  }
  if (!resto.empty()) {
    if (resto.front() != ':' || resto.size() < 2 || resto.size() > 6) return false;
    porta = 0;
    for (char c : resto.substr(1)) {
      if (c < '0' || c > '9') return false;
      porta = porta * 10 + (c - '0');
    }
  }
  host = Minusculas(std::move(host));
  return !host.empty();
}

}  // namespace

// ---------------------------------------------------------------- request and answer

std::string TnPedidoWeb::Cabecalho(std::string_view nomeMinusculo) const {
  auto it = cabecalhos.find(std::string(nomeMinusculo));
  return it == cabecalhos.end() ? std::string() : it->second;
}

std::string TnPedidoWeb::Cookie(std::string_view nome) const {
  const std::string texto = Cabecalho("cookie");
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find(';', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string_view par(texto.data() + inicio, fim - inicio);
    while (!par.empty() && par.front() == ' ') par.remove_prefix(1);
    const size_t igual = par.find('=');
    if (igual != std::string_view::npos && par.substr(0, igual) == nome) return std::string(par.substr(igual + 1));
    inicio = fim + 1;
  }
  return {};
}

const std::string& TnPedidoWeb::Parametro(const std::string& nome) const {
  auto it = parametros.find(nome);
  if (it == parametros.end()) throw EnErroWeb(400, "Parâmetro ausente: " + nome);
  return it->second;
}

TnRespostaWeb RespostaJSON(std::string texto, int status) {
  TnRespostaWeb resposta;
  resposta.status = status;
  resposta.corpo = std::move(texto);
  return resposta;
}

TnRespostaWeb RespostaErro(int status, std::string_view mensagem) {
  return RespostaJSON(json{{"error", mensagem}}.dump(), status);
}

fs::path CaminhoEstatico(const fs::path& pasta, std::string_view caminhoURL) {
  if (caminhoURL.starts_with("/")) caminhoURL.remove_prefix(1);
  if (caminhoURL.empty()) caminhoURL = "index.html";
  const bool proibido = caminhoURL.starts_with("/") || caminhoURL.find('\\') != std::string_view::npos ||
                        caminhoURL.find('\0') != std::string_view::npos || caminhoURL.find(':') != std::string_view::npos;
  if (proibido) throw EnErroWeb(400, "Caminho inválido");
  for (const std::string& segmento : Segmentos(caminhoURL))
    if (segmento == ".." || segmento == ".") throw EnErroWeb(400, "Caminho inválido");
  std::error_code erro;
  const fs::path raiz = fs::canonical(pasta, erro);
  if (erro) throw EnErroWeb(404, "Arquivo não encontrado");
  const fs::path arquivo = fs::weakly_canonical(raiz / fs::path(std::string(caminhoURL)), erro);
  // A link that leads out of the folder is refused as well.
  const auto fimRaiz = std::mismatch(raiz.begin(), raiz.end(), arquivo.begin(), arquivo.end()).first;
  if (erro || fimRaiz != raiz.end()) throw EnErroWeb(400, "Caminho inválido");
  if (!fs::is_regular_file(arquivo, erro)) throw EnErroWeb(404, "Arquivo não encontrado");
  return arquivo;
}

bool HostAceito(std::string_view cabecalhoHost, const TnHostsAceitos& aceitos) {
  std::string host;
  int porta = 0;
  if (!SepararHost(cabecalhoHost, host, porta)) return false;
  for (const std::string& nome : aceitos.nomes)
    if (Minusculas(nome) == host) return true;
  if (porta != aceitos.porta) return false;
  const std::string escuta = Minusculas(aceitos.enderecoEscuta);
  if (host == escuta) return true;
  if (EhEnderecoLoopback(escuta)) return EhEnderecoLoopback(host);
  return EhTodasInterfaces(escuta) && (host == "localhost" || EhEnderecoIP(host));
}

// ---------------------------------------------------------------- the socket side

namespace {

// The server's threads: `minimo` kept ready; while every one is busy another
// starts, up to `maximo`, and those past the minimum end after a while
// without work. A connection holds its thread until it closes, so a fixed
// pool would leave every other client waiting behind slow ones.
class TnFilaHttp : public httplib::TaskQueue {
 public:
  TnFilaHttp(size_t minimo, size_t maximo) : minimo_(std::max<size_t>(1, minimo)), maximo_(std::max(minimo_, maximo)) {
    std::lock_guard trava(trava_);
    for (size_t i = 0; i < minimo_; ++i) Iniciar();
  }
  ~TnFilaHttp() override { shutdown(); }

  void enqueue(std::function<void()> trabalho) override {
    std::lock_guard trava(trava_);
    fila_.push_back(std::move(trabalho));
    RecolherTerminadas();
    if (fila_.size() > livres_ && threads_.size() < maximo_) Iniciar();
    sinal_.notify_one();
  }

  // Runs what was queued, then joins every thread.
  void shutdown() override {
    std::map<std::thread::id, std::thread> threads;
    {
      std::lock_guard trava(trava_);
      parar_ = true;
      threads.swap(threads_);
      sinal_.notify_all();
    }
    for (auto& [id, thread] : threads) thread.join();
    std::lock_guard trava(trava_);
    RecolherTerminadas();
  }

 private:
  static constexpr std::chrono::seconds kOciosidadeExtra{10};

  void Iniciar() {
    std::thread thread([this] { Trabalhar(); });
    threads_.emplace(thread.get_id(), std::move(thread));
  }

  void RecolherTerminadas() {
    for (const std::thread::id id : terminadas_) {
      auto it = threads_.find(id);
      if (it == threads_.end()) continue;
      it->second.join();
      threads_.erase(it);
    }
    terminadas_.clear();
  }

  void Trabalhar() {
    std::unique_lock trava(trava_);
    for (;;) {
      ++livres_;
      const bool temTrabalho = sinal_.wait_for(trava, kOciosidadeExtra, [&] { return parar_ || !fila_.empty(); });
      --livres_;
      if (fila_.empty()) {
        if (parar_) return;
        if (!temTrabalho && threads_.size() > minimo_) {
          terminadas_.push_back(std::this_thread::get_id());
          return;
        }
        continue;
      }
      std::function<void()> trabalho = std::move(fila_.front());
      fila_.pop_front();
      trava.unlock();
      trabalho();
      trava.lock();
    }
  }

  const size_t minimo_, maximo_;
  std::mutex trava_;
  std::condition_variable sinal_;
  std::deque<std::function<void()>> fila_;
  std::map<std::thread::id, std::thread> threads_;
  std::vector<std::thread::id> terminadas_;  // ended, to be joined
  size_t livres_ = 0;
  bool parar_ = false;
};

}  // namespace

struct TnServidorWeb::THttp {
  httplib::Server servidor;
  std::thread escuta;
  std::mutex travaEscuta;
  socket_t socketEscuta = INVALID_SOCKET;
  TnHostsAceitos hosts;
};

namespace {

bool EhProxy(std::string_view endereco, const std::vector<std::string>& proxies) {
  return std::find(proxies.begin(), proxies.end(), endereco) != proxies.end();
}

TnPedidoWeb PedidoDe(const httplib::Request& req) {
  TnPedidoWeb pedido;
  pedido.metodo = req.method;
  pedido.caminho = req.path;
  for (const auto& [nome, valor] : req.params) pedido.consulta.emplace(nome, valor);
  for (const auto& [nome, valor] : req.headers) pedido.cabecalhos.emplace(Minusculas(nome), valor);
  pedido.corpo = req.body;
  pedido.enderecoRemoto = req.remote_addr;
  return pedido;
}

void EscreverResposta(const TnRespostaWeb& resposta, httplib::Response& res) {
  res.status = resposta.status;
  for (const auto& [nome, valor] : resposta.cabecalhos) res.set_header(nome, valor);
  res.set_content(resposta.corpo, resposta.tipo);
}

}  // namespace

TnServidorWeb::TnServidorWeb(TnConfigServidorWeb config)
    : config_(std::move(config)),
      tentativas_(config_.tentativas, config_.relogio),
      // Sessions end before config_ does (members end in reverse order).
      sessoes_(TnRegrasSessoes{.ociosidade = config_.ociosidade,
                               .duracaoMaxima = config_.duracaoMaximaSessao,
                               .maxPorUsuario = config_.maxSessoesPorUsuario},
               config_.relogio,
               [this](fw::TnContextoHost& contexto) {
                 if (config_.aoEncerrarContexto) config_.aoEncerrarContexto(contexto);
               }),
      http_(std::make_unique<THttp>()) {
  AdicionarRotasFixas();
}

void TnServidorWeb::AoEncerrarContexto(TnAoEncerrarContexto acao) {
  if (!acao) return;
  config_.aoEncerrarContexto = [acao = std::move(acao), antes = std::move(config_.aoEncerrarContexto)](
                                   fw::TnContextoHost& contexto) {
    acao(contexto);
    if (antes) antes(contexto);
  };
}

TnServidorWeb::~TnServidorWeb() {
  Parar();
  Esperar();
}

int TnServidorWeb::Iniciar(const std::string& endereco, int porta) {
  httplib::Server& servidor = http_->servidor;
  const size_t minimo = static_cast<size_t>(std::max(1, config_.threads));
  const size_t maximo = static_cast<size_t>(std::max(config_.threads, config_.maxThreads));
  servidor.new_task_queue = [minimo, maximo] { return new TnFilaHttp(minimo, maximo); };
  servidor.set_payload_max_length(config_.tamanhoMaximoCorpo);
  servidor.set_keep_alive_timeout(config_.esperaEntrePedidos.count());
  servidor.set_read_timeout(config_.esperaLeitura);
  servidor.set_write_timeout(config_.esperaLeitura);
  // The library's default adds SO_REUSEPORT, which would let a second server
  // share the port. TCP_DEFER_ACCEPT keeps a connection in the system until
  // its first bytes come, so that one sending nothing holds no thread.
  servidor.set_socket_options([this](socket_t socket) {
    int sim = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    int espera = static_cast<int>(config_.esperaPrimeiroPedido.count());
    setsockopt(socket, IPPROTO_TCP, TCP_DEFER_ACCEPT, &espera, sizeof espera);
    http_->socketEscuta = socket;
  });
  const auto atender = [this](const httplib::Request& req, httplib::Response& res) {
    try {
      TnPedidoWeb pedido = PedidoDe(req);
      pedido.enderecoRemoto =
          EnderecoDoCliente(req.remote_addr, req.get_header_value("X-Forwarded-For"), config_.proxies);
      EscreverResposta(AtenderDaRede(std::move(pedido)), res);
    } catch (...) {
      res.status = 500;
      res.set_content(R"({"error":"Erro interno do servidor"})", "application/json");
    }
  };
  servidor.Get(".*", atender);
  servidor.Post(".*", atender);
  servidor.Put(".*", atender);
  servidor.Delete(".*", atender);
  servidor.Patch(".*", atender);
  servidor.Options(".*", atender);
  // What the library refuses by itself (no length, body too large) is answered in JSON too.
  servidor.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return;
    const std::string texto = res.status == 413 ? "Corpo grande demais" : "Pedido HTTP inválido";
    res.set_content(json{{"error", texto}}.dump(), "application/json; charset=utf-8");
  });
  porta_ = porta == 0 ? servidor.bind_to_any_port(endereco) : (servidor.bind_to_port(endereco, porta) ? porta : -1);
  if (porta_ <= 0) throw std::runtime_error("Não foi possível escutar em " + endereco + ":" + std::to_string(porta));
  http_->hosts = {.enderecoEscuta = endereco, .porta = porta_, .nomes = config_.nomesServidor};
  // The library listens with a queue of 5: a burst of browsers connecting at
  // once would wait a second each for the SYN to be sent again. Listening
  // again only widens the queue.
  if (http_->socketEscuta != INVALID_SOCKET) listen(http_->socketEscuta, SOMAXCONN);
  auto terminou = std::make_shared<std::atomic<bool>>(false);
  http_->escuta = std::thread([&servidor, terminou] {
    servidor.listen_after_bind();
    *terminou = true;
  });
  // Until it runs, a stop would be lost.
  while (!servidor.is_running() && !*terminou) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (*terminou) {
    Esperar();
    throw std::runtime_error("Não foi possível escutar em " + endereco + ":" + std::to_string(porta_));
  }
  fw::Logar(kSenderWeb, "Servindo em http://" + endereco + ":" + std::to_string(porta_));
  return porta_;
}

void TnServidorWeb::Esperar() {
  std::lock_guard trava(http_->travaEscuta);
  if (http_->escuta.joinable()) http_->escuta.join();
}

void TnServidorWeb::Parar() {
  if (http_->servidor.is_running()) http_->servidor.stop();
}

// ---------------------------------------------------------------- dispatch

void TnServidorWeb::AdicionarRota(TnRotaWeb rota) {
  for (const TnRotaWeb& r : rotas_)
    if (r.metodo == rota.metodo && r.caminho == rota.caminho)
      throw std::logic_error("Rota repetida: " + rota.metodo + " " + rota.caminho);
  rotas_.push_back(std::move(rota));
}

TnRespostaWeb TnServidorWeb::Atender(TnPedidoWeb pedido) {
  TnRespostaWeb resposta;
  try {
    resposta = Despachar(pedido);
  } catch (const EnErroWeb& e) {
    resposta = RespostaErro(e.Status(), e.what());
  } catch (const json::exception&) {
    resposta = RespostaErro(400, "Corpo JSON inválido");
  } catch (const fw::EAction& e) {
    resposta = RespostaErro(403, e.what());
  } catch (const fw::EnField& e) {
    resposta = ErroComCampo(422, e.what(), e.NomeCampo());
  } catch (const fw::EnParam& e) {
    resposta = ErroComCampo(422, e.what(), e.Alias());
  } catch (const fw::EAbort&) {
    resposta = RespostaErro(409, "Cancelado pelo usuário");
  } catch (const fw::EnOperacaoCancelada& e) {
    resposta = RespostaErro(409, e.what());
  } catch (const fw::EnBancoDados& e) {
    resposta = ErroInterno(std::string("Banco de dados: ") + e.what());
  } catch (const std::invalid_argument& e) {
    resposta = RespostaErro(400, fw::MascararSegredos(e.what()));
  } catch (const std::logic_error& e) {
    resposta = ErroInterno(e.what());
  } catch (const std::bad_alloc&) {
    resposta = ErroInterno("memória insuficiente");
  } catch (const std::exception& e) {
    // A module's message reaches the person as it stands.
    fw::Logar(fw::TnNivelLog::Aviso, kSenderWeb, fw::MascararSegredos(e.what()));
    resposta = RespostaErro(500, fw::MascararSegredos(e.what()));
  } catch (...) {
    resposta = ErroInterno("exceção desconhecida");
  }
  CabecalhosDeSeguranca(resposta, EhAPI(pedido.caminho));
  return resposta;
}

// Refused with the server's other errors' JSON and headers.
TnRespostaWeb TnServidorWeb::AtenderDaRede(TnPedidoWeb pedido) {
  const std::string host = pedido.Cabecalho("host");
  if (!host.empty() && HostAceito(host, http_->hosts)) return Atender(std::move(pedido));
  TnRespostaWeb resposta =
      host.empty() ? RespostaErro(400, "Pedido sem o cabeçalho Host")
                   : RespostaErro(421, "Este servidor não atende pelo endereço " +
                                           fw::TextoParaLog(host, kTamanhoMaximoNomeNoLog) +
                                           " (veja --host-name)");
  CabecalhosDeSeguranca(resposta, EhAPI(pedido.caminho));
  return resposta;
}

const TnRotaWeb* TnServidorWeb::Casar(TnPedidoWeb& pedido, bool& caminhoConhecido) const {
  caminhoConhecido = false;
  for (const TnRotaWeb& rota : rotas_) {
    std::map<std::string, std::string> parametros;
    if (!CasaCaminho(rota.caminho, pedido.caminho, parametros)) continue;
    caminhoConhecido = true;
    if (rota.metodo != pedido.metodo) continue;
    pedido.parametros = std::move(parametros);
    return &rota;
  }
  return nullptr;
}

std::string EnderecoDoCliente(std::string_view remoto, std::string_view encaminhado,
                              const std::vector<std::string>& proxies) {
  if (!EhProxy(remoto, proxies)) return std::string(remoto);
  std::string_view resto = encaminhado;
  while (!resto.empty()) {
    const std::size_t virgula = resto.rfind(',');
    const std::string_view item =
        fw::ApararEspacos(virgula == std::string_view::npos ? resto : resto.substr(virgula + 1));
    resto = virgula == std::string_view::npos ? std::string_view() : resto.substr(0, virgula);
    if (item.empty() || EhProxy(item, proxies)) continue;
    // Only an address goes on: the log and the failure count take it.
    if (item.size() > 45 || item.find_first_not_of("0123456789abcdefABCDEF.:") != std::string_view::npos)
      return std::string(remoto);
    return std::string(item);
  }
  return std::string(remoto);
}

TnRespostaWeb TnServidorWeb::Despachar(TnPedidoWeb& pedido) {
  bool caminhoConhecido = false;
  const TnRotaWeb* rota = Casar(pedido, caminhoConhecido);
  if (!rota) {
    if (caminhoConhecido) throw EnErroWeb(405, "Método não permitido");
    if (EhAPI(pedido.caminho) || (pedido.metodo != "GET" && pedido.metodo != "HEAD"))
      throw EnErroWeb(404, "Rota desconhecida: " + pedido.metodo + " " + pedido.caminho);
    return ArquivoEstatico(pedido);
  }
  if (!pedido.corpo.empty() && !rota->corpoBruto && !CorpoEmJSON(pedido))
    throw EnErroWeb(415, "Envie o corpo em JSON (Content-Type: application/json)");
  if (!rota->exigeSessao) return rota->atender(pedido);
  return AtenderNaSessao(*rota, pedido);
}

// The session first, then its CSRF token, whether its user may still sign
// in (now and then), then (inside its context, one request at a time) the
// right; only then the handler.
TnRespostaWeb TnServidorWeb::AtenderNaSessao(const TnRotaWeb& rota, TnPedidoWeb& pedido) {
  const std::string token = pedido.Cookie(kCookieSessao);
  std::shared_ptr<TnSessaoWeb> sessao = sessoes_.Encontrar(token);
  if (!sessao) throw EnErroWeb(401, kSessaoInvalida);
  if (rota.ExigeCSRF() && !sessao->ConfereCSRF(pedido.Cabecalho(Minusculas(kCabecalhoCSRF))))
    throw EnErroWeb(403, "Token CSRF ausente ou inválido");
  if (sessoes_.VerificacaoDevida(*sessao, config_.intervaloVerificacaoUsuario)) {
    std::optional<TnUsuarioWeb> vigente;
    if (!UsuarioAindaPodeEntrar(sessao->Usuario(), vigente)) {
      sessoes_.Encerrar(token);
      fw::Logar(kSenderWeb, "Sessão encerrada: " + sessao->Usuario().nome + " foi desativado ou trocou de senha");
      throw EnErroWeb(401, kSessaoInvalida);
    }
    if (vigente && sessao->Direitos() && sessao->Direitos()->Trocar(*vigente))
      fw::Logar(kSenderWeb, "Direitos de " + sessao->Usuario().nome + " atualizados na sessão aberta");
  }
  std::unique_lock vez(sessao->Trava(), std::defer_lock);
  if (!rota.paralelaNaSessao) vez.lock();
  fw::TnEscopoContexto escopo(sessao->Contexto());
  pedido.sessao = sessao.get();
  struct TnAoFim {
    TnSessoesWeb& sessoes;
    TnSessaoWeb& sessao;
    ~TnAoFim() { sessoes.Tocar(sessao); }
  } aoFim{sessoes_, *sessao};
  VerificarDireito(rota, pedido);
  return rota.atender(pedido);
}

void TnServidorWeb::VerificarDireito(const TnRotaWeb& rota, const TnPedidoWeb& pedido) const {
  if (!rota.acao) return;
  const std::string nome = rota.acao(pedido);
  if (nome.empty()) return;
  const fw::TnAction* action = fw::ActionsDoContexto(pedido.sessao->Contexto()).FindAction(nome);
  if (!action) throw EnErroWeb(404, "Ação não encontrada: " + nome);
  if (!fw::PodeExecutar(*action))
    throw EnErroWeb(403, "Usuário sem direito de acesso: " + (action->Caption().empty() ? nome : action->Caption()));
}

TnRespostaWeb TnServidorWeb::ArquivoEstatico(const TnPedidoWeb& pedido) const {
  // The code editor's and the spreadsheet grid's files come from their own
  // folders, under their prefixes.
  std::string_view caminho = pedido.caminho;
  const fs::path* pasta = &config_.pastaWeb;
  if (caminho.starts_with(kPrefixoCodeMirror)) {
    pasta = &config_.pastaCodeMirror;
    caminho.remove_prefix(std::string_view(kPrefixoCodeMirror).size());
  } else if (caminho.starts_with(kPrefixoPlanilha)) {
    pasta = &config_.pastaPlanilha;
    caminho.remove_prefix(std::string_view(kPrefixoPlanilha).size());
    const bool servida = std::any_of(std::begin(kPastasServidasPlanilha), std::end(kPastasServidasPlanilha),
                                     [&](const char* p) { return caminho.starts_with(p); });
    if (!servida) throw EnErroWeb(404, "Arquivo não encontrado");
  }
  if (pasta->empty()) throw EnErroWeb(404, "Arquivo não encontrado");
  const fs::path arquivo = CaminhoEstatico(*pasta, caminho);
  TnRespostaWeb resposta;
  resposta.corpo = LerArquivo(arquivo);
  resposta.tipo = TipoDoArquivo(arquivo);
  return resposta;
}

// ---------------------------------------------------------------- fixed paths

void TnServidorWeb::AdicionarRotasFixas() {
  AdicionarRota({.metodo = "GET", .caminho = "/api/health", .exigeSessao = false,
                 .atender = [this](TnPedidoWeb& p) { return Saude(p); }});
  AdicionarRota({.metodo = "POST", .caminho = "/api/login", .exigeSessao = false,
                 .atender = [this](TnPedidoWeb& p) { return Entrar(p); }});
  AdicionarRota({.metodo = "GET", .caminho = "/api/session", .atender = [this](TnPedidoWeb& p) { return Sessao(p); }});
  AdicionarRota({.metodo = "POST", .caminho = "/api/logout", .alteraEstado = true,
                 .atender = [this](TnPedidoWeb& p) { return Sair(p); }});
}

TnRespostaWeb TnServidorWeb::Saude(TnPedidoWeb&) { return RespostaJSON(R"({"status":"ok"})"); }

std::string TnServidorWeb::CookieSessao(const std::string& token) const {
  return std::string(kCookieSessao) + "=" + token + "; Path=/; HttpOnly; SameSite=Strict" +
         (config_.cookieSeguro ? "; Secure" : "");
}

std::unique_ptr<fw::TnContextoHost> TnServidorWeb::CriarContexto(std::unique_ptr<fw::TnDMConexao> conexao,
                                                                 const TnUsuarioWeb& usuario,
                                                                 std::shared_ptr<TnDireitosVigentes>& direitos) const {
  auto contexto = std::make_unique<fw::TnContextoHost>(std::move(conexao));
  fw::TnEscopoContexto escopo(*contexto);
  try {
    contexto->DefinirUsuario(usuario.codigo, usuario.nome, usuario.administrador);
    direitos = InstalarDireitos(*contexto, usuario);
    if (config_.prepararContexto) config_.prepararContexto(*contexto, usuario);
  } catch (...) {
    contexto.reset();  // ends as the current context
    throw;
  }
  return contexto;
}

// A database hiccup ends nobody's session: the user is taken as still valid.
bool TnServidorWeb::UsuarioAindaPodeEntrar(const TnUsuarioWeb& usuario, std::optional<TnUsuarioWeb>& vigente) {
  std::lock_guard trava(travaVerificacao_);
  try {
    if (!conexaoVerificacao_) conexaoVerificacao_ = fw::TnDMConexao::Conectar(config_.banco);
    vigente = UsuarioVigente(*conexaoVerificacao_, usuario);
    return vigente.has_value();
  } catch (const std::exception& e) {
    conexaoVerificacao_.reset();
    fw::Logar(fw::TnNivelLog::Aviso, kSenderWeb,
              "Não foi possível conferir o usuário " + usuario.nome + ": " + fw::MascararSegredos(e.what()));
    return true;
  }
}

// A wrong password, an unknown user and a name no user can have get the same
// answer on the same path. Guessing is slowed down per name and per address
// (TnTentativasEntrada), and every failure is logged with both.
TnRespostaWeb TnServidorWeb::Entrar(TnPedidoWeb& pedido) {
  if (pedido.corpo.size() > kTamanhoMaximoEntrada) throw EnErroWeb(413, "Corpo grande demais");
  const json corpo = json::parse(pedido.corpo);
  if (!corpo.is_object()) throw EnErroWeb(400, "Informe usuário e senha (user, password)");
  const std::string nome = TextoDoCampo(corpo, "user");
  const std::string senha = TextoDoCampo(corpo, "password");
  const std::string& endereco = pedido.enderecoRemoto;
  if (const TnEsperaEntrada espera = tentativas_.Espera(nome, endereco)) {
    fw::Logar(fw::TnNivelLog::Aviso, kSenderWeb,
              std::string("Entrada recusada sem conferir a senha (") + (espera.bloqueado ? "bloqueada" : "em espera") +
                  "): " + QuemTentou(nome, endereco));
    return RecusaPorTentativas(espera);
  }
  std::unique_ptr<fw::TnDMConexao> conexao;
  try {
    conexao = fw::TnDMConexao::Conectar(config_.banco);
  } catch (const std::exception& e) {
    fw::Logar(fw::TnNivelLog::Erro, kSenderWeb, fw::MascararSegredos(e.what()));
    throw EnErroWeb(503, "Banco de dados indisponível");
  }
  std::optional<TnUsuarioWeb> usuario;
  {
    TnVezDeHash vez;
    usuario = AutenticarUsuario(*conexao, nome, senha);
  }
  if (!usuario) {
    const TnTentativasEntrada::TnFalha falha = tentativas_.Falhou(nome, endereco);
    std::string texto = "Entrada recusada: " + QuemTentou(nome, endereco) + " (" +
                        std::to_string(falha.falhasUsuario) + "ª falha seguida do usuário, " +
                        std::to_string(falha.falhasEndereco) + "ª do endereço";
    if (falha.espera)
      texto += falha.espera.bloqueado ? "; bloqueada por " + Segundos(falha.espera.restante)
                                      : "; próxima tentativa em " + Segundos(falha.espera.restante);
    fw::Logar(fw::TnNivelLog::Aviso, kSenderWeb, texto + ")");
    throw EnErroWeb(401, "Usuário ou senha inválidos");
  }
  tentativas_.Entrou(nome, endereco);
  sessoes_.RemoverOciosas();
  // A user at the cap replaces an own session, so only a new user is turned away.
  if (sessoes_.Quantidade() >= config_.maxSessoes &&
      sessoes_.QuantidadeDoUsuario(usuario->codigo) < config_.maxSessoesPorUsuario)
    throw EnErroWeb(503, "Sessões demais abertas; tente mais tarde");
  // A new sign-in from the same browser replaces its old session.
  if (const std::string anterior = pedido.Cookie(kCookieSessao); !anterior.empty()) sessoes_.Encerrar(anterior);
  std::shared_ptr<TnDireitosVigentes> direitos;
  auto nova = sessoes_.Criar(*usuario, CriarContexto(std::move(conexao), *usuario, direitos));
  nova.sessao->DefinirDireitos(std::move(direitos));
  nova.sessao->DefinirTextoSelecao(TextoSelecaoRestaurada(nova.sessao->Contexto()));
  if (nova.encerradas > 0)
    fw::Logar(kSenderWeb, "Sessão mais antiga de " + usuario->nome + " encerrada: no máximo " +
                           std::to_string(config_.maxSessoesPorUsuario) + " por usuário");
  fw::Logar(kSenderWeb, "Entrou: " + usuario->nome + " de " + endereco);
  TnRespostaWeb resposta = RespostaJSON(
      json{{"user", usuario->nome}, {"administrator", usuario->administrador}, {"csrf", nova.sessao->TokenCSRF()}}
          .dump());
  resposta.cabecalhos.emplace_back("Set-Cookie", CookieSessao(nova.token));
  return resposta;
}

TnRespostaWeb TnServidorWeb::Sessao(TnPedidoWeb& pedido) {
  TnSessaoWeb& sessao = *pedido.sessao;
  const std::string selecao = sessao.TextoSelecao();
  return RespostaJSON(json{{"user", sessao.Usuario().nome},
                           {"administrator", sessao.Usuario().administrador},
                           {"selection", selecao},
                           {"menuVersion", VersaoMenu(sessao.Contexto())},
                           {"csrf", sessao.TokenCSRF()}}
                          .dump());
}

// The session and its context end as soon as this request lets go of them.
TnRespostaWeb TnServidorWeb::Sair(TnPedidoWeb& pedido) {
  sessoes_.Encerrar(pedido.Cookie(kCookieSessao));
  fw::Logar(kSenderWeb, "Saiu: " + pedido.sessao->Usuario().nome);
  TnRespostaWeb resposta = RespostaJSON(R"({"ok":true})");
  resposta.cabecalhos.emplace_back("Set-Cookie", std::string(kCookieSessao) +
                                                     "=; Path=/; Max-Age=0; HttpOnly; SameSite=Strict" +
                                                     (config_.cookieSeguro ? "; Secure" : ""));
  return resposta;
}

}  // namespace host
