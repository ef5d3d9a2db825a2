#pragma once
// The demo database's calculated vacation receipt: `tavirel db init --demo`
// and `db upgrade --demo` calculate Ana's receipt of 30 days from 01/07/2025
// (vacations/schema/demo_recibos.tbl), so that the receipt's screens show
// its pay items (a demo step after the demo payroll's).
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}

namespace fw::folha {

inline constexpr int kContratoReciboDemonstracao = 1;
inline const TnData kInicioReciboDemonstracao = TnData::DeAnoMesDia(2025, 7, 1);

// Calculates the demo receipt when it exists and has no calculated item yet;
// otherwise does nothing. Returns the run's summary, empty when nothing was done.
std::string CalcularReciboDemonstracao(TnDMConexao& conexao);

}  // namespace fw::folha
