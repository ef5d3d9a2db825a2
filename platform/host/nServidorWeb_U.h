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
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nSessoesWeb_U.h"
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
  // Runs beside the session's request in progress instead of after it (the
  // answer to a question that request waits on, its progress): the handler
  // itself must be safe to run alongside.
  bool paralelaNaSessao = false;
  TnAtenderRota atender = {};

  bool ExigeCSRF() const { return exigeSessao && (alteraEstado || metodo != "GET"); }
};
TnAcaoDaRota AcaoFixa(std::string nomeAction);

struct TnConfigServidorWeb {
  std::string banco = {};            // each session opens its own connection to it
  std::filesystem::path pastaWeb = {};  // static files; empty: none served
  std::chrono::steady_clock::duration ociosidade = kOciosidadePadrao;
  TnRelogioWeb relogio = {};         // tests move time by hand
  bool cookieSeguro = false;         // Secure cookie: on when served behind HTTPS
  size_t maxSessoes = 500;
  size_t tamanhoMaximoCorpo = 16 * 1024 * 1024;
  int threads = 32;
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

  // Binds (port 0: any free port) and serves on threads of its own; returns
  // the port. Throws std::runtime_error when the address cannot be bound.
  int Iniciar(const std::string& endereco, int porta);
  // Blocks until Parar.
  void Esperar();
  void Parar();
  int Porta() const { return porta_; }

  TnSessoesWeb& Sessoes() { return sessoes_; }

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
                                                    const TnUsuarioWeb& usuario) const;
  std::string CookieSessao(const std::string& token) const;

  TnConfigServidorWeb config_;
  TnSessoesWeb sessoes_;
  std::vector<TnRotaWeb> rotas_;
  std::unique_ptr<THttp> http_;
  int porta_ = 0;
};

// The file under pasta that the URL path names, never outside it: "" (or
// "/") is index.html; "..", ".", backslashes, NULs and absolute paths are
// refused (EnErroWeb 400); a missing file is EnErroWeb 404.
std::filesystem::path CaminhoEstatico(const std::filesystem::path& pasta, std::string_view caminhoURL);

}  // namespace host
