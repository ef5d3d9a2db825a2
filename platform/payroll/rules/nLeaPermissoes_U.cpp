#include "nLeaPermissoes_U.h"

#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace payroll {

using namespace fw;

void TnLeaPermissoes::rIziDoGerarPrincAction(TnActionList& lista) {
  const TnMetaClasse* direitos = nFindClass(kClasseDireitosFolha);
  if (!direitos) return;
  // The entries carry no handler: they are rights, not menu items.
  direitos->GerarPrincAction(lista, {}, TnModulos{kModuloFolha});
}

}  // namespace payroll
