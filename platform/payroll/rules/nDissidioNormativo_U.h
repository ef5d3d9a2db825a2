#pragma once
// The normative salaries of a collective agreement (SINDDISSIDIO): when an
// agreement is registered, its union's normative table in force at the
// salary change date is copied under the agreement, from that date on,
// effective from the agreement's base date, every value raised by the
// agreement's adjustment.
#include <cstdint>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// Writes the agreement's SINDNORMATIVO and NORMATIVODET rows from the union's
// table of rows of no agreement (CODIGOSINDDISSIDIO 0) whose start is the
// latest not after dataAlteracao; values are raised by percAjuste percent and
// rounded to cents. Returns how many header rows it wrote: none when the
// agreement already has rows, or the union has no table to start from.
int InserirNormativoDissidio(fw::TnDMConexao& conexao, std::int64_t codigoSindDissidio, int codigoSind,
                             fw::TnData dataAlteracao, fw::TnData dataBaseCalc, fw::TnDecimal percAjuste);

}  // namespace payroll
