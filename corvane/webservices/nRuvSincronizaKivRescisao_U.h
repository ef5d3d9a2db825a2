#pragma once
// Terminations sent to the companion portal (Tavirel Kiv): the derived-service
// batch of saved terminations and notices, one record per contract and
// dates. At start-up the termination side gets a factory of these batches
// (DefinirFabricaSincronizaKivRescisao); at shut-down none again.
#include <memory>

#include "nRuvSincronizaKivFerias_U.h"
#include "corvane/terminations/nLoteKivRescisao_U.h"

namespace corvane {

// Type tag of a termination record on the portal.
inline constexpr const char* kTipoRegistroKivRescisao = "Rescisao_Decorrente";

class TnRuvSincronizaKivRescisao : public TnLoteKivDecorrente {
 public:
  // Queues the termination (DataResc and DataPgtoResc as the record's dates)
  // when its company's establishment 1 is synchronised (STATUSSINCKIV
  // non-zero) and no equal record is queued; else nothing.
  void Add(const TnRescisao& rescisao);
};

// A batch as the termination side asks for it.
std::unique_ptr<ITnSincronizaKivRescisao> NovoLoteKivRescisaoPortal();

}  // namespace corvane

namespace nRuvSincronizaKivRescisao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvSincronizaKivRescisao_U
