#pragma once
// Whether a contract's payroll is kept outside this system on a date: the
// establishment it works in then is configured so
// (CFGESTABRUV.FOLHAFORATAVIREL "1").
#include "platform/framework/values/nData_U.h"

namespace payroll {

// The establishment of the contract's workplace row in force on the date
// (the greatest DATATRANSF on or before it) runs its payroll outside this
// system. False without such a row or without the establishment's
// configuration.
bool GetFilialCfgEventoForaTavirel(int codigoEmpresa, int codigoFuncContr, fw::TnData data);

}  // namespace payroll
