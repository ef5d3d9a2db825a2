#include "nRuvOGPSConsolidada_U.h"

namespace corvane {

// The month's passes are not wired yet: the month is left as generated.
void TnRuvOGPSConsolidada::Executar() {}

}  // namespace corvane
