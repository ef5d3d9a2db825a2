#pragma once
// The financial system's integration (INTEGRACAOFINANCEIRATAVIREL): persons,
// pay-item groupings, pay items, financial accounts and accounting
// locations, each code with its name there.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMIntegracaoFinanceiraTavirel : public fw::TnDMClientDataSet {};
class TnRuvDCIntegracaoFinanceiraTavirel : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMIntegracaoFinanceiraTavirel_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMIntegracaoFinanceiraTavirel_U
