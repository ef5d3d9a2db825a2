#pragma once
// Whether a contract still runs on a date.
#include "platform/framework/values/nData_U.h"

namespace payroll {

// The contract exists and was not terminated before the date (a termination
// on the date itself still counts as active).
bool ContratoEstaAtivo(int codigoEmpresa, int codigoFuncContr, fw::TnData data);

}  // namespace payroll
