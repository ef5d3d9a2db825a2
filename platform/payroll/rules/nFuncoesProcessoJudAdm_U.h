#pragma once
// Field-expression functions over the judicial and administrative processes
// that suspend a withholding, called through EXTERNO; each answers true or
// false:
//   VALIDADEPOSITOMONT(company, process number, suspension code)
//       the process's suspension of that code has its full amount deposited
//       (DEPOSITOMONT 'S' of PROCESSOJUDADMINDICSUSP)
//   VERIFICAVLRRENDSUSP(company, contract, process number)
//       the contract's values rows of that process hold an amount with
//       suspended exigibility (VLRRENDSUSP above 0)
// An empty argument answers false.

namespace payroll {

void RegistrarFuncoesProcessoJudAdm();
void DesregistrarFuncoesProcessoJudAdm();

}  // namespace payroll
