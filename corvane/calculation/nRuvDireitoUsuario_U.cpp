#include "nRuvDireitoUsuario_U.h"

#include "platform/framework/interface/nDireitoUsuarioModulos_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/payroll/rules/nLeaPermissoes_U.h"

namespace nRuvDireitoUsuario_U {

// Setting the entry again on a later start leaves it as it was.
void Inicializar() {
  fw::FOnGerarPrincActionMods().Definir(
      fw::kModuloFolha, [](fw::TnActionList& lista) { payroll::TnLeaPermissoes::rIziDoGerarPrincAction(lista); });
}

void Finalizar() {}

}  // namespace nRuvDireitoUsuario_U
