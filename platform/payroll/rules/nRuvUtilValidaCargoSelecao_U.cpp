#include "nRuvUtilValidaCargoSelecao_U.h"

namespace payroll {

void TnRuvUtilValidaCargoSelecao::ValidarCargoCodigoSelecao() { Cancelado = false; }

}  // namespace payroll
