#pragma once
// Payroll readings of a leave other rules share: its days and the stability
// the contract's union gives for its situation.
#include "platform/framework/values/nData_U.h"

namespace payroll {

// The leave's calendar days, end - start + 1 (what the leave-days control
// proposes); 0 without both dates or with the end before the start. The
// situation does not change the count.
int PegarDiasAfastamento(fw::TnData inicio, fw::TnData fim, int codigoSit);

// The stability a union gives to a leave of a situation.
struct TnEstabilSind {
  int codigoEstabil = 0;  // 0: none
  int codigoMotivo = 0;
  int dias = 0;
};

// The stability that the contract's union in force on `inicio` gives for the
// situation (SINDESTABIL); of the kind `codigoEstabil` when it is above 0.
// Empty when the contract has no union then or the union gives none.
TnEstabilSind PegarEstabilSindicato(int codigoEmpresa, int codigoFuncContr, int codigoEstabil, int codigoSit,
                                    fw::TnData inicio);

}  // namespace payroll
