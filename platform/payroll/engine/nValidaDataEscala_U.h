#pragma once
// Whether a worker is due at work on a day by the schedule (ESCALA) and the
// holiday table (TABFERIADO) that apply to him: a day the schedule lists
// takes the kind of its timetable (HORARIO.TIPOHORARIO); a day it does not
// list follows the weekly rest as the DSR counts it (Sunday); a holiday of
// the table is never a working day.
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace payroll {

class TnValidaDataEscala {
 public:
  // The days off from `de` to `ate`, both included, in date order: the
  // schedule's Folga, Feriado, Compensado or DSR days, an unlisted Sunday, a
  // holiday of the table (0: none). Read
  // with one statement per table whatever the length of the range.
  std::vector<fw::TnData> DiasSemJornada(int codigoEscala, int codigoTabFeriado, fw::TnData de, fw::TnData ate) const;
};

}  // namespace payroll
