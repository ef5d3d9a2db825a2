#pragma once
// The IRRF detail of the monthly or other calculation of a period: one amount per indicator of income received in
// arrears, CPF, payment date and eSocial IRRF incidence (CALCULOIRRF). The
// calculations write the rows; the module and its twin list and maintain them.
#include "nFatosIrrf_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionCalculoIrrf = "Calculo Irrf";

class TnRuvDMCalculoIrrf : public fw::TnDMClientDataSet {};

class TnRuvDCCalculoIrrf : public TnRuvDCIrrf {};

}  // namespace corvane

namespace nRuvDMCalculoIrrf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCalculoIrrf_U
