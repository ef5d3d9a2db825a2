#pragma once
// The lookup of the establishment exits (TRANSFFUNCSAIDA).
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCTransferenciaSaidaOutraEmpresa : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDCTransferenciaSaidaOutraEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCTransferenciaSaidaOutraEmpresa_U
