#pragma once
// The demo database's calculated periods: `tavirel db init --demo` and
// `db upgrade --demo` end by calculating the demo company's March 2025
// payroll, so that every calculation screen has something to show, and the
// first instalment of its 13th salary of 2026, so that the 13th salary's
// period of December finds it paid (a demo step, platform/framework/
// dictionary/nPassosDemo_U.h, registered while the library is loaded).
#include <string>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The demo company and its period of competence 03/2025 (platform/framework/
// schema/suite_demo.tbl, corvane/calculation/schema/periods.tbl); its periods of
// 11/2026 (monthly, and the 13th salary's first instalment) and of the 13th
// salary of 12/2026.
inline constexpr int kEmpresaDemonstracao = 1;
inline constexpr int kPeriodoDemonstracao = 1;
inline constexpr int kPeriodoDemonstracaoAdiantamento13 = 4;
inline constexpr int kPeriodoDemonstracao13 = 5;

// Orders the pay items and calculates the demo period (and the first
// instalment's) when the demo company has that period and no calculated item
// in it yet; otherwise does nothing.
// Runs outside transaction 1 on the current host context. Returns the run's
// summary (timing and warnings, one a line), empty when nothing was done.
std::string CalcularPeriodoDemonstracao(fw::TnDMConexao& conexao);

// Selects the demo company, its demo period and the competences of 2025 on
// the current host context, as a clerk does before opening a screen.
void SelecionarEmpresaDemonstracao();

}  // namespace payroll
