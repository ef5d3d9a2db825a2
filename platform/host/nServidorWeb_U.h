#pragma once
// The web host: an HTTP server (cpp-httplib) with the JSON API and the static
// web client. Requests go through one dispatch: a table of routes, each
// saying whether it needs a session, whether it changes state (and so needs
// the session's CSRF token in X-CSRF-Token) and the action whose right it
// needs; the server checks all three before the handler runs, inside the
// session's context and holding the session's mutex. Every failure becomes a
// short JSON error {"error": "..."}; nothing a request does stops the server.
//
// Fixed paths: GET /api/health, POST /api/login, GET /api/session,
// POST /api/logout; any other GET outside /api/ is a file of the web folder.
//
// Before any of it, a request must name the server by an address or name it
// answers to (its Host header: HostAceito), so that a page of another site
// whose name was pointed at this machine cannot reach it. A connection that
// sends nothing is held by the system, not by a thread, and dropped after
// esperaPrimeiroPedido; the threads grow while all are busy, up to maxThreads.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nSessoesWeb_U.h"
#include "nTentativasEntrada_U.h"
#include "nUsuariosWeb_U.h"

namespace fw {
class TnContextoHost;
class TnDMConexao;
}  // namespace fw

namespace host {

inline constexpr const char* kCookieSessao = "tavirel_sessao";
inline constexpr const char* kCabecalhoCSRF = "X-CSRF-Token";

// A refusal a handler raises: its status (4xx) and message reach the client.
class EnErroWeb : public std::runtime_error {
 public:
  EnErroWeb(int status, const std::string& mensagem) : std::runtime_error(mensagem), status_(status) {}
  int Status() const { return status_; }

 private:
  int status_;
};

struct TnPedidoWeb {
  std::string metodo;   // "GET", "POST", ...
  std::string caminho;  // decoded, without the query
  std::map<std::string, std::string> consulta;    // query parameters
  std::map<std::string, std::string> parametros;  // the route's {names}
  std::map<std::string, std::string> cabecalhos;  // names in lower case
  std::string corpo;
  std::string enderecoRemoto;  // the peer's address, as the socket gives it
  TnSessaoWeb* sessao = nullptr;  // set for routes that need one

  std::string Cabecalho(std::string_view nomeMinusculo) const;
  std::string Cookie(std::string_view nome) const;
  const std::string& Parametro(const std::string& nome) const;  // EnErroWeb 400 when missing
};

struct TnRespostaWeb {
  int status = 200;
  std::string corpo;
  std::string tipo = "application/json; charset=utf-8";
  std::vector<std::pair<std::string, std::string>> cabecalhos;
};

// A JSON body already written as text.
TnRespostaWeb RespostaJSON(std::string json, int status = 200);
// {"error": mensagem}.
TnRespostaWeb RespostaErro(int status, std::string_view mensagem);

using TnAtenderRota = std::function<TnRespostaWeb(TnPedidoWeb&)>;
// The name of the action whose right a request needs ("" for none).
using TnAcaoDaRota = std::function<std::string(const TnPedidoWeb&)>;

struct TnRotaWeb {
  std::string metodo = "GET";
  // Segments match exactly, or name a parameter: "/api/module/{classe}/rows".
  std::string caminho = {};
  bool exigeSessao = true;
  // Needs the CSRF token; every method but GET changes state whatever this says.
  bool alteraEstado = false;
  TnAcaoDaRota acao = {};  // empty: no right needed beyond the session
  // Takes a body of any type (a file's bytes) instead of JSON only; the CSRF
  // token is needed all the same.
  bool corpoBruto = false;
  // Runs beside the session's request in progress instead of after it (the
  // answer to a question that request waits on, its progress): the handler
  // itself must be safe to run alongside.
  bool paralelaNaSessao = false;
  TnAtenderRota atender = {};

