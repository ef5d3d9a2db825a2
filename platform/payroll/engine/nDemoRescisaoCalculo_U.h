#pragma once
// The demo database's calculated termination: `tavirel db init --demo` and
// `db upgrade --demo` calculate the normal terminations of the demo company
// that have no calculated pay item yet (Daniel's, which the termination
// screen saved), so that its items, totals and FGTS show (a demo step,
// platform/framework/dictionary/nPassosDemo_U.h, after the termination's save).
#include <string>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The summary of what was calculated, one termination a line; empty when
// nothing was done. A termination that fails is named with its cause.
std::string CalcularRescisoesDemonstracao(fw::TnDMConexao& conexao);

}  // namespace payroll
