#pragma once
// The IRRF detail of an intermittent-work receipt: one amount per indicator of income received in
// arrears, CPF, payment date and eSocial IRRF incidence (RECIBOINTERMITENTEIRRF). The
// calculations write the rows; the module and its twin list and maintain them.
#include "nFatosIrrf_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionReciboIntermitenteIrrf = "Recibo Intermitente Irrf";

class TnRuvDMReciboIntermitenteIrrf : public fw::TnDMClientDataSet {};

class TnRuvDCReciboIntermitenteIrrf : public TnRuvDCIrrf {};

}  // namespace corvane

namespace nRuvDMReciboIntermitenteIrrf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMReciboIntermitenteIrrf_U
