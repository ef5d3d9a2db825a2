#pragma once
// Admissions sent to the companion portal (Tavirel Kiv): the derived-service
// batch of staged admissions (the preliminary record), one record per
// company, contract and admission date. At start-up the admission side gets
// a factory of these batches (DefinirFabricaSincronizaKivAdmissao); at
// shut-down none again.
#include <memory>

#include "corvane/admission/nLoteKivAdmissao_U.h"
#include "nRuvSincronizaKivFerias_U.h"

namespace corvane {

// Type tag of an admission record on the portal.
inline constexpr const char* kTipoRegistroKivAdmissao = "Admissao_Decorrente";

class TnRuvSincronizaKivAdmissao : public TnLoteKivDecorrente {
 public:
  // Queues the admission (its date as the record's first date) when its
  // company's establishment 1 is synchronised and no equal record is
  // queued; else nothing.
  void Add(const TnAdmissaoKiv& admissao);
};

// A batch as the admission side asks for it.
std::unique_ptr<ITnSincronizaKivAdmissao> NovoLoteKivAdmissaoPortal();

}  // namespace corvane

namespace nRuvSincronizaKivAdmissao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvSincronizaKivAdmissao_U
