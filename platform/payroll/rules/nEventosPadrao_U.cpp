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

int SinalVariavelDSR(int salFixo, int salHoraExtra, int salComis, int salAdic) {
  if (salFixo != 0) return 0;
  for (int marca : {salHoraExtra, salComis, salAdic})
    if (marca != 0) return marca > 0 ? 1 : -1;
  return 0;
}

}  // namespace payroll
