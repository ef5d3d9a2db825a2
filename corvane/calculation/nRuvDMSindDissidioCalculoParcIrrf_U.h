#pragma once
// The IRRF detail of an instalment of a collective-agreement raise: one amount per indicator of income received in
// arrears, CPF, payment date and eSocial IRRF incidence (SINDDISSIDIOCALCULOPARCIRRF). The
// calculations write the rows; the module and its twin list and maintain them.
#include "nFatosIrrf_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionSindDissidioCalculoParcIrrf = "Sind. Dissidio Calculo Parc. Irrf";

class TnRuvDMSindDissidioCalculoParcIrrf : public fw::TnDMClientDataSet {};

class TnRuvDCSindDissidioCalculoParcIrrf : public TnRuvDCIrrf {};

}  // namespace corvane

namespace nRuvDMSindDissidioCalculoParcIrrf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSindDissidioCalculoParcIrrf_U
