#pragma once
// Routines the debt generators and the clearing processes share.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/sql/nEmpresasGrupo_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// Whether the number is one of the ";"-separated values of the list
// ("1;9" holds 9, not 1 of "10").
bool BitLigado(std::string_view lista, int numero);

// The union guides (GRCS) of the company in the period (of the calculation
// periods whose competence lies between the dates) that point at one of the
// union debts given lose their debt key; other debts' rows keep theirs.
// Returns the rows released.
std::int64_t SetarParaNullChaveDebitoGRCS(fw::TnDMConexao& conexao, fw::TnData dataInicial, fw::TnData dataFinal, int codigoEmpresa,
                                          const std::vector<std::int64_t>& chavesDebito);

}  // namespace payroll
