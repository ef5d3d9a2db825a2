#pragma once
// The IRRF detail of a vacation receipt: one amount per indicator of income received in
// arrears, CPF, payment date and eSocial IRRF incidence (RECIBOFERIASIRRF). The
// calculations write the rows; the module and its twin list and maintain them.
#include "nFatosIrrf_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionReciboFeriasIrrf = "Recibo Férias Irrf";

class TnRuvDMReciboFeriasIrrf : public fw::TnDMClientDataSet {};

class TnRuvDCReciboFeriasIrrf : public TnRuvDCIrrf {};

}  // namespace corvane

namespace nRuvDMReciboFeriasIrrf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMReciboFeriasIrrf_U
