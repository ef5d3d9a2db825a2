#pragma once
// The lookup of the rows of the unions' extended-vacation rules.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCFeriasAmpliadaDet : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDCFeriasAmpliadaDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFeriasAmpliadaDet_U
