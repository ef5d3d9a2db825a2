#include "nSimulaFormula_U.h"

namespace fw::folha {

double TnSimulaFormula::Resultado() const { return resultado_ ? resultado_->ParaDouble() : 0.0; }

}  // namespace fw::folha
