#include "nChaveOrigemGPS_U.h"

#include <stdexcept>

namespace payroll {

std::string PegarChaveOrigemGPS(int tipo) {
  switch (tipo) {
    case kOrigemGPSFuncionario:
      return "RUV-GPS(FUNC)";
    case kOrigemGPSTerceiro:
      return "RUV-GPS(TERC)";
    case kOrigemGPSEmpresa:
      return "RUV-GPS(EMP)";
    default:
      throw std::invalid_argument("Tipo de origem GPS inválido: " + std::to_string(tipo));
  }
}

}  // namespace payroll
