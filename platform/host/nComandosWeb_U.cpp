#include "nComandosWeb_U.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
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
#include "nRotasApi_U.h"
#include "nServidorWeb_U.h"
#include "nUsuariosWeb_U.h"

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr const char* kOpcaoListen = "--listen";
constexpr const char* kOpcaoWeb = "--web";
constexpr const char* kOpcaoOciosidade = "--idle-minutes";
constexpr const char* kOpcaoCookieSeguro = "--secure-cookie";
constexpr const char* kOpcaoAdmin = "--admin";

int LerInteiro(std::string_view texto, int minimo, int maximo, const std::string& erro) {
  int valor = 0;
  const auto [fim, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (ec != std::errc() || fim != texto.data() + texto.size() || valor < minimo || valor > maximo)
    throw fw::EArgumentoInvalido(erro);
  return valor;
}

fw::TnDMConexao& AbrirBanco(fw::TnExecucao& execucao) {
  return fw::AbrirBancoExistente(execucao.argumentos, execucao.contexto);
}

// ---------------------------------------------------------------- serve

fs::path PastaWeb(const fw::TnArgumentos& argumentos) {
  std::string pasta = argumentos.Valor(kOpcaoWeb);
  if (pasta.empty())
    if (const char* ambiente = std::getenv("TAVIREL_WEB_DIR"); ambiente && *ambiente) pasta = ambiente;
  return fs::absolute(pasta.empty() ? fs::path("web") : fs::path(pasta));
}

// SIGINT and SIGTERM are taken by one thread, which runs the stop; every
// other thread started after this (the database's and the server's) keeps
// them blocked, so that no library's handler swallows them.
class TnParadaPorSinal {
 public:
  TnParadaPorSinal() {
    sigemptyset(&sinais_);
    sigaddset(&sinais_, SIGINT);
    sigaddset(&sinais_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinais_, &anteriores_);
  }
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

  void Vigiar(std::function<void()> parar) {
    parar_ = std::move(parar);
    espera_ = std::thread([this] {
      int sinal = 0;
      sigwait(&sinais_, &sinal);
      std::lock_guard trava(trava_);
      if (parar_) parar_();
    });
  }
  // What Vigiar was given is not run any more.
  void Desligar() {
    std::lock_guard trava(trava_);
    parar_ = nullptr;
  }

 private:
  sigset_t sinais_{}, anteriores_{};
  std::mutex trava_;
  std::function<void()> parar_;
  std::thread espera_;
};

int ComandoServe(fw::TnExecucao& execucao) {
  TnParadaPorSinal parada;  // first, before any thread starts
  const fw::TnArgumentos& argumentos = execucao.argumentos;
  const TnEnderecoEscuta endereco = LerEnderecoEscuta(argumentos.Valor(kOpcaoListen, "127.0.0.1:8080"));
  TnConfigServidorWeb config;
  config.banco = fw::BancoDoComando(argumentos);
  config.pastaWeb = PastaWeb(argumentos);
  config.ociosidade = std::chrono::minutes(
      LerInteiro(argumentos.Valor(kOpcaoOciosidade, "30"), 1, 24 * 60,
                 "--idle-minutes: informe os minutos, de 1 a 1440"));
  config.cookieSeguro = argumentos.Tem(kOpcaoCookieSeguro);
  config.prepararContexto = [](fw::TnContextoHost& contexto, const TnUsuarioWeb&) { PrepararContextoWeb(contexto); };
  if (!ExisteUsuarioComSenha(AbrirBanco(execucao)))
    execucao.erros << "Nenhum usuário pode entrar ainda: crie o administrador com tavirel user add NOME --admin\n";
  if (!EhLoopback(endereco.host) && !config.cookieSeguro)
    execucao.erros << "Aviso: escutando fora do loopback sem HTTPS; ponha um proxy HTTPS à frente e use "
                      "--secure-cookie\n";

  TnServidorWeb servidor(std::move(config));
  AdicionarRotasApi(servidor);
  const int porta = servidor.Iniciar(endereco.host, endereco.porta);
  parada.Vigiar([&servidor] { servidor.Parar(); });
  struct TnDesligar {
    TnParadaPorSinal& parada;
    ~TnDesligar() { parada.Desligar(); }  // before the server ends
  } desligar{parada};
  const bool ipv6 = endereco.host.find(':') != std::string::npos;
  execucao.saida << "Servindo em http://" << (ipv6 ? "[" + endereco.host + "]" : endereco.host) << ':' << porta
                 << "/ (Ctrl+C para encerrar)" << std::endl;
  servidor.Esperar();
  execucao.saida << "Servidor encerrado\n";
  return kSaidaSucesso;
}

// ---------------------------------------------------------------- user

int ComandoUserAdd(fw::TnExecucao& execucao, const TnLeitorSenha& lerSenha) {
  const std::string& nome = execucao.argumentos.Posicionais().front();
  const bool administrador = execucao.argumentos.Tem(kOpcaoAdmin);
  fw::TnDMConexao& conexao = AbrirBanco(execucao);
  const std::string senha = lerSenha(execucao.erros);
  if (senha.empty()) throw std::runtime_error("Informe a senha");
  const int codigo = AdicionarUsuario(conexao, nome, senha, administrador);
  execucao.saida << "Usuário gravado: " << nome << " (código " << codigo
                 << (administrador ? ", administrador" : "") << ")\n";
  return kSaidaSucesso;
}

int ComandoUserGrant(fw::TnExecucao& execucao) {
  const auto& p = execucao.argumentos.Posicionais();
  const std::string valor = p.size() > 2 ? p[2] : std::string(fw::kDireitoConcedido);
  ConcederDireito(AbrirBanco(execucao), p[0], p[1], valor);
  execucao.saida << "Direito concedido: " << p[1] << " a " << p[0] << '\n';
  return kSaidaSucesso;
}

}  // namespace

