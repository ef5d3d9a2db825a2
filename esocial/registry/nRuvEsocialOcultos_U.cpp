#include "nRuvEsocialOcultos_U.h"

#include <cstdlib>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

bool HabilitaEsocialOcultos() {
  if (fw::ModosHostAtual().opcoes.usoInterno) return true;
  const char* valor = std::getenv("TAVIREL_ESOCIAL_OCULTOS");
  if (!valor) return false;
  for (const char* ligado : {"1", "s", "sim", "true"})
    if (fw::IguaisSemCaixa(valor, ligado)) return true;
  return false;
}

void MenuSoComEsocialOcultos(fw::TnAction* action) {
  if (action && !HabilitaEsocialOcultos()) action->SetCriarMenu(false).SetCriarHTTP(false);
}

}  // namespace corvane
