#pragma once
// The send control of the exchange with the business system
// (JXPLANOFINANCEIROAPI), one row per company and financial table (0: no
// single table), written by the exchange's service (accounting/business).
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMJXPLANOFINANCEIROAPI : public TnDMDaEmpresa {};

class TnRuvDCJXPLANOFINANCEIROAPI : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMJXPLANOFINANCEIROAPI_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMJXPLANOFINANCEIROAPI_U
