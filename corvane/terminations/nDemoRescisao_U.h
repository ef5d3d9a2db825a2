#pragma once
// The demo database's termination: `tavirel db init --demo` and `db upgrade
// --demo` type Daniel Rocha's dismissal without just cause of 28/02/2025,
// notice indemnified on that day, on the termination screen and save it as a
// clerk would (keeping the suggested payment date), before the demo period
// is calculated.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr int kContratoRescisaoDemonstracao = 51;

// Saves the demo termination through the termination screen when it is
// missing; otherwise does nothing. Returns what was done, empty when nothing.
std::string GravarRescisaoDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
