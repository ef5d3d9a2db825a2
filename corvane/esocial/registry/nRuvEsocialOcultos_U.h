#pragma once
// The eSocial items the menu keeps hidden by default (the qualification
// results and the qualification screen): shown when the installation's
// switch TAVIREL_ESOCIAL_OCULTOS is on ("1", "S", "sim", "true", any case)
// or on an internal-use installation (the switch itself is the platform's,
// fw::HabilitaEsocialOcultos in nModosHost_U.h, which Ostrel asks too). Their actions exist either way, so
// that rights and calls by name keep working.
namespace fw {
class TnAction;
}

namespace corvane {

bool HabilitaEsocialOcultos();
// Keeps the action out of every menu unless the switch is on; null passes.
void MenuSoComEsocialOcultos(fw::TnAction* action);

}  // namespace corvane
