#pragma once
// The proportional vacation twelfths of a teacher's partial termination
// (RESILICAO.AVOSFERIASPROP), computed after its calculation: four lookups
// (the contract with its type and the union in force on the date, the
// union's agreement in force then, the last acquisition period
// "PeriodoAquis05", the contract type "TipoContrato04"), the absences
// (DiasAfastamento) and the twelfths (CalcularAvosFerias) as
// payroll::AvosFeriasResilicao counts them, the lookups released (the run
// stores them with payroll::GravarAvosFeriasResilicao).
#include "platform/framework/values/nData_U.h"

namespace corvane {

int CalcularAvosFeriasResilicao(int empresa, int contrato, fw::TnData data);

}  // namespace corvane
