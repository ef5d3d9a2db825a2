#include "nRuvEsocialOcultos_U.h"


#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/values/nChaveAmbiente_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

bool HabilitaEsocialOcultos() {
  if (fw::ModosHostAtual().opcoes.usoInterno) return true;
  return fw::ChaveLigadaNoAmbiente("TAVIREL_ESOCIAL_OCULTOS");
}

void MenuSoComEsocialOcultos(fw::TnAction* action) {
  if (action && !HabilitaEsocialOcultos()) action->SetCriarMenu(false).SetCriarHTTP(false);
}

}  // namespace corvane
