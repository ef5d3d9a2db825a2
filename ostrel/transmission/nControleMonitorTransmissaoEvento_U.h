#pragma once
// The gate every monitor run and step run asks first, and the writer of its
// row in LOGMONITORTRANSMISSAOEVENTO (one per company, bookkeeping and step:
// the semaphore every process on the database shares, and the run's last
// outcome). The checks, in order: the system option, the service switch,
// the production block of sending and query, the company's block status,
// its initial load, and the row. The row is claimed atomically: read and
// start happen in one transaction that locks its key, and a second process
// that meets the claim is refused; a row in status 1 holds every execution
// type back until TEMPOESPERA + 5 minutes after its last write. Times are
// the database server's.
#include <string>

#include "nUtilitariosTransmissaoEventos_U.h"

namespace fw {
class TnDMConexao;
}

namespace ostrel {

inline constexpr const char* kMsgServicoNaoConfigurado =
    "Serviço não configurado... (OPCAOSISTEMA.USARMONITORTRANSMISSAOEVENTO)";
inline constexpr const char* kMsgServicoParado = "Serviço parado ou pausado na área de trabalho... (ESOCIALCFGSERVICO.ATIVO)";
inline constexpr const char* kMsgEnvioBloqueadoProducao =
    "Envio bloqueado em ambiente de produção... (NaoEnviareSocialProducao/NaoEnviarEFDReinfProducao)";
inline constexpr const char* kMsgEmpresaBloqueada = "Empresa bloqueada: ";
inline constexpr const char* kMsgCargaInicial = "Carga Inicial não efetuada na empresa para esta escrituração...";
inline constexpr const char* kMsgExecucaoIntermitente =
    "Execução Intermitente ... (Aguardar 5 segundos entre as execuções)";
inline constexpr const char* kMsgExecucaoEmAndamento =
    "Execução em andamento... (Desbloqueio automático 5 minutos após horário estimado de término)";

class TnSqlControleMonitorTransmissaoEventos {
 public:
  // The row, its step's TEMPOESPERA, the service switch and the row's age in
  // whole seconds and minutes on the server's clock (SEGUNDOS, MINUTOS).
  static std::string PegarSqlLogUtilitario();
  static std::string PegarSqlDeleteUtilitario();
  static std::string PegarSqlInsertUtilitario();
  static std::string PegarSqlUpdateUtilitarioSemaforo();
  static std::string PegarSqlUpdateTempoEsperaUtilitario();
  // Takes the row's lock (no change), so that a second claim waits or fails.
  static std::string PegarSqlTravarUtilitario();
};

class TnControleMonitorTransmissaoEvento : public TnChavesExecucaoMonitor {
 public:
  explicit TnControleMonitorTransmissaoEvento(fw::TnDMConexao& conexao);

  TnUtilitariosTransmissaoEventos Utilitario() const { return utilitario_; }
  void SetUtilitario(TnUtilitariosTransmissaoEventos v) { utilitario_ = v; }
  const std::string& Mensagem() const { return mensagem_; }
  void SetMensagem(std::string v) { mensagem_ = std::move(v); }

  // True when the run may go on, its start (status 1) already recorded;
  // false with the reason in Mensagem.
  bool PodeExecutar();
  void IniciarUtilitario();
  void ConcluirUtilitario();
  // Status 4 with Mensagem; nothing when the row holds another run in
  // progress (the refusal "Execução em andamento..." or an intermittent one).
  void ConcluirUtilitarioComAdvertencia();
  void FinalizarUtilitario();

  // The TEMPOESPERA a successful step-2 run stores: 2 x its whole minutes,
  // when 1..10 and not the one read; 0 for none.
  static int NovoTempoEspera(TnUtilitariosTransmissaoEventos utilitario, int minutosExecucao, int tempoEsperaLido);

 private:
  bool ChecarConfiguracao();
  bool ChecarEmpresa();
  bool ReivindicarLinha();
  void LerLinha();
  void Gravar(int status, int tempoEsperaCalc);
  void EscreverLinha(int status, int tempoEsperaCalc, bool apagar);

  fw::TnDMConexao& conexao_;
  TnUtilitariosTransmissaoEventos utilitario_ = TnUtilitariosTransmissaoEventos::tutilNenhum;
  std::string mensagem_;
  int tempoEsperaConfig_ = 0;
  int status_ = kStatusAguardando;
  bool utilitarioParado_ = true;
  bool utilitarioTravado_ = false;
  bool execucaoIntermitente_ = false;
  bool ativo_ = false;
  bool linhaDeOutraExecucao_ = false;  // the row read holds a live run of someone else
  bool iniciado_ = false;
};

}  // namespace ostrel
