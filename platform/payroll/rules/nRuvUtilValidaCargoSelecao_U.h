#pragma once
// The job-selection check a contract's new exception runs before it is saved
// (the cash-shortfall exceptions): company, contract and the exception's
// start date are given, ValidarCargoCodigoSelecao runs, and Cancelado tells
// the caller that the person gave the save up.
//
//   TnRuvUtilValidaCargoSelecao v;
//   v.CodigoEmpresa = 1; v.CodigoFuncContr = 5; v.Data = inicio;
//   v.ValidarCargoCodigoSelecao();
//   if (v.Cancelado) ...
//
// The job selections keep no rule for these exceptions yet: the check passes
// and never reports a cancellation. The caller's handling of a cancellation
// stays in place for when the selections give one.
#include "platform/framework/values/nData_U.h"

namespace payroll {

class TnRuvUtilValidaCargoSelecao {
 public:
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  fw::TnData Data;
  // Set by ValidarCargoCodigoSelecao when the person cancelled.
  bool Cancelado = false;

  void ValidarCargoCodigoSelecao();
};

}  // namespace payroll
