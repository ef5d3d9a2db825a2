#pragma once
// The eSocial layer the bases record through: each saved row of an eSocial
// module becomes a transaction of the event of its table (TnESocialTransacao),
// in the save's transaction 1. Installed in each user context the host
// connects while this library is loaded (nPreparoContexto_U); from then on
// the bases record for real.
namespace fw {
class TnContextoHost;
}  // namespace fw

namespace bookkeeping {

void InstalarCamadaESocialReal(fw::TnContextoHost& contexto);

}  // namespace bookkeeping
