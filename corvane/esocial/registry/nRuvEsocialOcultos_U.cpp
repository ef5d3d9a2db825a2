#include "nRuvEsocialOcultos_U.h"

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

using namespace fw;

bool HabilitaEsocialOcultos() { return fw::HabilitaEsocialOcultos(); }

void MenuSoComEsocialOcultos(fw::TnAction* action) {
  if (action && !HabilitaEsocialOcultos()) action->SetCriarMenu(false).SetCriarHTTP(false);
}

}  // namespace corvane
