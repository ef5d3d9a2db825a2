#pragma once
// What an imported admission's layout codes mean in the payroll's own: the
// fixed salary's unit (undSalFixo) as the salary kind and value of
// FUNCSALARIO, and a dependant's type (tpDep) with its income-tax flag
// (depIRRF) as the kinship, age limit and end date of DEPENDENTE. Reads
// nothing; the admission's writer (nRuvImpXMLPersistencia_U) asks it.
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nValor_U.h"

namespace corvane {

// The salary of FUNCSALARIO for the layout's unit (Tabela of undSalFixo:
// 1 per hour, 2 per day, 3 per week, 4 per fortnight, 5 per month, 6 per
// task, 7 not applicable) and fixed value vrSalFx: by the hour, by the day,
// by the month and by the task as the same kinds; a week's or a fortnight's
// salary as a day's, the value over its 7 or 15 days (rounded to cents:
// the payroll has no weekly kind, and pays a day's salary by the month's
// 30 days); no fixed salary as a commission (only variable pay). A unit not
// given or unknown: a month's.
struct TnSalarioImportado {
  int tipoSalario = 1;
  fw::TnDecimal valor;
};
TnSalarioImportado SalarioImportado(const fw::TnValor& unidade, const fw::TnDecimal& valor);

// A dependant of the layout as DEPENDENTE keeps it: the kinship of its type
// (bookkeeping::ParentescoDoTipoDependente: 01 spouse is "02", never a
// child), for income tax when the employer declared it so (EHDEPENDENTEIR,
// its kinship's age limit: payroll::IdadeLimiteIRDeclarado; 0 when not
// declared), and the end date of the kinship's limit (the birth plus the
// limit's years; none for a kinship that counts at any age).
struct TnDependenteImportado {
  std::string parentesco;
  bool dependenteIR = false;
  int idadeLimiteIR = 0;
  fw::TnData fimIR;  // zero: none
};
TnDependenteImportado DependenteImportado(std::string_view tpDep, bool declaradoIR, fw::TnData nascimento);

}  // namespace corvane
