#pragma once
// The payment date of a calculation period, as the period registry keeps it.
#include <optional>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The period's DATAPGTO; nullopt when the company has no such period.
std::optional<fw::TnData> PegarDataPgtoPeriodoCalculo(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo);

}  // namespace payroll
