#pragma once
// How an entered pay item without procedure or formula is priced, for the
// monthly payroll's entries and a vacation receipt's movements alike: a
// value entered is the value; otherwise the reference prices it by the pay
// item's kind (EVENTO.REFEREVENTO) at its rate (VALORCALCULO, a percentage;
// 0 means 100%): minutes of hours at the hourly wage, days at the salary
// over 30, a percentage of the salary; a value or unit reference times the
// pay item's amount.
#include <optional>

#include "platform/framework/values/nDecimal_U.h"

namespace payroll {

struct TnPrecoLancamento {
  fw::TnDecimal base, valor;  // valor not rounded
};

// `base`: the base a formula gave, in place of the hourly wage, the daily
// salary or the salary the kind takes.
TnPrecoLancamento PrecificarLancamento(int tipoReferencia, const fw::TnDecimal& valorCalculo,
                                       const fw::TnDecimal& referencia, const fw::TnDecimal& salario,
                                       const fw::TnDecimal& salarioHora, std::optional<fw::TnDecimal> base = {});

}  // namespace payroll
