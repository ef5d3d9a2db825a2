#pragma once
// The demonstration database's rows for the eSocial transaction work area,
// made by `db init --demo` after the demo company's transactions and the
// monitor's run: the transmission service's configuration left paused, one
// service instance of the machines running (the banner and the pause and
// continue buttons show both states, by the system option), and a
// transaction processed two months ago, which the default view leaves out.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace ostrel {

// What it did, one line each; empty when nothing was left to do.
std::string GravarAreaTrabalhoeSocialDemonstracao(fw::TnDMConexao& conexao);

}  // namespace ostrel
