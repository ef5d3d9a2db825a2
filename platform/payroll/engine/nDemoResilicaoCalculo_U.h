#pragma once
// The demo database's calculated partial termination: `tavirel db init
// --demo` and `db upgrade --demo` calculate the teachers' partial
// terminations of the demo that have no calculated pay item yet (Paula's of
// 20/06/2025 at the demo school), as "Calcular Resilição" does, and store
// their proportional vacation twelfths, so that the items and totals show (a
// demo step, platform/framework/dictionary/nPassosDemo_U.h, after the
// termination's calculation).
#include <string>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The summary of what was calculated, one partial termination a line; empty
// when nothing was done. One that fails is named with its cause.
std::string CalcularResilicoesDemonstracao(fw::TnDMConexao& conexao);

}  // namespace payroll
