#pragma once
// The demo database's simulated collective termination: `tavirel db init
// --demo` and `db upgrade --demo` simulate the termination of the workers of
// the demo's collective notice (Carla, contract 3, and Diego, 4) at the end
// of their worked notice, through the simulation process as a clerk would on
// its pages: a simulation batch (ORIGEM -1) with their rows in the
// simulation tables, and nothing of a termination in the real ones.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// Runs the simulation when the company has no simulation batch yet; returns
// what was done, empty when nothing. A run with errors fails the step with
// its summary.
std::string GravarSimulacaoRescisaoColetivaDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
