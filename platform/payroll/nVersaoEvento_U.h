#pragma once
// The eSocial event version of a registry row: after a registry validates a
// row whose changes an eSocial table event reports, the row's event version
// is recorded. The eSocial subsystem installs the recorder; until it does,
// and for tables no event reports, the call records nothing.
#include <functional>

namespace fw {

class TnDMClientDataSet;

using TnGravadorVersaoEvento = std::function<void(TnDMClientDataSet&)>;

// Called by a registry after each successful validation of its row.
void GravarVersaoEvento(TnDMClientDataSet& dm);
// Installs (or, with an empty function, removes) the recorder.
void DefinirGravadorVersaoEvento(TnGravadorVersaoEvento gravador);

}  // namespace fw
