#include "nRuvUtilValidaCargoSelecao_U.h"

namespace fw {

void TnRuvUtilValidaCargoSelecao::ValidarCargoCodigoSelecao() { Cancelado = false; }

}  // namespace fw
