#pragma once
// The calculation periods that already used a teacher's class type: read from
// PERIODOCALCULO, FUNCPERCALCULO and CALCULOPROF, answered as the period codes
// joined with ", " and cut after the sixth with "...". The teacher contract
// refuses a row that these periods would no longer match.
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace corvane {

// The codes joined with ", "; "..." follows the sixth and the list ends.
std::string JuntarPeriodosContratoProf(const std::vector<int>& codigos);

// The periods of the company in which the contract takes part whose
// DATAFINALFOLHA is on or after `desde`, of any calculation type but 8; a
// class type of 1 or more keeps only those with a CALCULOPROF row of it.
std::string PeriodosDesdeContratoProf(int empresa, int contrato, int tipoAula, fw::TnData desde);

// The periods after the month of `referencia` (COMPET past its last day)
// whose CALCULOPROF rows of the class type stand beside a row of the same
// class type already closed by hand (STATUS 2).
std::string PeriodosComBaixaContratoProf(int empresa, int contrato, int tipoAula, fw::TnData referencia);

}  // namespace corvane
