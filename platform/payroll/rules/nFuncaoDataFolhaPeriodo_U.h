#pragma once
// The field-expression function on a calculation period:
//   PEGARDATAFOLHAPERIODOCALC(company, period, which)  the period's payroll
//       start date (which "0") or end date ("1"), as "dd/mm/yyyy"; no value
//       without a company or period, for another `which`, or when the period
//       is not found
// Units whose expressions call it register it at start-up (registering again
// replaces it).
#include <optional>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

inline constexpr const char* kFuncaoDataFolhaPeriodoCalc = "PEGARDATAFOLHAPERIODOCALC";

void RegistrarFuncaoDataFolhaPeriodoCalc();

// What it reads: DATAINICIALFOLHA (final false) or DATAFINALFOLHA (true) of
// the company's period; nullopt when the period or its date is missing.
std::optional<fw::TnData> DataFolhaPeriodoCalc(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo, bool final);

}  // namespace payroll
