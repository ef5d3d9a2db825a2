#pragma once
// The union-contribution calculation record of each contract and competence
// (CALCCONTRSIND), written by the payroll calculation and shown here.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMCalcContrSind : public fw::TnDMClientDataSet {};
class TnRuvDCCalcContrSind : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCalcContrSind_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCalcContrSind_U
