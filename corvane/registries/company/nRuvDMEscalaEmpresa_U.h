#pragma once
// Work scales per company (ESCALAEMPRESA): the scales that belong to one
// company; the modules that show a scale code offer only these
// (TnEscalaEmpresa).
#include "nRuvAcoesCadastro_U.h"

namespace corvane {

// The scale's lookup is ESCALAEMPRESA's entry in schema/horarios.tbl.
class TnRuvDMEscalaEmpresa : public TnRuvDMCopiaEmpresa {};

class TnRuvDCEscalaEmpresa : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMEscalaEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEscalaEmpresa_U
