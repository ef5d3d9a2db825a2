#pragma once
// How a contract's health-plan information goes to the government for a
// date (FUNCPLANOSAUDE.FORMAENVIO): by eSocial (1) once the company's
// periodic events are in force on that date (its eSocial configuration and
// phase; the plan's holder and dependants then go in the payment event),
// else by EFD-Reinf (2). The field-expression function
//   BUSCARFORMAENVIOPLANOSAUDE(company, contract, date)
// answers it, with no value while the company or the date is missing (the
// field keeps its default). Units whose expressions use it register it at
// start-up and remove it at shut-down.
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

inline constexpr int kFormaEnvioPlanoSaudeESocial = 1;
inline constexpr int kFormaEnvioPlanoSaudeReinf = 2;

int BuscarFormaEnvioPlanoSaude(int codigoEmpresa, int codigoFuncContr, fw::TnData data);

void RegistrarFuncaoFormaEnvioPlanoSaude();
void DesregistrarFuncaoFormaEnvioPlanoSaude();

}  // namespace bookkeeping
