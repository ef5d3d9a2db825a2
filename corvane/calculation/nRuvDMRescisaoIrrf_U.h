#pragma once
// The IRRF detail of a termination (COMPLEMENTAR, its sequence, 1 when not given): one amount per indicator of income received in
// arrears, CPF, payment date and eSocial IRRF incidence (RESCISAOIRRF). The
// calculations write the rows; the module and its twin list and maintain them.
#include "nFatosIrrf_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionRescisaoIrrf = "Rescisão Irrf";

class TnRuvDMRescisaoIrrf : public fw::TnDMClientDataSet {};

class TnRuvDCRescisaoIrrf : public TnRuvDCIrrf {};

}  // namespace corvane

namespace nRuvDMRescisaoIrrf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRescisaoIrrf_U
