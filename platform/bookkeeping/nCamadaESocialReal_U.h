#pragma once
// The eSocial layer the bases record through: each saved row of an eSocial
// module becomes a transaction of the event of its table (TnESocialTransacao),
// in the save's transaction 1. The host installs it for each user context
// after connecting; from then on the bases record for real.
namespace fw {

class TnContextoHost;

void InstalarCamadaESocialReal(TnContextoHost& contexto);

}  // namespace fw
