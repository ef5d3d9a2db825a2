#pragma once
// The legal notice (Lei 12.506/2011; MTE Nota Técnica 184/2012): 30 days
// plus 3 per full year of service, the added days at most 60, so 90 in all.
// The years are the days of service over 365.25, as the termination counts
// them.
#include "platform/framework/values/nData_U.h"

namespace payroll {

inline constexpr int kDiasAvisoPrevioMinimo = 30;
inline constexpr int kDiasAvisoPrevioPorAno = 3;
inline constexpr int kDiasAvisoPrevioMaximo = 90;

// The legal notice days for the full years of service (a negative count is none).
int DiasAvisoPrevioLegal(int anosTrabalhados);
// The full years of service from the admission to the date, both counted.
int AnosServicoAvisoPrevio(fw::TnData admissao, fw::TnData data);

}  // namespace payroll
