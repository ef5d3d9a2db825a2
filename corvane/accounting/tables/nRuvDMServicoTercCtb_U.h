#pragma once
// The accounting table of a service of third parties per group
// (SERVICOTERCTBLCTB), the service registry's "Contas Contábeis" detail.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMServicoTercCtb : public fw::TnDMClientDataSet {};

class TnRuvDCServicoTercCtb : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMServicoTercCtb_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMServicoTercCtb_U
