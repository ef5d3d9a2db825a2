#pragma once
// The start event a worker's later event needs in the eSocial environment,
// by the eSocial kind of the contract's type (TIPOCONTRATO.VINCULO): S-2300
// for a worker without an employment contract (0), S-2200 for an employee
// (1), each only when no transaction of it stands; none for any other kind.
// Recorded beside `origem` (its company, module and description), in the
// caller's transaction.
#include "platform/bookkeeping/nCamadaESocial_U.h"

namespace fw {
class TnContextoHost;
}  // namespace fw

namespace payroll {

void GravarEventoInicioDoVinculo(fw::TnContextoHost& contexto, const bookkeeping::TnOperacaoESocial& origem,
                                 int codigoEmpresa, int codigoFuncContr);

}  // namespace payroll
