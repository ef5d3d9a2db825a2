#pragma once
// The lookup of the unions' extended-vacation rules: union, start date and
// whether absences are discounted.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCFeriasAmpliada : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDCFeriasAmpliada_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFeriasAmpliada_U
