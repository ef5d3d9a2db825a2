#pragma once
// Hands the vacation receipt (a module of an earlier folder) the portal's
// vacation batch: at start-up the receipt gets a factory of batches over
// TnRuvSincronizaKivFerias; at shut-down it gets none again.
#include <memory>

#include "corvane/vacations/nRuvDMReciboFerias_U.h"

namespace corvane {

// A batch as the receipt asks for it, over the portal's vacation batch.
std::unique_ptr<ITnSincronizaKivFerias> NovoLoteKivFeriasRecibo();

}  // namespace corvane

namespace nRuvSincronizaKivFeriasRecibo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvSincronizaKivFeriasRecibo_U
