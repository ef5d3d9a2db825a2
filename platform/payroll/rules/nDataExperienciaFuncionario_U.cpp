#include "nDataExperienciaFuncionario_U.h"

namespace payroll {

using namespace fw;

TnData TnDataExperienciaFuncionario::PegarDataExeperiencia1() const {
  if (admissao_.EhZero() || dias_ <= 0) return {};
  return admissao_.SomarDias(dias_ - 1);
}

// Without a first term the extension alone runs from the admission.
TnData TnDataExperienciaFuncionario::PegarDataExeperiencia2() const {
  if (admissao_.EhZero() || prorrogacao_ <= 0) return {};
  return admissao_.SomarDias((dias_ > 0 ? dias_ : 0) + prorrogacao_ - 1);
}

int DiasContratoExperiencia(TnData admissao, TnData fim) { return fim.Dias() - admissao.Dias() + 1; }

int DiasProrrogacaoExperiencia(TnData fim1, TnData fim2) { return fim2.Dias() - fim1.Dias(); }

}  // namespace payroll
