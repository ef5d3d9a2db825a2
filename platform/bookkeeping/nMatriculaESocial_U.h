#pragma once
// The eSocial registration numbers of a company's contracts (MATRICULAESOCIAL),
// read on the current context.
#include <cstdint>
#include <string_view>

namespace bookkeeping::TneSocialUtil {

// Whether a contract of the company other than codigoFuncContr (0: any
// contract) holds the registration number.
bool ExisteMatriculaeSocial(int codigoEmpresa, std::string_view matricula, int codigoFuncContr = 0);
// The company's next free registration number: one past the greatest number
// made of digits alone (1 when none).
std::int64_t PegarProximaMatriculaeSocial(int codigoEmpresa);

}  // namespace bookkeeping::TneSocialUtil
