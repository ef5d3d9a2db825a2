#pragma once
// The notices with the collective batch of their contract: every notice
// row beside the batch-member rows of the same company and contract, so a
// contract in no batch shows an empty batch and a notice is listed once per
// batch its contract belongs to. The notice screen finds a worker's batch
// here.
#include <string>

#include "nRuvDMFUNCAVISOPREVIO_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCFUNCAVISOPREVIO : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return kChaveFuncAvisoPrevio; }
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDCFUNCAVISOPREVIO_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFUNCAVISOPREVIO_U
