#pragma once
// A company's monthly calculation period created for a competence without
// the period screen: what the processes that need a period in a month
// (the closing of a competence without movement) create when the company
// has none.
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

inline constexpr int kTipoPeriodoMensal = 1;

// Creates the company's period of type `tipoCalculo` (1, the monthly
// payroll; another type throws std::invalid_argument) for the month of
// `compet`: the next free code, the payroll and time-sheet dates the whole
// month, and the payment dates the company's last monthly period keeps
// relative to its competence (the month's last day when there is none).
// `codigoEmpresa` and `codigoGrupo` come as the panels keep them: a text
// that is no company throws std::invalid_argument; the group only tells
// which run asked for it. Runs inside the caller's transaction 1 (or one of
// its own). Returns the new period's code.
int CriarPeriodoCalculo(fw::TnDMConexao& conexao, std::string_view codigoEmpresa, fw::TnData compet,
                        std::string_view codigoGrupo, int tipoCalculo);

}  // namespace payroll
