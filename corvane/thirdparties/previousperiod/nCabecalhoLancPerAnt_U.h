#pragma once
// What the item and leave grids read of their company's previous-period
// header (LANCPERANT) and of the worker's contract.
#include <optional>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace corvane {

struct TnCabecalhoLancPerAnt {
  int tipoCalc = 0;
  fw::TnData competIni, competFim;
  bool usarRelac = false;
};
// nullopt when the company has no header.
std::optional<TnCabecalhoLancPerAnt> LerCabecalhoLancPerAnt(int codigoEmpresa);

}  // namespace corvane
