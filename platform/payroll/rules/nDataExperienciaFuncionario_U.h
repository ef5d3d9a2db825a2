#pragma once
// The end dates of an experience contract. The term counts the admission day
// itself: 30 days from 01/02 end on 02/03 in a year without 29 February. The
// extension (one only, CLT art. 451) runs on from the day after the first
// end, and the two together last at most 90 days (CLT art. 445, sole
// paragraph). The dates are the inverse of the day counts a person gets by
// typing the end dates instead (DiasContratoExperiencia,
// DiasProrrogacaoExperiencia).
#include "platform/framework/values/nData_U.h"

namespace payroll {

inline constexpr int kMaximoDiasExperiencia = 90;

class TnDataExperienciaFuncionario {
 public:
  TnDataExperienciaFuncionario(int dias, int diasProrrogacao, fw::TnData admissao)
      : dias_(dias), prorrogacao_(diasProrrogacao), admissao_(admissao) {}

  // The last day of the first term; the zero date without admission or days.
  fw::TnData PegarDataExeperiencia1() const;
  // The last day of the extension; the zero date without admission or
  // extension days (without a first term, the extension's own last day).
  fw::TnData PegarDataExeperiencia2() const;
  // More days in all than the law allows an experience contract.
  bool ExcedePrazoLegal() const { return dias_ + prorrogacao_ > kMaximoDiasExperiencia; }

 private:
  int dias_;
  int prorrogacao_;
  fw::TnData admissao_;
};

// The days of a first term that ends on `fim` (an end before the admission
// gives 0 or less).
int DiasContratoExperiencia(fw::TnData admissao, fw::TnData fim);
// The extension days of a second end `fim2` after the first end `fim1`.
int DiasProrrogacaoExperiencia(fw::TnData fim1, fw::TnData fim2);

}  // namespace payroll
