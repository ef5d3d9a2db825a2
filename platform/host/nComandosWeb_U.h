#pragma once
// The web host's commands:
//   serve [--database D] [--listen 127.0.0.1:8080] [--web DIR] [--idle-minutes N] [--session-hours N]
//         [--host-name NAME ...] [--secure-cookie] [--monitor MINUTES] [--cloud]
//   user add NAME [--admin]        the password from the terminal (no echo) or standard input
//   user passwd NAME               a new password, read the same way
//   user disable NAME / user enable NAME
//   user grant NAME RIGHT [VALUE]  a right (an action's or a named right) for a user who is no
//                                  administrator; VALUE one of the right's own (56 by default)
// serve runs until SIGINT or SIGTERM.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace fw {
class TnArgumentos;
class TnContextoHost;
class TnServicoFundoPeriodico;
class TnTabelaComandos;
}  // namespace fw

namespace host {

// Reads the new password; prompts (when any) go to `erros`.
using TnLeitorSenha = std::function<std::string(std::ostream& erros)>;

void AdicionarComandosWeb(fw::TnTabelaComandos& tabela);
// With another password source (tests).
void AdicionarComandosWeb(fw::TnTabelaComandos& tabela, TnLeitorSenha lerSenha);

// The terminal without echo (asked twice) when standard input is one, else
// its first line.
std::string LerSenhaPadrao(std::ostream& erros);

// A new session's context as serve makes it: the web modes on, the actions
// of the registered classes (menu and rights) in place, the host's main
// window installed and the user's kept selection confirmed again. With
// `cloud` the modules run their web build too (serve --cloud): the field
// expressions and rules they keep for the cloud.
void PrepararContextoWeb(fw::TnContextoHost& contexto, bool cloud = false);

struct TnConfigServidorWeb;
// The server serve runs with these arguments (everything but the listen
// address): the database, folders, session limits, host names, cookie, and
// how each signed-in user's context is prepared.
TnConfigServidorWeb ConfigServidorDoServe(const fw::TnArgumentos& argumentos);

struct TnEnderecoEscuta {
  std::string host = "127.0.0.1";
  int porta = 8080;
};
// "HOST:PORT", "[::1]:PORT" or ":PORT" (loopback); fw::EArgumentoInvalido otherwise.
TnEnderecoEscuta LerEnderecoEscuta(std::string_view texto);
bool EhLoopback(std::string_view host);

// serve's monitor: --monitor, else TAVIREL_MONITOR_MINUTOS, 1 to 1440
// minutes; 0 (off) when neither is given.
int MinutosMonitorDoServe(const fw::TnArgumentos& argumentos);
// The registered background service "monitor" every `minutos` on a thread
// of its own with a connection to `banco` (none when 0); what a run raises
// goes to `erros`. Fails when no loaded library offers it.
std::unique_ptr<fw::TnServicoFundoPeriodico> IniciarMonitorDoServe(int minutos, const std::string& banco,
                                                                  std::ostream& erros);

}  // namespace host
