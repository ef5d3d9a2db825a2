#pragma once
// Sends the document-portal data again for the guide rows in Verificar whose
// observation says the portal delivery is pending
// (TnRuvDPGuiaAutomatizadaAtualizarDadosKivApi): route 2 (Integra Contador),
// then route 3 (FGTS Digital); the guide service's route has no such update.
// A simple progress of three steps runs over the screen, "Finalizado a
// execução..." last, and is closed also when the run fails.
//
//   tavirel run TnRuvDPGuiaAutomatizadaAtualizarDadosKivApi [--job-service]
#include "corvane/guides/api/nRuvDPGuiaAutomatizadaRegistrosApiBase_U.h"

namespace corvane {

inline constexpr const char* kMsgFinalizadoExecucaoKiv = "Finalizado a execução...";

class TnRuvDPGuiaAutomatizadaAtualizarDadosKivApi : public TnRuvDPGuiaAutomatizadaRegistrosApiBase {
 public:
  TnRuvDPGuiaAutomatizadaAtualizarDadosKivApi& ConfigurarDataset(const fw::TnClientDataSet& ADataSet) {
    ConfigurarDataSetBase(ADataSet);
    return *this;
  }

 protected:
  void ExecutaIntegracaoAPI() override;
  void FiltrarRegistrosAPI(int ATipoEnvio) override { FiltrarRota(TnProcessoApiGuia::AtualizacaoKiv, ATipoEnvio); }

 private:
  void AtualizarRota(int rota);
};

}  // namespace corvane

namespace nRuvDPGuiaAutomatizadaAtualizarDadosKivApi_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPGuiaAutomatizadaAtualizarDadosKivApi_U
