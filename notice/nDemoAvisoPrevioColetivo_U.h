#pragma once
// The demo database's collective notice: `tavirel db init --demo` and `db
// upgrade --demo` give Carla (contract 3) and Diego (contract 4) a worked
// notice on 01/12/2026 through the collective notice process, as a clerk
// would on its pages: two notices and batch 1 of origin 0 and state 0, not
// turned into terminations.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr const char* kContratosAvisoColetivoDemonstracao = "3;4";

// Runs the process when the company has no notice batch yet; returns what
// was done, empty when nothing. A run with errors fails the step with its
// summary.
std::string GravarAvisoPrevioColetivoDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
