#pragma once
// Step 7 of the monitor: for one company, bookkeeping and environment,
// nothing while a batch of the run is rejected (3) or the oldest batch
// awaiting its query is an S-1200 or S-1210 one (the query object's
// questions); otherwise batches are assembled when none waits to be sent
// (nEnvioLoteEventoCriarLote_U.h) and every waiting batch is sent
// (nEnvioLoteEventoEnviarLote_U.h). Registered with the step factory for
// code 7.
#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"

namespace ostrel {

class TnConsultarLoteEvento;
class TnEnvioLoteEventoCriarLote;
class TnEnvioLoteEventoEnviarLote;

class TnEnvioLoteEvento : public TnUtilitarioPadraoTransmissaoEventos {
 public:
  TnEnvioLoteEvento();
  ~TnEnvioLoteEvento() override;
  void Processar() override;

 private:
  std::unique_ptr<TnEnvioLoteEventoCriarLote> FObjetoCriarLote;
  std::unique_ptr<TnEnvioLoteEventoEnviarLote> FObjetoEnviarLote;
  std::unique_ptr<TnConsultarLoteEvento> FObjetoConsultarLote;
};

}  // namespace ostrel

namespace nEnvioLoteEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nEnvioLoteEvento_U
