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

namespace fw::folha {

struct TnPrecoLancamento {
  TnDecimal base, valor;  // valor not rounded
};

// `base`: the base a formula gave, in place of the hourly wage, the daily
// salary or the salary the kind takes.
TnPrecoLancamento PrecificarLancamento(int tipoReferencia, const TnDecimal& valorCalculo,
                                       const TnDecimal& referencia, const TnDecimal& salario,
                                       const TnDecimal& salarioHora, std::optional<TnDecimal> base = {});

}  // namespace fw::folha
