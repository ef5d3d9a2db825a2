#pragma once
// The teacher calculation rows of a simulation (CALCULOPROFSIMUL), per class
// type, with the calculation they belong to. Opened by name, without a menu
// item of its own.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionCalculoProfSimul = "CalculoProfSimul";

class TnRuvDMCalculoProfSimul : public fw::TnDMClientDataSet {};

class TnRuvDCCalculoProfSimul : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCalculoProfSimul_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCalculoProfSimul_U
