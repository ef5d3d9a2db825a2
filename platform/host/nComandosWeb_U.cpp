/*
 * Registers the serve and user commands on a command table and holds the code that runs them.
 * Serve reads its options into a server configuration, opens the database, starts the web server
 * and an optional periodic monitor, then waits until a signal stops both. The user commands open
 * the same kind of database and add users, change their password or state, and list, grant or
 * revoke rights checked against the catalogue of actions. Bad option values are raised as
 * EArgumentoInvalido. Passwords come through a reader that the caller may supply, so the commands
 * do not depend on a terminal.
 */
#include "nComandosWeb_U.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nEntradaTerminal_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "platform/framework/modules/nPreparoContexto_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nHost_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nServicosFundo_U.h"
#include "nJanelaPrincipalHost_U.h"
#include "nRotasApi_U.h"
#include "nSelecaoUsuario_U.h"
#include "nServidorWeb_U.h"
#include "nUsuariosWeb_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace host {

namespace fs = std::filesystem;

namespace {

// Each option name is used both where the command is registered and where its value is read, so
// the two cannot drift apart. The range messages further down spell the names out as text and must
// be changed by hand along with them.
constexpr const char* kOpcaoListen = "--listen";
constexpr const char* kOpcaoWeb = "--web";
constexpr const char* kOpcaoCodeMirror = "--codemirror";
constexpr const char* kOpcaoPlanilha = "--workbook-packages";
constexpr const char* kOpcaoOciosidade = "--idle-minutes";
constexpr const char* kOpcaoCookieSeguro = "--secure-cookie";
constexpr const char* kOpcaoDuracaoSessao = "--session-hours";
constexpr const char* kOpcaoNomeServidor = "--host-name";
constexpr const char* kOpcaoProxy = "--trusted-proxy";
constexpr const char* kOpcaoCloud = "--cloud";
constexpr const char* kOpcaoAdmin = "--admin";
constexpr const char* kOpcaoMonitor = "--monitor";
// The monitor's minutes when --monitor is not given; off when neither is.
constexpr const char* kVariavelMonitorMinutos = "TAVIREL_MONITOR_MINUTOS";
// The name under which the monitor is looked up among the background services. It is only looked
// up when minutes were given, so an installation without the service can still serve.
constexpr const char* kServicoMonitorServe = "monitor";
// The names the server answers to, comma-separated, when --host-name is not given.
constexpr const char* kVariavelNomesServidor = "TAVIREL_HOST_NAME";
// The proxies' addresses, comma-separated, when --trusted-proxy is not given.
constexpr const char* kVariavelProxies = "TAVIREL_TRUSTED_PROXY";

// Accepts only a whole decimal number inside the range; anything else raises the given message.
// With a range of 1 to 1440, "30" gives 30, while "", "0", "1441" and "30m" all fail.
int LerInteiro(std::string_view texto, int minimo, int maximo, const std::string& erro) {
  int valor = 0;
  const auto [fim, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  // from_chars stops at the first character that is not a digit and reports no error, so "30m" is
  // caught only by comparing where it stopped with the end of the text. Empty text and a number
  // too large for an int come back as an error in ec.
  if (ec != std::errc() || fim != texto.data() + texto.size() || valor < minimo || valor > maximo)
    throw fw::EArgumentoInvalido(erro);
  return valor;
}

// Every command here that needs the database opens it through this function, from its own
// arguments and context.
fw::TnDMConexao& AbrirBanco(fw::TnExecucao& execucao) {
  return fw::AbrirBancoExistente(execucao.argumentos, execucao.contexto);
}

// ---------------------------------------------------------------- serve

fs::path PastaWeb(const fw::TnArgumentos& argumentos) {
  // The option wins over the variable, and a variable that is set but empty counts as not set. The
  // result is made absolute at once, against the directory the command was started in.
  std::string pasta = argumentos.Valor(kOpcaoWeb);
  if (pasta.empty())
    if (const char* ambiente = std::getenv("TAVIREL_WEB_DIR"); ambiente && *ambiente) pasta = ambiente;
  return fs::absolute(pasta.empty() ? fs::path("web") : fs::path(pasta));
}

// The code editor's folder: the option, else TAVIREL_CODEMIRROR_DIR, else the Debian package's.
fs::path PastaCodeMirror(const fw::TnArgumentos& argumentos) {
  std::string pasta = argumentos.Valor(kOpcaoCodeMirror);
  if (pasta.empty())
    if (const char* ambiente = std::getenv("TAVIREL_CODEMIRROR_DIR"); ambiente && *ambiente) pasta = ambiente;
  return fs::absolute(pasta.empty() ? fs::path(kPastaCodeMirrorPadrao) : fs::path(pasta));
}

// The spreadsheet grid's packages: the option, else TAVIREL_PACOTES_WEB_DIR,
// else the web client's own (pacotes/node_modules, as scripts/setup installs them).
fs::path PastaPlanilha(const fw::TnArgumentos& argumentos, const fs::path& pastaWeb) {
  std::string pasta = argumentos.Valor(kOpcaoPlanilha);
  if (pasta.empty())
    if (const char* ambiente = std::getenv("TAVIREL_PACOTES_WEB_DIR"); ambiente && *ambiente) pasta = ambiente;
  // The default hangs from the web client's folder that was already chosen, so moving that folder
  // with --web moves the packages along unless they are given their own.
  return fs::absolute(pasta.empty() ? pastaWeb / "pacotes" / "node_modules" : fs::path(pasta));
}

// The option's values, else the variable's comma-separated list.
std::vector<std::string> ValoresOuAmbiente(const fw::TnArgumentos& argumentos, const char* opcao,
                                           const char* variavel) {
  // The two sources are never merged: a single value on the command line is enough for the whole
  // variable to be ignored.
  std::vector<std::string> valores = argumentos.Valores(opcao);
  if (valores.empty())
    if (const char* ambiente = std::getenv(variavel); ambiente && *ambiente) valores = fw::SepararLista(ambiente, ',');
  return valores;
}

std::vector<std::string> NomesServidor(const fw::TnArgumentos& argumentos) {
  return ValoresOuAmbiente(argumentos, kOpcaoNomeServidor, kVariavelNomesServidor);
}

// SIGINT and SIGTERM are taken by one thread, which runs the stop; every
// other thread started after this (the database's and the server's) keeps
// them blocked, so that no library's handler swallows them.
class TnParadaPorSinal {
 public:
  // Threads inherit the signal mask of the thread that creates them, so the constructor must run
  // before any other thread starts. The mask found here is kept so that the destructor can put it
  // back.
  TnParadaPorSinal() {
    sigemptyset(&sinais_);
    sigaddset(&sinais_, SIGINT);
    sigaddset(&sinais_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinais_, &anteriores_);
  }
  // Clears the stop function first, then wakes the waiting thread with a SIGTERM of its own. The
  // thread leaves sigwait, finds nothing to run and ends, so the join returns even when no signal
  // ever came from outside. If Vigiar was never reached, only the mask is restored.
  ~TnParadaPorSinal() {
    Desligar();
    if (espera_.joinable()) {
      pthread_kill(espera_.native_handle(), SIGTERM);
      espera_.join();
    }
    pthread_sigmask(SIG_SETMASK, &anteriores_, nullptr);
  }
  TnParadaPorSinal(const TnParadaPorSinal&) = delete;
  TnParadaPorSinal& operator=(const TnParadaPorSinal&) = delete;

  // To be called at most once per object, since assigning over a thread that is still joinable
  // ends the process. The function is stored before the thread starts, so the thread sees it
  // without a lock on this side.
  void Vigiar(std::function<void()> parar) {
    parar_ = std::move(parar);
    espera_ = std::thread([this] {
      int sinal = 0;
      // sigwait needs the signals blocked in its own thread, which the inherited mask provides. A
      // signal that arrived during the start, before this thread existed, is still pending and is
      // taken here at once. One signal is taken and then the thread ends.
      sigwait(&sinais_, &sinal);
      // The lock is held while the stop runs, not only while the pointer is read.
      std::lock_guard trava(trava_);
      if (parar_) parar_();
    });
  }
  // What Vigiar was given is not run any more.
  void Desligar() {
    // Because the stop runs under the same lock, this waits for one already in progress to finish.
    // After it returns, nothing the function refers to is touched any more. For the same reason
    // the function given to Vigiar must not call this itself.
    std::lock_guard trava(trava_);
    parar_ = nullptr;
  }

 private:
  sigset_t sinais_{}, anteriores_{};
  // Guards parar_ between the waiting thread and the thread that clears it.
  std::mutex trava_;
  std::function<void()> parar_;
  std::thread espera_;
};

// The address and the configuration are read before the database is opened, so a mistyped option
// ends the command without touching it. The monitor's minutes are checked before the port is
// opened.
int ComandoServe(fw::TnExecucao& execucao) {
  TnParadaPorSinal parada;  // first, before any thread starts
  const fw::TnArgumentos& argumentos = execucao.argumentos;
  const TnEnderecoEscuta endereco = LerEnderecoEscuta(argumentos.Valor(kOpcaoListen, "127.0.0.1:8080"));
  TnConfigServidorWeb config = ConfigServidorDoServe(argumentos);
  fw::TnDMConexao& conexao = AbrirBanco(execucao);
  // The first start signs its starter in: the password goes to this terminal
  // once, never to the log.
  if (const std::string senha = CriarAdministradorInicial(conexao); !senha.empty())
    execucao.saida << "Primeiro início: criado o administrador " << kAdministradorInicial << " com a senha " << senha
                   << "\n(mostrada só agora; troque-a com tavirel user passwd " << kAdministradorInicial << ")\n";
  else if (!ExisteUsuarioComSenha(conexao))
    execucao.erros << "Nenhum usuário pode entrar ainda: crie o administrador com tavirel user add NOME --admin\n";
  // Only a warning: the server starts all the same. It is left out when --secure-cookie was given,
  // which is the sign that HTTPS is in front.
  if (!EhLoopback(endereco.host) && !config.cookieSeguro)
    execucao.erros << "Aviso: escutando fora do loopback sem HTTPS; ponha um proxy HTTPS à frente e use "
                      "--secure-cookie\n";

  // Copied now because the configuration is moved into the server two lines below, and the monitor
  // needs the database's name after that.
  const std::string banco = config.banco;
  const int minutosMonitor = MinutosMonitorDoServe(argumentos);
  TnServidorWeb servidor(std::move(config));
  AdicionarRotasApi(servidor);
  // The port comes back from the start because the one asked for may be 0, which leaves the choice
  // to the system; the address printed below uses the returned one.
  const int porta = servidor.Iniciar(endereco.host, endereco.porta);
  // The monitor's thread is stopped and joined before the server stops.
  std::unique_ptr<fw::TnServicoFundoPeriodico> monitor =
      IniciarMonitorDoServe(minutosMonitor, banco, execucao.erros);
  // Set only once the server runs and the monitor is decided, as the function holds both by
  // reference. With no monitor the pointer is null and only the server is stopped.
  parada.Vigiar([&servidor, &monitor] {
    if (monitor) monitor->Parar();
    servidor.Parar();
  });
  // Locals are destroyed in reverse order, so this one goes before the monitor and the server,
  // also when an exception leaves the function. The parada object itself was declared first and
  // goes last, too late to protect what its function refers to.
  struct TnDesligar {
    TnParadaPorSinal& parada;
    ~TnDesligar() { parada.Desligar(); }  // before the server ends
  } desligar{parada};
  const bool ipv6 = endereco.host.find(':') != std::string::npos;
  execucao.saida << "Servindo em http://" << (ipv6 ? "[" + endereco.host + "]" : endereco.host) << ':' << porta
                 << "/ (Ctrl+C para encerrar)" << std::endl;
  // The command stays here until the server has stopped, which the function given to Vigiar brings
  // about on Ctrl+C or SIGTERM.
  servidor.Esperar();
  execucao.saida << "Servidor encerrado\n";
  return kSaidaSucesso;
}

// ---------------------------------------------------------------- user

const std::string& NomeUsuario(const fw::TnExecucao& execucao) { return execucao.argumentos.Posicionais().front(); }

// The name's rules first, so that nothing is asked for a name no user can have.
std::string LerSenhaNova(fw::TnExecucao& execucao, const TnLeitorSenha& lerSenha) {
  ValidarNomeUsuario(NomeUsuario(execucao));
  const std::string senha = lerSenha(execucao.erros);
  // An empty password is also what the standard reader returns at the end of its input, so a
  // command fed from an empty pipe fails here instead of storing an empty password.
  if (senha.empty()) throw std::runtime_error("Informe a senha");
  return senha;
}

int ComandoUserAdd(fw::TnExecucao& execucao, const TnLeitorSenha& lerSenha) {
  const std::string& nome = NomeUsuario(execucao);
  const bool administrador = execucao.argumentos.Tem(kOpcaoAdmin);
  // The database is opened before the password is read, so a wrong database is reported before
  // anything is typed.
  fw::TnDMConexao& conexao = AbrirBanco(execucao);
  const std::string senha = LerSenhaNova(execucao, lerSenha);
  const int codigo = AdicionarUsuario(conexao, nome, senha, administrador);
  execucao.saida << "Usuário gravado: " << nome << " (código " << codigo
                 << (administrador ? ", administrador" : "") << ")\n";
  return kSaidaSucesso;
}

int ComandoUserPasswd(fw::TnExecucao& execucao, const TnLeitorSenha& lerSenha) {
  fw::TnDMConexao& conexao = AbrirBanco(execucao);
  // Comes before the password is read, so that a user the check refuses ends the command without a
  // prompt.
  ExigirUsuario(conexao, NomeUsuario(execucao));
  const std::string senha = LerSenhaNova(execucao, lerSenha);
  DefinirSenha(conexao, NomeUsuario(execucao), senha);
  execucao.saida << "Senha trocada: " << NomeUsuario(execucao) << '\n';
  return kSaidaSucesso;
}

// Serves both enable and disable; the two registrations differ only in the flag they pass.
int ComandoUserAtivo(fw::TnExecucao& execucao, bool ativo) {
  DefinirUsuarioAtivo(AbrirBanco(execucao), NomeUsuario(execucao), ativo);
  execucao.saida << (ativo ? "Usuário ativado: " : "Usuário desativado: ") << NomeUsuario(execucao) << '\n';
  return kSaidaSucesso;
}

// A right the command names: a name no right of the catalogue has is a
// usage error (exit 2).
const fw::TnAction& ActionDoArgumento(const fw::TnActionList& actions, std::string_view nome) {
  try {
    // Only the unknown-right error is turned into a usage error; other exceptions pass through
    // unchanged.
    return ActionDoDireito(actions, nome);
  } catch (const EDireitoDesconhecido& e) {
    throw fw::EArgumentoInvalido(e.what());
  }
}

// The right is looked up among the actions the libraries declare, and its
// value among the right's own.
int ComandoUserGrant(fw::TnExecucao& execucao) {
  const auto& p = execucao.argumentos.Posicionais();
  fw::TnDMConexao& conexao = AbrirBanco(execucao);
  const fw::TnActionList& actions = fw::MontarActionsDoContexto(execucao.contexto);
  const fw::TnAction& action = ActionDoArgumento(actions, p[1]);
  // A right only borrowed here (its owner's action is not in this host) is
  // granted by the name it is lent by.
  const std::string direito = actions.FindAction(p[1])                   ? action.Nome()
                              : action.NomeDireitoEmprestado().empty() ? p[1]
                                                                       : action.NomeDireitoEmprestado();
  // The third argument is optional, and without it the right is granted with kDireitoConcedido.
  const std::string valor = p.size() > 2 ? p[2] : std::string(fw::kDireitoConcedido);
  const std::vector<std::string> valores = ValoresDoDireito(action);
  // The value is compared as text with those the right accepts, not as a number: where 24 is
  // accepted, "24" passes and "024" is refused. The error lists the accepted ones.
  if (std::find(valores.begin(), valores.end(), valor) == valores.end())
    throw fw::EArgumentoInvalido("Valor inválido para o direito " + direito + ": " + valor +
                             " (aceitos: " + DescreverValoresDireito(valores) + ")");
  ConcederDireito(conexao, p[0], direito, valor);
  execucao.saida << "Direito concedido: " << direito << " a " << p[0] << ", valor "
                 << DescreverValoresDireito({valor}) << '\n';
  return kSaidaSucesso;
}

// A grant the user holds is withdrawn by its name, also one whose action
// this host no longer has; another name must be a right of the catalogue.
int ComandoUserRevoke(fw::TnExecucao& execucao) {
  const auto& p = execucao.argumentos.Posicionais();
  fw::TnDMConexao& conexao = AbrirBanco(execucao);
  const auto concedidos = DireitosConcedidos(conexao, p[0]);
  auto concedido = concedidos.find(p[1]);
  // The typed text is tried first as the key of a grant, without asking the catalogue, since the
  // catalogue raises an error for a name it does not know. Only when that fails is the action
  // resolved and its Nome() tried.
  if (concedido == concedidos.end()) {
    const fw::TnAction& action = ActionDoArgumento(fw::MontarActionsDoContexto(execucao.contexto), p[1]);
    concedido = concedidos.find(action.Nome());
  }
  RevogarDireito(conexao, p[0], concedido == concedidos.end() ? p[1] : concedido->first);
  execucao.saida << "Direito revogado: " << concedido->first << " de " << p[0] << '\n';
  return kSaidaSucesso;
}

// The rights administration's list: each named right under its category,
// the group number its library gives it, and with a user's name what the
// user holds, then the user's grants of menu actions.
// The user's grants that are no named right: each action's place in the
// menu and caption (the name alone for one this host does not have).
void ListarAcoesConcedidas(fw::TnExecucao& execucao, const TnUsuarioWeb& usuario) {
  const fw::TnActionList& actions = fw::MontarActionsDoContexto(execucao.contexto);
  const std::vector<const fw::TnAction*> nomeados = DireitosNomeados(actions);
  bool titulo = false;
  for (const auto& [nome, valor] : usuario.direitos) {
    const fw::TnAction* action = actions.FindAction(nome);
    // Named rights are skipped because ComandoUserRights has already printed them. Comparing
    // pointers is enough, as both the list and the lookup refer to actions of the same catalogue.
    // A grant with no action here is not skipped.
    if (action && std::find(nomeados.begin(), nomeados.end(), action) != nomeados.end()) continue;
    // The heading is printed just before the first grant that qualifies and not again; a user with
    // no such grant gets no heading at all.
    if (!std::exchange(titulo, true)) execucao.saida << "Ações concedidas a " << usuario.nome << ":\n";
    if (action) execucao.saida << fw::CaminhoSemOrdem(action->Categoria()) << '\\' << action->Caption() << ' ';
    execucao.saida << '[' << nome << "]: " << DescreverValoresDireito({valor}) << '\n';
  }
}

// Without a name it lists the catalogue alone, and with one it adds the user's value to each line.
// The user is loaded before the first line is printed, so an error there leaves no partial list.
int ComandoUserRights(fw::TnExecucao& execucao) {
  const auto& p = execucao.argumentos.Posicionais();
  fw::TnDMConexao& conexao = AbrirBanco(execucao);
  std::optional<TnUsuarioWeb> usuario;
  if (!p.empty()) {
    ExigirUsuario(conexao, p[0]);
    usuario = UsuarioDoComando(conexao, p[0]);
  }
  for (const fw::TnAction* a : DireitosNomeados(fw::MontarActionsDoContexto(execucao.contexto))) {
    execucao.saida << fw::CaminhoSemOrdem(a->Categoria()) << '\\' << a->Caption() << " [" << a->Nome() << ']';
    // A group number of 0 means no group and is not printed. With group 3 a line reads as
    // category, backslash, caption, the name in brackets, then (grupo 3).
    if (a->AjusteInteiro() != 0) execucao.saida << " (grupo " << a->AjusteInteiro() << ')';
    if (usuario) {
      // An empty value stands for a right the user does not hold.
      const std::string valor = DireitoDoUsuario(*usuario, a->Nome());
      execucao.saida << ": " << (valor.empty() ? std::string("não concedido") : DescreverValoresDireito({valor}));
    }
    execucao.saida << '\n';
  }
  if (usuario) ListarAcoesConcedidas(execucao, *usuario);
  return kSaidaSucesso;
}

// `user VERBO NOME` on the database.
fw::TnComando ComandoDeUmUsuario(std::string verbo, std::string resumo, std::function<int(fw::TnExecucao&)> executar) {
  // Exactly one positional argument is required, which is what lets NomeUsuario take the first one
  // without checking that it exists.
  return {.caminho = {"user", std::move(verbo)},
          .resumo = std::move(resumo),
          .argumentos = "NOME",
          .opcoesComuns = {fw::kOpcaoBanco},
          .minPosicionais = 1,
          .maxPosicionais = 1,
          .executar = std::move(executar)};
}

}  // namespace

std::string LerSenhaPadrao(std::ostream& erros) {
  // When the input is not a terminal, one line is read with no prompt and no confirmation, so a
  // script can pipe the password in. At a terminal it is typed twice without echo, and the prompts
  // go to the error stream, apart from the command's own output.
  if (isatty(STDIN_FILENO) != 1) return fw::LerLinhaEntrada(std::cin).value_or("");
  const std::string senha = fw::LerLinhaSemEco(std::cin, erros, "Senha: ").value_or("");
  if (fw::LerLinhaSemEco(std::cin, erros, "Confirme a senha: ").value_or("") != senha)
    throw std::runtime_error("As senhas não conferem");
  return senha;
}

// Needs nothing but the arguments and the environment: it opens neither the database nor a port.
// The web folder must be set before the packages' folder, which may be derived from it.
TnConfigServidorWeb ConfigServidorDoServe(const fw::TnArgumentos& argumentos) {
  TnConfigServidorWeb config;
  config.banco = fw::BancoDoComando(argumentos);
  config.pastaWeb = PastaWeb(argumentos);
  config.pastaCodeMirror = PastaCodeMirror(argumentos);
  config.pastaPlanilha = PastaPlanilha(argumentos, config.pastaWeb);
  // The upper limit is one day in minutes, 24 * 60 = 1440, the figure the message states; a change
  // to one must be made in the other. The session's hours below follow the same pattern, with 7 *
  // 24 = 168.
  config.ociosidade = std::chrono::minutes(
      LerInteiro(argumentos.Valor(kOpcaoOciosidade, "30"), 1, 24 * 60,
                 "--idle-minutes: informe os minutos, de 1 a 1440"));
  config.duracaoMaximaSessao = std::chrono::hours(
      LerInteiro(argumentos.Valor(kOpcaoDuracaoSessao, "12"), 1, 7 * 24,
                 "--session-hours: informe as horas, de 1 a 168"));
  config.nomesServidor = NomesServidor(argumentos);
  config.proxies = ValoresOuAmbiente(argumentos, kOpcaoProxy, kVariavelProxies);
  config.cookieSeguro = argumentos.Tem(kOpcaoCookieSeguro);
  // The cloud flag is captured by value because the function is kept in the configuration and runs
  // later, when the arguments need not exist any more. The user it receives is not used.
  config.prepararContexto = [cloud = argumentos.Tem(kOpcaoCloud)](fw::TnContextoHost& contexto, const TnUsuarioWeb&) {
    PrepararContextoWeb(contexto, cloud);
  };
  return config;
}

// A context without a connection skips the connected preparation but gets the rest. The modes are
// filled in before the actions, the main window and the selection, so whatever those steps read
// from them is already set.
void PrepararContextoWeb(fw::TnContextoHost& contexto, bool cloud) {
  if (contexto.TemConexao()) fw::PrepararContextoConectado(contexto);
  fw::TnModosHost& modos = fw::ModosHost(contexto);
  modos.web = modos.httpExe = modos.http = true;
  modos.cloud = cloud;
  modos.opcoes = fw::OpcoesHostDoAmbiente();
  fw::MontarActionsDoContexto(contexto);
  InstalarJanelaPrincipal(contexto);
  RestaurarSelecao(contexto);
}

// Returns 0 for a monitor that is off, which happens only when neither the option nor the variable
// has a value. A written "0" is refused, because the range starts at 1. A bad value in the
// variable gives the same message, naming --monitor.
int MinutosMonitorDoServe(const fw::TnArgumentos& argumentos) {
  std::string texto = argumentos.Valor(kOpcaoMonitor);
  if (texto.empty())
    if (const char* ambiente = std::getenv(kVariavelMonitorMinutos); ambiente && *ambiente) texto = ambiente;
  if (texto.empty()) return 0;
  return LerInteiro(texto, 1, 24 * 60, "--monitor: informe os minutos, de 1 a 1440");
}

// Returns null when the monitor is off, and the caller must check for it. When minutes were given
// but the service is not registered, it raises an error instead of serving without the monitor
// that was asked for.
std::unique_ptr<fw::TnServicoFundoPeriodico> IniciarMonitorDoServe(int minutos, const std::string& banco,
                                                                  std::ostream& erros) {
  if (minutos == 0) return nullptr;
  std::optional<fw::TnServicoFundo> servico = fw::ServicoFundo(kServicoMonitorServe);
  if (!servico) throw std::runtime_error("--monitor: o monitor de transmissão não está nesta instalação");
  auto monitor = std::make_unique<fw::TnServicoFundoPeriodico>(
      std::move(*servico), banco, std::chrono::minutes(minutos), fw::TnServicoFundoPeriodico::TnPreparar{},
      [&erros](const std::string& texto) { erros << texto << std::endl; });
  return monitor;
}

// Splits at the last colon, as an IPv6 host has colons of its own and must be in brackets.
// "[::1]:8080" gives host ::1 and port 8080, while "::1" alone is refused because the part before
// its last colon still holds a colon.
TnEnderecoEscuta LerEnderecoEscuta(std::string_view texto) {
  const std::string erro = "--listen: informe HOST:PORTA (por exemplo 127.0.0.1:8080), não " + std::string(texto);
  const size_t doisPontos = texto.rfind(':');
  if (doisPontos == std::string_view::npos) throw fw::EArgumentoInvalido(erro);
  std::string_view host = texto.substr(0, doisPontos);
  if (host.starts_with('[')) {
    // Also catches a bracketed host with no port: in "[::1]" the last colon lies inside the
    // brackets, so the host part has no closing one.
    if (!host.ends_with(']')) throw fw::EArgumentoInvalido(erro);
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string_view::npos) {
    throw fw::EArgumentoInvalido(erro);
  }
  TnEnderecoEscuta endereco;
  // An empty host, as in ":8080", keeps the default the structure starts with.
  if (!host.empty()) endereco.host = std::string(host);
  endereco.porta = LerInteiro(texto.substr(doisPontos + 1), 0, 65535, erro);
  return endereco;
}

// Compares the text only and resolves no names, so a machine name that points to this machine
// counts as outside. It expects an IPv6 host without brackets, as LerEnderecoEscuta returns it.
bool EhLoopback(std::string_view host) {
  return host == "localhost" || host == "::1" || host.starts_with("127.");
}

void AdicionarComandosWeb(fw::TnTabelaComandos& tabela) { AdicionarComandosWeb(tabela, LerSenhaPadrao); }

// The password reader is a parameter so that a caller can replace the terminal. Add and passwd
// each capture a copy, since they run after this function has returned.
void AdicionarComandosWeb(fw::TnTabelaComandos& tabela, TnLeitorSenha lerSenha) {
  tabela.Adicionar({.caminho = {"serve"},
                    .resumo = "Serve o cliente web e a API JSON (até Ctrl+C)",
                    .opcoesComuns = {fw::kOpcaoBanco},
                    .opcoes = {{.nome = kOpcaoListen,
                                .valor = "HOST:PORTA",
                                .descricao = "Endereço de escuta (padrão 127.0.0.1:8080, só esta máquina)"},
                               {.nome = kOpcaoWeb,
                                .valor = "DIR",
                                .descricao = "Pasta do cliente web (padrão: TAVIREL_WEB_DIR, senão ./web)"},
                               {.nome = kOpcaoCodeMirror,
                                .valor = "DIR",
                                .descricao = "Pasta do editor de código do cliente web (padrão: TAVIREL_CODEMIRROR_DIR, "
                                             "senão /usr/share/javascript/codemirror)"},
                               {.nome = kOpcaoPlanilha,
                                .valor = "DIR",
                                .descricao = "Pasta dos pacotes da grade de planilhas do cliente web (padrão: "
                                             "TAVIREL_PACOTES_WEB_DIR, senão pacotes/node_modules da pasta do cliente)"},
                               {.nome = kOpcaoOciosidade,
                                .valor = "N",
                                .descricao = "Minutos sem uso que encerram uma sessão (padrão 30)"},
                               {.nome = kOpcaoDuracaoSessao,
                                .valor = "N",
                                .descricao = "Horas desde a entrada que encerram uma sessão, mesmo em uso (padrão 12)"},
                               {.nome = kOpcaoNomeServidor,
                                .valor = "NOME",
                                .descricao = "Nome pelo qual os navegadores chegam ao servidor, além do endereço de "
                                             "escuta (atrás de um proxy, o nome público; padrão: TAVIREL_HOST_NAME)",
                                .repetivel = true},
                               {.nome = kOpcaoProxy,
                                .valor = "ENDERECO",
                                .descricao = "Endereço do proxy à frente do servidor: dos pedidos que vêm dele, o "
                                             "endereço do cliente é o que o cabeçalho X-Forwarded-For traz (padrão: "
                                             "TAVIREL_TRUSTED_PROXY; sem ele o cabeçalho é ignorado)",
                                .repetivel = true},
                               {.nome = kOpcaoCookieSeguro,
                                .descricao = "Cookie de sessão só por HTTPS (atrás de um proxy HTTPS)"},
                               {.nome = kOpcaoMonitor,
                                .valor = "MINUTOS",
                                .descricao = "Roda o monitor de transmissão de eventos a cada MINUTOS numa thread do "
                                             "servidor (padrão: TAVIREL_MONITOR_MINUTOS, senão desligado)"},
                               {.nome = kOpcaoCloud,
                                .descricao = "Serve o build web dos módulos: as expressões de campo e as regras que "
                                             "eles têm só para a nuvem (padrão: desligado, as regras do desktop)"}},
                    .carregaPlugins = true,
                    .executar = ComandoServe});
  // Built apart from the table because it is the only one of the single-name commands with an
  // option of its own, added before it is moved in.
  fw::TnComando adicionar = ComandoDeUmUsuario(
      "add", "Cria um usuário do cliente web (a senha é pedida no terminal ou lida da entrada)",
      [lerSenha](fw::TnExecucao& e) { return ComandoUserAdd(e, lerSenha); });
  adicionar.opcoes = {{.nome = kOpcaoAdmin, .descricao = "O usuário tem todos os direitos"}};
  tabela.Adicionar(std::move(adicionar));
  tabela.Adicionar(ComandoDeUmUsuario("passwd",
                                      "Troca a senha de um usuário (pedida no terminal ou lida da entrada); as "
                                      "sessões abertas com a antiga se encerram",
                                      [lerSenha](fw::TnExecucao& e) { return ComandoUserPasswd(e, lerSenha); }));
  tabela.Adicionar(ComandoDeUmUsuario("disable", "Desativa um usuário: não entra mais e suas sessões se encerram",
                                      [](fw::TnExecucao& e) { return ComandoUserAtivo(e, false); }));
  tabela.Adicionar(ComandoDeUmUsuario("enable", "Ativa de novo um usuário desativado",
                                      [](fw::TnExecucao& e) { return ComandoUserAtivo(e, true); }));
  // The rights commands load the plugins because they look names up in the catalogue of actions,
  // to which the libraries contribute; the single-name commands above do not consult it.
  tabela.Adicionar({.caminho = {"user", "rights"},
                    .resumo = "Lista os direitos nomeados das bibliotecas (os que user grant aceita além das ações "
                              "do menu); com NOME, o que o usuário tem de cada um e as ações concedidas a ele",
                    .argumentos = "[NOME]",
                    .opcoesComuns = {fw::kOpcaoBanco},
                    .minPosicionais = 0,
                    .maxPosicionais = 1,
                    .carregaPlugins = true,
                    .executar = ComandoUserRights});
  // The handler reads the name and the right by position without checking, so it relies on the
  // minimum of two arguments set here.
  tabela.Adicionar({.caminho = {"user", "revoke"},
                    .resumo = "Retira de um usuário o direito a uma ação; as sessões abertas o perdem na próxima "
                              "conferência do usuário",
                    .argumentos = "NOME DIREITO",
                    .opcoesComuns = {fw::kOpcaoBanco},
                    .minPosicionais = 2,
                    .maxPosicionais = 2,
                    .carregaPlugins = true,
                    .executar = ComandoUserRevoke});
  // The third place is for the optional value. The handler tells whether it was given by the
  // number of arguments, so these limits and that test belong together.
  tabela.Adicionar({.caminho = {"user", "grant"},
                    .resumo = "Concede a um usuário o direito a uma ação; VALOR (padrão 56, tudo): 8 ler, 24 ler e "
                              "gravar, 40 ler e excluir, nos cadastros",
                    .argumentos = "NOME DIREITO [VALOR]",
                    .opcoesComuns = {fw::kOpcaoBanco},
                    .minPosicionais = 2,
                    .maxPosicionais = 3,
                    .carregaPlugins = true,
                    .executar = ComandoUserGrant});
}

}  // namespace host
