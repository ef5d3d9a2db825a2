#pragma once
// The lookup twin of a company's protective equipment (CADASTROEPI), by
// company and code: what the technical reports' equipment fields look up.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCCadastroEpi : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDCCadastroEpi_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCCadastroEpi_U
