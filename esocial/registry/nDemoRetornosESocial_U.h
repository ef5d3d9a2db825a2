#pragma once
// The demo company's answered remunerations: `db init --demo` records the
// S-1200 of March 2025 of each worker the demo period calculated as a
// processed transaction, and keeps the S-5001 and S-5002 returns of a sample
// batch reply for them through the return processing, so that the return
// modules have rows to show (a demo step, platform/framework/dictionary/
// nPassosDemo_U.h).
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// Records each calculated worker's S-1200 of 03/2025 and processes its
// returns, once (a worker whose S-1200 is recorded is left as it is).
// Returns what it did, one line each; empty when nothing was left to do.
std::string GravarRetornosDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
