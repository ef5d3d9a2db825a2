#pragma once
// The demo database's proportional-notice table: `tavirel db init --demo`
// and `db upgrade --demo` type table 1 with its two bands (30 notice days in
// the first year worked, 33 in the second) on the tables' screen, as a clerk
// would. No worker's figure reads it.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr int kTabelaAvisoPrevioPropDemonstracao = 1;

// Saves what is missing of the demo table (the header, then its bands when
// it has none); returns what was done, empty when nothing.
std::string GravarAvisoPrevioPropDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
