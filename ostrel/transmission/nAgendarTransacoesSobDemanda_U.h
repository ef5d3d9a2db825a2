#pragma once
// Step 5 of the monitor: for one company, bookkeeping and environment, the
// on-demand transactions (STATUS 1) go to scheduled (0) when their first
// send moment has come (pass 1), and then those of the kinds that must
// reach the government before a kind already scheduled (pass 2, one level
// of predecessors a run, from the layer's event objects); each pass in its
// own transaction 1. EFD-Reinf is scheduled only when the company's
// configuration admits it. Registered with the step factory for code 5.
#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"

namespace ostrel {

class TnAgendarTransacoesSobDemanda : public TnUtilitarioPadraoTransmissaoEventos {
 public:
  void Processar() override;

 private:
  void AgendarVencidas();
  void AgendarPredecessoras();
};

}  // namespace ostrel

namespace nAgendarTransacoesSobDemanda_U {
void Inicializar();
void Finalizar();
}  // namespace nAgendarTransacoesSobDemanda_U
