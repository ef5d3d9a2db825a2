#pragma once
// The transmission monitor (TnDPMonitorTransmissaoEventos): one run asks its
// gate for the monitor's row (step 1), queues the steps and runs them. An
// automatic run covers every company (steps 2 to 8, each step choosing its
// companies); a manual run (ExecutarManual) one company and bookkeeping,
// sending and query first (7, 8, 3, 4, 5, 6). Execution type 0 runs the
// queue inline on this thread; 1 through the worker pool. Nothing escapes a
// run: the steps' errors end in "Erro Interno" (status 3), the gate's and the
// logs' in an "Erro Externo" line.
#include <memory>

#include "nControleMonitorTransmissaoEvento_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

// The line of a step left out of a run because its data module is not in
// this installation (followed by its class).
inline constexpr const char* kMsgEtapaNaoInstalada = "Etapa não instalada: ";

class TnListaThreadsUtilitarioMonitorTransmissaoEvento;

class TnDPMonitorTransmissaoEventos : public report::TnDMPowerParam {
 public:
  TnDPMonitorTransmissaoEventos();
  ~TnDPMonitorTransmissaoEventos() override;

  // Through the panel, the run happens before transaction 1 opens (each row
  // write commits on its own); called directly, Executar runs it at once.
  void AntesExecutareAbrirTransacao() override;
  void Executar() override;
  void ExecutarManual(int codigoEmpresa, int escrituracao);

  void SetTipoExecucao(int tipo) { tipoExecucao_ = tipo; }
  int CodigoEmpresa() const { return codigoEmpresa_; }
  int Escrituracao() const { return escrituracao_; }
  bookkeeping::TnAmbienteTransacao TipoAmbiente() const { return tipoAmbiente_; }
  bool ExecucaoAuto() const { return execucaoAuto_; }

  // The queue as a run builds it (for the tests of its orders).
  static std::vector<TnUtilitariosTransmissaoEventos> OrdemAutomatica();
  static std::vector<TnUtilitariosTransmissaoEventos> OrdemManual();

 private:
  void Rodar();
  void Limpar();
  void Enfileirar(TnUtilitariosTransmissaoEventos utilitario);
  void ExecutarInline();
  void ExecutarPool();
  void GravarLinha(int codigoEmpresa, const std::string& texto);

  int codigoEmpresa_ = 0;
  int escrituracao_ = 0;
  bookkeeping::TnAmbienteTransacao tipoAmbiente_ = bookkeeping::TnAmbienteTransacao::amTodos;
  int tipoExecucao_ = kExecucaoDPLocal;
  bool execucaoAuto_ = true;
  std::unique_ptr<TnControleMonitorTransmissaoEvento> monitor_;
  std::unique_ptr<TnListaThreadsUtilitarioMonitorTransmissaoEvento> listaThreads_;
  bool rodouAntesDaTransacao_ = false;
};

}  // namespace ostrel

namespace nDPMonitorTransmissaoEventos_U {
void Inicializar();
void Finalizar();
}  // namespace nDPMonitorTransmissaoEventos_U
