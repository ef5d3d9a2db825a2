#pragma once
// A contract's medical examination picked by company, contract, kind and
// date, for the modules that take one away when what it belonged to moves
// (a leave's return-to-work examination when the leave's end moves).
#include "platform/framework/values/nData_U.h"

namespace payroll {

// The examination kind (TIPOEXAMEMED) of a return to work.
inline constexpr int kExameMedRetornoTrabalho = 3;

class TnRuvOFuncExameMed {
 public:
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  int TipoExame = 0;
  fw::TnData DataExame;

  // Removes the contract's examinations of the kind made on the date (their
  // complementary exams first), on the current connection; how many went.
  int RemoverExameMedicoPorDataETipo() const;
};

}  // namespace payroll
