#pragma once
// The demonstration database's monitor state, made by `db init --demo`: the
// demo company is marked as having made its eSocial initial load once its
// S-1000 is processed in the demo lots (GEROUINICIAIS), so that turning the
// monitor on lets the steps reach it; and one automatic run of the monitor
// is made while the system option is off, so that the monitor's row holds
// the refusal (status 4 and its message) for the log viewer.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace ostrel {

// What it did, one line each; empty when nothing was left to do.
std::string GravarMonitorDemonstracao(fw::TnDMConexao& conexao);

}  // namespace ostrel
