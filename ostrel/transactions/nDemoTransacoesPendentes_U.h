#pragma once
// The demonstration company's transactions for the actions on ticked rows,
// made by `db init --demo` beside its processed lots: a scheduled (0)
// alteration of its S-1000 and a rejected (3) S-1005 of its establishment 1
// with the occurrence the government answered; for the status lists, an
// on-demand (1) S-1005 due a month later and one pending registrations (6).
#include <string>

namespace fw {
class TnDMConexao;
}

namespace ostrel {

// What it recorded, one line per transaction; empty when the company has them.
std::string GravarTransacoesPendentesDemonstracao(fw::TnDMConexao& conexao);

}  // namespace ostrel
