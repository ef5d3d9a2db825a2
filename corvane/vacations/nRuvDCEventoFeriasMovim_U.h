#pragma once
// The pay items the vacation movements (FERIASMOVIM) pick from: the pay
// items below 5000 with their description, structure code and kind. One
// lookup for the desktop and the command line, one for the cloud client,
// each under the name the movements' CODIGOEVENTO link gives it.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// The classes as the link names them (their modules are nRuvDCEventoFeriasMovim
// and nRuvDCOFEventoFeriasMovim).
inline constexpr const char* kLookupEventoFeriasMovim = "TnRuvDCEventoFeriasMovim";
inline constexpr const char* kLookupCloudEventoFeriasMovim = "TnRuvDCOFEventoFeriasMovim";

class TnRuvDCEventoFeriasMovim : public fw::TnDMConsulta {};

class TnRuvDCOFEventoFeriasMovim : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDCEventoFeriasMovim_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCEventoFeriasMovim_U
