#pragma once
// Sends the scheduled guide rows (Agendado) to the services
// (TnRuvDPGuiaAutomatizadaEnviarRegistrosApi): routes 2, 1 and 3 in this
// order, each on its own filtered view of the loaded rows (the send filters
// of nRuvDPGuiaAutomatizadaRegistrosApiBase_U.h); a route without rows, or
// a load without any, calls nothing. A DCTFWeb row waits for the company's
// EFD-Reinf closing (R-2099 missing or pending).
//
//   tavirel run TnRuvDPGuiaAutomatizadaEnviarRegistrosApi [--job-service]
#include "corvane/guides/api/nRuvDPGuiaAutomatizadaRegistrosApiBase_U.h"

namespace corvane {

class TnRuvDPGuiaAutomatizadaEnviarRegistrosApi : public TnRuvDPGuiaAutomatizadaRegistrosApiBase {
 public:
  TnRuvDPGuiaAutomatizadaEnviarRegistrosApi& ConfigurarDataset(const fw::TnClientDataSet& ADataSet) {
    ConfigurarDataSetBase(ADataSet);
    return *this;
  }

 protected:
  void ExecutaIntegracaoAPI() override;
  void FiltrarRegistrosAPI(int ATipoEnvio) override { FiltrarRota(TnProcessoApiGuia::Envio, ATipoEnvio); }
};

}  // namespace corvane

namespace nRuvDPGuiaAutomatizadaEnviarRegistrosApi_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPGuiaAutomatizadaEnviarRegistrosApi_U
