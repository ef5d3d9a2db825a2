#pragma once
// The payment date of a calculation period, as the period registry keeps it.
#include <optional>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}

namespace fw::folha {

// The period's DATAPGTO; nullopt when the company has no such period.
std::optional<TnData> PegarDataPgtoPeriodoCalculo(TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo);

}  // namespace fw::folha
