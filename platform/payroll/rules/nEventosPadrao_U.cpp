#include "nEventosPadrao_U.h"

#include <algorithm>

namespace payroll {

bool EhEventoTotalizador(int codigoEvento) {
  return std::find(kEventosTotalizadores.begin(), kEventosTotalizadores.end(), codigoEvento) !=
         kEventosTotalizadores.end();
}

TnImpostoProcedimento ImpostoDoProcedimento(int codigoProced) {
  switch (codigoProced) {
    case kProcINSS:
    case kProcINSS13: return TnImpostoProcedimento::INSS;
    case kProcIRRF:
    case kProcIRRF13: return TnImpostoProcedimento::IRRF;
    case kProcFGTS:
    case kProcFGTS13: return TnImpostoProcedimento::FGTS;
    case kProcSalarioFamilia: return TnImpostoProcedimento::SalarioFamilia;
    default: return TnImpostoProcedimento::Nenhum;
  }
}

}  // namespace payroll
