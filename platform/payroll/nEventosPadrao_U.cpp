/*
 * Classifies codes: a pay item is a totaliser when kEventosTotalizadores lists it, and four
 * procedures map to their own tax or benefit kind, with Nenhum as the answer for the rest.
 */
#include "nEventosPadrao_U.h"

#include <algorithm>

namespace fw::folha {

bool EhEventoTotalizador(int codigoEvento) {
  return std::find(kEventosTotalizadores.begin(), kEventosTotalizadores.end(), codigoEvento) !=
         kEventosTotalizadores.end();
}

TnImpostoProcedimento ImpostoDoProcedimento(int codigoProced) {
  switch (codigoProced) {
    case kProcINSS: return TnImpostoProcedimento::INSS;
    case kProcIRRF: return TnImpostoProcedimento::IRRF;
    case kProcFGTS: return TnImpostoProcedimento::FGTS;
    case kProcSalarioFamilia: return TnImpostoProcedimento::SalarioFamilia;
    default: return TnImpostoProcedimento::Nenhum;
  }
}

}  // namespace fw::folha
