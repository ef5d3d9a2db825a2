#pragma once
// What the notice screens ask of a contract's notice event (S-2250): whether
// one was recorded at all, and whether one still waits to be processed by
// eSocial. Both read the transactions through the event's key table
// (ESOCIALDADOSS2250) on the current context's connection.
#include <cstdint>

namespace bookkeeping {

namespace TnRuveSocialGravarEventoS2250 {
// The latest S-2250 transaction of the contract that still stands (neither
// substituted nor excluded); 0 when there is none.
std::int64_t PegarTransacaoS2250(int codigoEmpresa, int codigoFuncContr);
// The latest S-2250 transaction of the contract generated and not yet
// processed by eSocial (scheduled, validated, sent, waiting on registries or
// on a failed communication); 0 when there is none.
std::int64_t PegarTransacaoS2250Gerada(int codigoEmpresa, int codigoFuncContr);
}  // namespace TnRuveSocialGravarEventoS2250

}  // namespace bookkeeping
