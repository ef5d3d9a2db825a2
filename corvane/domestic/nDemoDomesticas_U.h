#pragma once
// The demo domestic employer's portal password (schema/demo_domesticas.tbl
// seeds its configuration without one): `db init --demo` and `db upgrade
// --demo` store it enciphered with this installation's key (a demo step,
// platform/framework/dictionary/nPassosDemo_U.h), so that the demo database
// never holds it in clear.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr int kEmpresaDomesticaDemonstracao = 26;

// Enciphers the demo password into the demo employer's configuration when
// it has none; what it did, empty when nothing was left to do.
std::string CifrarSenhaDomesticaDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
