#pragma once
// The origin keys of the GPS debts this system generates (DEBITOGPS and
// CREDITOINDEVGPS.CHAVEORIGEM): the company's GPS, the worker's and the third
// party's own guides. Every key begins "RUV-" so
// that the debt clearing finds them as the payroll's.
#include <string>

namespace payroll {

inline constexpr int kOrigemGPSFuncionario = 1;
inline constexpr int kOrigemGPSTerceiro = 2;
inline constexpr int kOrigemGPSEmpresa = 3;

// "RUV-GPS(FUNC)" for kind 1, "RUV-GPS(TERC)" for kind 2, "RUV-GPS(EMP)" for
// kind 3; std::invalid_argument for any other kind.
std::string PegarChaveOrigemGPS(int tipo);

}  // namespace payroll
