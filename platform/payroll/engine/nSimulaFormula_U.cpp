#include "nSimulaFormula_U.h"

namespace payroll {

double TnSimulaFormula::Resultado() const { return resultado_ ? resultado_->ParaDouble() : 0.0; }

}  // namespace payroll
