#pragma once
// The demo database's vacation advance: `tavirel db init --demo` and `db
// upgrade --demo` type Bruno's advance of 500,00 on 15/07/2025 against his
// open acquisition period of 03/06/2024, without income tax, on the advance
// screen and save it as a clerk would, so that its payroll debt is what a
// user's save leaves.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr int kContratoAdtoDemonstracao = 2;

// Saves the demo advance through the advance screen when it is missing;
// otherwise does nothing. Returns what was done, empty when nothing.
std::string GravarAdtoFeriasDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
