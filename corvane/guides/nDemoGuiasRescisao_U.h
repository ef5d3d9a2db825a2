#pragma once
// The demo database's FGTS termination guide: `tavirel db init --demo` and
// `db upgrade --demo` make company 1 opt for the automated termination guide
// from 01/01/2025 with the portal's send type 1. The demo termination
// (contract 51, 28/02/2025, a dismissal whose cause emits the FGTS guide)
// is listed by the missing-requests screen once its S-2299 is processed and
// its FGTS debt on the termination date is written; the demo writes neither
// (the terminations' own demo keeps that termination without them).
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// Does what is missing; returns what was done, empty when nothing.
std::string GravarGuiaRescisaoDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