std::string LerSenhaPadrao(std::ostream& erros) {
  if (isatty(STDIN_FILENO) != 1) return fw::LerLinhaEntrada(std::cin).value_or("");
  const std::string senha = fw::LerLinhaSemEco(std::cin, erros, "Senha: ").value_or("");
  if (fw::LerLinhaSemEco(std::cin, erros, "Confirme a senha: ").value_or("") != senha)
    throw std::runtime_error("As senhas não conferem");
  return senha;
}

void PrepararContextoWeb(fw::TnContextoHost& contexto) {
  if (contexto.TemConexao()) fw::PrepararContextoConectado(contexto);
  fw::TnModosHost& modos = fw::ModosHost(contexto);
  modos.web = modos.webExe = modos.http = true;
  modos.opcoes = fw::OpcoesHostDoAmbiente();
  fw::MontarActionsDoContexto(contexto);
}

TnEnderecoEscuta LerEnderecoEscuta(std::string_view texto) {
  const std::string erro = "--listen: informe HOST:PORTA (por exemplo 127.0.0.1:8080), não " + std::string(texto);
  const size_t doisPontos = texto.rfind(':');
  if (doisPontos == std::string_view::npos) throw fw::EArgumentoInvalido(erro);
  std::string_view host = texto.substr(0, doisPontos);
  if (host.starts_with('[')) {
    if (!host.ends_with(']')) throw fw::EArgumentoInvalido(erro);
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string_view::npos) {
    throw fw::EArgumentoInvalido(erro);
  }
  TnEnderecoEscuta endereco;
  if (!host.empty()) endereco.host = std::string(host);
  endereco.porta = LerInteiro(texto.substr(doisPontos + 1), 0, 65535, erro);
  return endereco;
}

bool EhLoopback(std::string_view host) {
  return host == "localhost" || host == "::1" || host.starts_with("127.");
}

void AdicionarComandosWeb(fw::TnTabelaComandos& tabela) { AdicionarComandosWeb(tabela, LerSenhaPadrao); }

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
                               {.nome = kOpcaoOciosidade,
                                .valor = "N",
                                .descricao = "Minutos sem uso que encerram uma sessão (padrão 30)"},
                               {.nome = kOpcaoCookieSeguro,
                                .descricao = "Cookie de sessão só por HTTPS (atrás de um proxy HTTPS)"}},
                    .carregaPlugins = true,
                    .executar = ComandoServe});
  tabela.Adicionar({.caminho = {"user", "add"},
                    .resumo = "Cria um usuário do cliente web (a senha é pedida no terminal ou lida da entrada)",
                    .argumentos = "NOME",
                    .opcoesComuns = {fw::kOpcaoBanco},
                    .opcoes = {{.nome = kOpcaoAdmin, .descricao = "O usuário tem todos os direitos"}},
                    .minPosicionais = 1,
                    .maxPosicionais = 1,
                    .executar = [lerSenha](fw::TnExecucao& e) { return ComandoUserAdd(e, lerSenha); }});
  tabela.Adicionar({.caminho = {"user", "grant"},
                    .resumo = "Concede a um usuário o direito a uma ação (valor padrão 56)",
                    .argumentos = "NOME DIREITO [VALOR]",
                    .opcoesComuns = {fw::kOpcaoBanco},
                    .minPosicionais = 2,
                    .maxPosicionais = 3,
                    .executar = ComandoUserGrant});
}

}  // namespace host
