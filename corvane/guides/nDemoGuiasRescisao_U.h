#pragma once
// The demo database's FGTS termination guide: `tavirel db init --demo` and
// `db upgrade --demo` make company 1 opt for the automated termination guide
// from 01/01/2025 with the portal's send type 1, and give the demo
// termination (contract 51, 28/02/2025, a dismissal whose cause emits the
// FGTS guide) its S-2299 processed when it has none. The missing-requests
// screen lists it once its FGTS debt on the termination date is there; the
// demo writes no FGTS debt of the termination (the termination screen's
// "Reprocessar Débito FGTS Rescisão" does).
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// Does what is missing; returns what was done, empty when nothing.
std::string GravarGuiaRescisaoDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
