#pragma once
// The salary days of a contract in the period, beyond the plain count of
// TnCalculoContrato::DiasTrabalhados: the weekly rest days an unjustified
// absence costs (Lei 605/49 art. 6), and the salary of a period whose salary
// changed inside it, each salary for its own days.
#include <vector>

#include "nCalculoContrato_U.h"

namespace payroll {

// The rest days (Sundays and holidays) of each week, Monday to Sunday, that
// holds a day of an absence or suspension whose leave loses the rest
// (perdeDSR). A day an unpaid leave already takes is not lost twice, nor a
// day outside the contract; a week that crosses the period's end loses its
// rest in the month of the absence. By date.
std::vector<fw::TnData> DiasDSRPerdidos(const TnDadosContrato& dados);
// A weekly rest day as the DSR counts it: a Sunday, or a day of the holidays.
bool EhDiaDSR(fw::TnData dia, const std::vector<fw::TnData>& feriados);

// One salary's part of the period: its days in the 30-day month and what
// they earn.
struct TnParteSalario {
  TnSalarioPeriodo salario;
  int dias = 0;
  fw::TnDecimal valor;  // unrounded
};
struct TnSalarioDosDias {
  std::vector<TnParteSalario> partes;
  fw::TnDecimal valor;  // the sum, unrounded
};

// The salary of the days of salary due (`diasTrabalhados`, of a 30-day
// month). One salary: the month's salary for 30 days, else its thirtieth
// per day (a daily wage per day; an hourly wage for the month's hours per
// thirtieth). Several: each part earns its calendar days less its unpaid
// days (leaves, the rest days lost), and the last part takes what the others
// leave of the days due, so that a whole month is still 30 days.
TnSalarioDosDias SalarioDosDias(const TnDadosContrato& dados, int diasTrabalhados,
                                const std::vector<fw::TnData>& dsrPerdidos);

}  // namespace payroll
