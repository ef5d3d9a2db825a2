#pragma once
// The statements of the calculation period that more than one of its steps
// reads.
#include <string>

namespace corvane {

class TnRuvConstSqlPeriodoCalculo {
 public:
  // The terminated contracts (CODIGOFUNCCONTR, NOMEFUNC) of a period: for a
  // 13th-salary period (types 21 and 23) every termination of the company
  // inside its payroll dates, and for every period it groups the
  // terminations recorded under that period inside its payroll dates.
  // Parameters, in both halves: pCodigoEmpresa, pCodigoPerCalculo.
  static std::string GetSelectRescisoesPeriodoCalculo();
};

}  // namespace corvane
