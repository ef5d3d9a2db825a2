#include "nComandoMonitorTransmissao_U.h"

#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <ctime>
#include <ostream>
#include <string>

#include "nDPMonitorTransmissaoEventos_U.h"
#include "nUtileSocialCfgServico_U.h"
#include "ostrel/transactions/nRuvDPeSocial_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nServicosFundo_U.h"

namespace ostrel {

using namespace fw;

namespace {

constexpr const char* kOpcaoUmaVez = "--once";
constexpr const char* kOpcaoIntervalo = "--interval";
constexpr const char* kOpcaoEscrituracao = "--escrituracao";
constexpr const char* kOpcaoLigar = "--enable";
constexpr const char* kOpcaoDesligar = "--disable";
constexpr const char* kClasseMonitorComando = "TnDPMonitorTransmissaoEventos";
constexpr int kMaximoMinutosMonitor = 24 * 60;

// The monitor's detail lines go to the terminal while the command runs.
class TnOuvinteTerminal {
 public:
  explicit TnOuvinteTerminal(std::ostream& saida) {
    DefinirOuvinteLogMonitor([&saida](const std::string& linha) { saida << linha << std::endl; });
  }
  ~TnOuvinteTerminal() { DefinirOuvinteLogMonitor({}); }
  TnOuvinteTerminal(const TnOuvinteTerminal&) = delete;
  TnOuvinteTerminal& operator=(const TnOuvinteTerminal&) = delete;
};

// SIGINT and SIGTERM blocked for the command's life (and the threads it
// starts), taken by the wait between runs.
class TnSinaisParada {
 public:
  TnSinaisParada() {
    sigemptyset(&sinais_);
    sigaddset(&sinais_, SIGINT);
    sigaddset(&sinais_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinais_, &anteriores_);
  }
  ~TnSinaisParada() { pthread_sigmask(SIG_SETMASK, &anteriores_, nullptr); }
  TnSinaisParada(const TnSinaisParada&) = delete;
  TnSinaisParada& operator=(const TnSinaisParada&) = delete;

  // True when a stop came within the minutes.
  bool Esperar(int minutos) {
    timespec espera{static_cast<std::time_t>(minutos) * 60, 0};
    for (;;) {
      const int sinal = sigtimedwait(&sinais_, nullptr, &espera);
      if (sinal == SIGINT || sinal == SIGTERM) return true;
      if (sinal < 0 && errno == EINTR) continue;
      return false;
    }
  }

 private:
  sigset_t sinais_{}, anteriores_{};
};

int MinutosIntervalo(const TnArgumentos& argumentos) {
  const std::string texto = argumentos.Valor(kOpcaoIntervalo);
  const std::string erro = "--interval: informe os minutos, de 1 a " + std::to_string(kMaximoMinutosMonitor);
  if (texto.empty() || texto.size() > 4 || texto.find_first_not_of("0123456789") != std::string::npos)
    throw EArgumentoInvalido(erro);
  const int minutos = std::stoi(texto);
  if (minutos < 1 || minutos > kMaximoMinutosMonitor) throw EArgumentoInvalido(erro);
  return minutos;
}

int Escrituracao(const TnArgumentos& argumentos) {
  const std::string texto = argumentos.Valor(kOpcaoEscrituracao);
  if (texto != "0" && texto != "1" && texto != "2")
    throw EArgumentoInvalido("--escrituracao: informe 0 (todas), 1 (eSocial) ou 2 (EFD-Reinf)");
  return std::stoi(texto);
}

int ComandoMonitor(TnExecucao& execucao) {
  const TnArgumentos& argumentos = execucao.argumentos;
  const bool ligar = argumentos.Tem(kOpcaoLigar), desligar = argumentos.Tem(kOpcaoDesligar);
  if (ligar && desligar) throw EArgumentoInvalido("Informe --enable ou --disable, não os dois");
  const bool repetir = argumentos.Tem(kOpcaoIntervalo);
  if (repetir && argumentos.Tem(kOpcaoUmaVez)) throw EArgumentoInvalido("Informe --once ou --interval, não os dois");
  const int minutos = repetir ? MinutosIntervalo(argumentos) : 0;
  const bool manual = argumentos.Tem(kOpcaoEscrituracao);
  const int escrituracao = manual ? Escrituracao(argumentos) : 0;
  const int empresa =
      manual ? argumentos.InteiroPositivo(kOpcaoEmpresa, "Informe a empresa com --company", kEmpresaInvalida) : 0;
  // A switch alone only switches; a run comes with --once or --interval, or when nothing is switched.
  const bool rodar = repetir || argumentos.Tem(kOpcaoUmaVez) || !(ligar || desligar);

  TnSinaisParada sinais;  // before any thread of the database starts
  TnDMConexao& conexao = AbrirBancoExistente(argumentos, execucao.contexto);
  TnEscopoContexto escopo(execucao.contexto);
  if (ligar || desligar) {
    bookkeeping::EmTransacao(conexao, [&] { LigarMonitorTransmissao(conexao, ligar); });
    bookkeeping::eSocialRuv(execucao.contexto).Recarregar();
    execucao.saida << (ligar ? "Monitor de transmissão ligado" : "Monitor de transmissão desligado")
                   << " (OPCAOSISTEMA.USARMONITORTRANSMISSAOEVENTO e ESOCIALCFGSERVICO.ATIVO)" << std::endl;
  }
  if (!rodar) return 0;
  TnOuvinteTerminal ouvinte(execucao.saida);
  for (;;) {
    if (manual)
      RodarMonitorManual(empresa, escrituracao);
    else
      RodarMonitorAutomatico();
    if (!repetir || sinais.Esperar(minutos)) break;
  }
  return 0;
}

const TnRegistroComando kComandoMonitor(
    {.caminho = {"esocial", "monitor"},
     .resumo = "Roda o monitor de transmissão de eventos neste processo, uma vez ou a cada --interval minutos "
               "(até Ctrl+C), mostrando as linhas de cada execução",
     .opcoesComuns = {kOpcaoBanco, kOpcaoEmpresa},
     .opcoes = {{.nome = kOpcaoUmaVez, .descricao = "Uma execução (o padrão)"},
                {.nome = kOpcaoIntervalo, .valor = "MINUTOS", .descricao = "Uma execução a cada MINUTOS, até Ctrl+C"},
                {.nome = kOpcaoEscrituracao,
                 .valor = "B",
                 .descricao = "Execução manual da empresa de --company: 0 todas, 1 eSocial, 2 EFD-Reinf",
                 .escolhas = {"0", "1", "2"}},
                {.nome = kOpcaoLigar, .descricao = "Liga o monitor (opção do sistema e serviço) antes"},
                {.nome = kOpcaoDesligar, .descricao = "Desliga o monitor (opção do sistema e serviço) antes"}},
     .carregaPlugins = true,
     .executar = ComandoMonitor});

const TnRegistroServicoFundo kServicoMonitor(
    {.nome = kServicoFundoMonitor, .executar = [](TnContextoHost&) { RodarMonitorAutomatico(); }});

}  // namespace

void RodarMonitorAutomatico() {
  NoModuloTemporario<TnDPMonitorTransmissaoEventos>(kClasseMonitorComando,
                                                    [](TnDPMonitorTransmissaoEventos& m) { m.Executar(); });
}

void RodarMonitorManual(int codigoEmpresa, int escrituracao) {
  NoModuloTemporario<TnDPMonitorTransmissaoEventos>(
      kClasseMonitorComando, [&](TnDPMonitorTransmissaoEventos& m) { m.ExecutarManual(codigoEmpresa, escrituracao); });
}

}  // namespace ostrel
