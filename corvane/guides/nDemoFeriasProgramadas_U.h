#pragma once
// The demo database's scheduled-vacation automation: `tavirel db init --demo`
// and `db upgrade --demo` give company 1 a setting (code 1) when the demo has
// none: the receipts of the vacations starting 10 to 15 days ahead, written
// below the working folder's "ferias-programadas", published nowhere.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// Does what is missing; returns what was done, empty when nothing.
std::string GravarAutomatizacaoFeriasDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