  bool ExigeCSRF() const { return exigeSessao && (alteraEstado || metodo != "GET"); }
};

// Where the Debian package of the code editor puts it, and the URL prefix
// its files are served under.
inline constexpr const char* kPastaCodeMirrorPadrao = "/usr/share/javascript/codemirror";
inline constexpr const char* kPrefixoCodeMirror = "/codemirror/";
// The spreadsheet grid's files, from the web client's JavaScript packages
// (web/pacotes/node_modules, installed by scripts/setup): only the built
// files of the grid, of its widgets and of the rich-text editor are served
// under the prefix.
inline constexpr const char* kPrefixoPlanilha = "/planilha/";
inline constexpr const char* kPastasServidasPlanilha[] = {"jspreadsheet-ce/dist/", "jsuites/dist/", "quill/dist/"};

// The client's address: the socket's peer, unless the peer is one of the
// installation's proxies; then the last address of X-Forwarded-For that is
// no proxy (each proxy appends the peer it saw), else the peer.
std::string EnderecoDoCliente(std::string_view remoto, std::string_view encaminhado,
                              const std::vector<std::string>& proxies);

struct TnConfigServidorWeb {
  std::string banco = {};            // each session opens its own connection to it
  std::filesystem::path pastaWeb = {};  // static files; empty: none served
  // The code editor the web client edits scripts with, served under
  // kPrefixoCodeMirror; empty: not served.
  std::filesystem::path pastaCodeMirror = kPastaCodeMirrorPadrao;
  // The spreadsheet grid's packages, served under kPrefixoPlanilha; empty: not served.
  std::filesystem::path pastaPlanilha = {};
  std::chrono::steady_clock::duration ociosidade = kOciosidadePadrao;
  std::chrono::steady_clock::duration duracaoMaximaSessao = kDuracaoMaximaPadrao;  // however used
  size_t maxSessoesPorUsuario = kMaxSessoesPorUsuarioPadrao;  // a new one ends the user's oldest
  // How often a session's requests see whether its user may still sign in
  // (switched off, or a new password set since the session began).
  std::chrono::steady_clock::duration intervaloVerificacaoUsuario = std::chrono::seconds(15);
  TnRelogioWeb relogio = {};         // tests move time by hand (sessions and sign-in failures)
  TnRegrasTentativas tentativas = {};  // waits and locks after failed sign-ins
  bool cookieSeguro = false;         // Secure cookie: on when served behind HTTPS
  // Names the clients reach the server by besides its listen address (behind
  // a proxy, the public name), accepted in the Host header on any port.
  std::vector<std::string> nomesServidor = {};
  // The addresses of the reverse proxies in front of the server: a request
  // from one of them is the client's named in its X-Forwarded-For; from any
  // other peer, the header is not believed.
  std::vector<std::string> proxies = {};
  size_t maxSessoes = 500;
  size_t tamanhoMaximoCorpo = 16 * 1024 * 1024;
  int threads = 32;     // kept ready
  int maxThreads = 256;  // started while every one is busy, and ended after a while idle
  std::chrono::seconds esperaPrimeiroPedido{2};  // a new connection that sends nothing
  std::chrono::seconds esperaEntrePedidos{2};    // a kept-alive connection between requests
  std::chrono::seconds esperaLeitura{5};         // each read of a request under way
  // More set-up of a new session's context (actions, people interface,
  // selection), run as the current context after the user and rights are in.
  std::function<void(fw::TnContextoHost&, const TnUsuarioWeb&)> prepararContexto = {};
  // Before a session's context is freed (sign-out, idle timeout, shutdown).
  TnAoEncerrarContexto aoEncerrarContexto = {};
};

class TnServidorWeb {
 public:
  explicit TnServidorWeb(TnConfigServidorWeb config);
  ~TnServidorWeb();  // stops the server and ends every session
  TnServidorWeb(const TnServidorWeb&) = delete;
  TnServidorWeb& operator=(const TnServidorWeb&) = delete;

  // Throws std::logic_error for a method and path already routed.
  void AdicionarRota(TnRotaWeb rota);
  // One more thing to do before a session's context is freed, ahead of what
  // was there (routes that keep work per context end it). Before Iniciar.
  void AoEncerrarContexto(TnAoEncerrarContexto acao);

  // The whole dispatch, without sockets: never throws.
  TnRespostaWeb Atender(TnPedidoWeb pedido);
  // A request from the network: its Host checked first, then Atender.
  TnRespostaWeb AtenderDaRede(TnPedidoWeb pedido);

  // Binds (port 0: any free port) and serves on threads of its own; returns
  // the port. Throws std::runtime_error when the address cannot be bound.
  int Iniciar(const std::string& endereco, int porta);
  // Blocks until Parar.
  void Esperar();
  void Parar();
  int Porta() const { return porta_; }

  TnSessoesWeb& Sessoes() { return sessoes_; }
  TnTentativasEntrada& Tentativas() { return tentativas_; }

 private:
  struct TnRotaCasada;
  struct THttp;

  void AdicionarRotasFixas();
  TnRespostaWeb Despachar(TnPedidoWeb& pedido);
  TnRespostaWeb AtenderNaSessao(const TnRotaWeb& rota, TnPedidoWeb& pedido);
  const TnRotaWeb* Casar(TnPedidoWeb& pedido, bool& caminhoConhecido) const;
  void VerificarDireito(const TnRotaWeb& rota, const TnPedidoWeb& pedido) const;
  TnRespostaWeb ArquivoEstatico(const TnPedidoWeb& pedido) const;

  TnRespostaWeb Saude(TnPedidoWeb& pedido);
  TnRespostaWeb Entrar(TnPedidoWeb& pedido);
  TnRespostaWeb Sessao(TnPedidoWeb& pedido);
  TnRespostaWeb Sair(TnPedidoWeb& pedido);
  std::unique_ptr<fw::TnContextoHost> CriarContexto(std::unique_ptr<fw::TnDMConexao> conexao,
                                                    const TnUsuarioWeb& usuario,
                                                    std::shared_ptr<TnDireitosVigentes>& direitos) const;
  std::string CookieSessao(const std::string& token) const;
  // False when the user may no longer sign in; vigente gets the user as the
  // database has it now (nothing when the database could not be read).
  bool UsuarioAindaPodeEntrar(const TnUsuarioWeb& usuario, std::optional<TnUsuarioWeb>& vigente);

  TnConfigServidorWeb config_;
  TnTentativasEntrada tentativas_;
  std::mutex travaVerificacao_;
  std::unique_ptr<fw::TnDMConexao> conexaoVerificacao_;  // the user checks', opened on first use
  TnSessoesWeb sessoes_;
  std::vector<TnRotaWeb> rotas_;
  std::unique_ptr<THttp> http_;
  int porta_ = 0;
};

// What the Host header may name: the listen address with its port;
// "localhost" and any loopback address when listening on loopback; those and
// any address literal when listening on every interface (an address is no
// name another site could point here); a configured name on any port. The
// name is compared without regard to case.
struct TnHostsAceitos {
  std::string enderecoEscuta;  // as bound: "127.0.0.1", "0.0.0.0", "::1"
  int porta = 0;
  std::vector<std::string> nomes = {};
};
bool HostAceito(std::string_view cabecalhoHost, const TnHostsAceitos& aceitos);

// The file under pasta that the URL path names, never outside it: "" (or
// "/") is index.html; "..", ".", backslashes, NULs and absolute paths are
// refused (EnErroWeb 400); a missing file is EnErroWeb 404.
std::filesystem::path CaminhoEstatico(const std::filesystem::path& pasta, std::string_view caminhoURL);

}  // namespace host
