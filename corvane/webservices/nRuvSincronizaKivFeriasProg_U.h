#pragma once
// Hands the vacation schedule (a module of an earlier folder) the portal's
// vacation batch: at start-up the schedule gets the same factory of batches
// as the receipt (NovoLoteKivFeriasRecibo); at shut-down it gets none again.

namespace nRuvSincronizaKivFeriasProg_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvSincronizaKivFeriasProg_U
