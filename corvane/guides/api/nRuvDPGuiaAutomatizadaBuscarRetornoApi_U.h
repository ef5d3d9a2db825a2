#pragma once
// Polls the guide rows in Processando (TnRuvDPGuiaAutomatizadaBuscarRetornoApi):
// routes 2, 1 and 3 in this order, each on its own view (the route's rows and
// those without one yet), through the route's status operation; a load
// without rows calls nothing.
//
//   tavirel run TnRuvDPGuiaAutomatizadaBuscarRetornoApi [--job-service]
#include "corvane/guides/api/nRuvDPGuiaAutomatizadaRegistrosApiBase_U.h"

namespace corvane {

class TnRuvDPGuiaAutomatizadaBuscarRetornoApi : public TnRuvDPGuiaAutomatizadaRegistrosApiBase {
 public:
  TnRuvDPGuiaAutomatizadaBuscarRetornoApi& ConfigurarDataset(const fw::TnClientDataSet& ADataSet) {
    ConfigurarDataSetBase(ADataSet);
    return *this;
  }

 protected:
  void ExecutaIntegracaoAPI() override;
  void FiltrarRegistrosAPI(int ATipoEnvio) override { FiltrarRota(TnProcessoApiGuia::Consulta, ATipoEnvio); }
};

}  // namespace corvane

namespace nRuvDPGuiaAutomatizadaBuscarRetornoApi_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPGuiaAutomatizadaBuscarRetornoApi_U
