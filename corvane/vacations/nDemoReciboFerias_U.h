#pragma once
// The demo database's vacation receipt: `tavirel db init --demo` and `db
// upgrade --demo` type Ana's receipt of 30 days from 01/07/2025 on the
// receipt screen and save it as a clerk would, so that her acquisition
// period, her vacation leave with its eSocial values and the S-2230
// transaction are what a user's save leaves; then the screen calculates it
// (a demo step after the demo payroll's).
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr int kContratoReciboDemonstracao = 1;
inline const fw::TnData kInicioReciboDemonstracao = fw::TnData::DeAnoMesDia(2025, 7, 1);

// Saves the demo receipt through the receipt screen when it is missing and
// calculates it when it has no calculated item yet; otherwise does nothing.
// A question the save would ask fails the step (the demo's receipt raises
// none). Returns what was done, empty when nothing.
std::string GravarReciboDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
