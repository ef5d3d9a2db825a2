#pragma once
// Field-expression functions of a contract's union history (FUNCSINDICATO):
//   PEGADESCONTADMASSISTENCIAL(union)  "2" when the union's assistance fee
//       (SINDCONTRIB, CONTRIBSIND 2, its latest row) asks the fee's month at
//       admission (DESCONTADMASSISTENCIAL), else "1"; "1" without a row
//   DESCONTAANOADMISSAO(company, contract, start, mode)  the answer to
//       "contribution already discounted in the admission year":
//       mode "1" the answer proposed, "0" for a row of the admission year of
//       a contract admitted up to March (this employer discounts it in
//       March), "1" otherwise; mode "2" whether the row must give it (every
//       row of a known contract keeps it); no value / false without a
//       contract
//   PEGAMESCONTRIBSIND(company, contract)  the month the contribution is
//       discounted in when it was not in the admission year (MesContribuicao-
//       SindicalAdmissao); March without a contract
// The union history registers them at start-up and forgets them at shut-down.
#include <string>

#include "platform/framework/values/nData_U.h"

namespace payroll {

// The annual union contribution is discounted from the March payroll (CLT art. 582).
inline constexpr int kMesContribuicaoSindical = 3;

// The month of a worker's contribution when it was not discounted in the
// admission year: March for an admission up to March, the month after the
// admission from April to November (CLT art. 602), December for a December
// admission (January is accepted there too).
int MesContribuicaoSindicalAdmissao(fw::TnData admissao);
// "0" or "1", as DESCONTAANOADMISSAO proposes for a row starting on `inicio`
// (the admission itself when zero).
std::string DescontouContribuicaoNoAnoAdmissao(fw::TnData admissao, fw::TnData inicio);
// DESCONTADMASSISTENCIAL of the union's latest assistance-fee row; "1" without one.
std::string DescontoAssistencialAdmissao(int codigoSind);

void RegistrarFuncoesSindicatoFolha();
void DesregistrarFuncoesSindicatoFolha();

}  // namespace payroll
