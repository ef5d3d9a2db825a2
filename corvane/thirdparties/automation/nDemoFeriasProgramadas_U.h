#pragma once
// The demo company's scheduled-vacation automation setting: `db init --demo`
// keeps setting 1 for company 1 (5 days in advance, the default 5
// reprocessing days, receipts into "recibos-ferias", no portal delivery)
// with the receipt's default parameter text, its range written as a save
// writes it (a demo step, platform/framework/dictionary/nPassosDemo_U.h).
#include <string>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

inline constexpr int kConfigFeriasProgramadasDemo = 1;

// Inserts the setting once (a setting 1 already there is left as it is).
// Returns what it did, one line; empty when nothing was left to do.
std::string GravarFeriasProgramadasDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
