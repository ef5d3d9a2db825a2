#pragma once
// The bank-note values cash pay is broken into (CEDULA); the value's limits
// are its entry's.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgValorCedulaInvalido = "Valor da Cédula tem que ser maior que zero.";

class TnRuvDMCedula : public fw::TnDMClientDataSet {};
class TnRuvDCCedula : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCedula_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCedula_U
