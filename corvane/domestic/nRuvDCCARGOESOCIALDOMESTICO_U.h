#pragma once
// The job titles of domestic workers (CARGOESOCIALDOMESTICO), read only:
// the company's job titles look their CODIGOCARGODOMESTICO up here. There is
// no editing module.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCCARGOESOCIALDOMESTICO : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDCCARGOESOCIALDOMESTICO_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCCARGOESOCIALDOMESTICO_U
