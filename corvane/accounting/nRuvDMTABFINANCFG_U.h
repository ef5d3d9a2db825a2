#pragma once
// The accounts of a financial table per accounting location (TABFINANCFG),
// written by the account configuration screen.
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMTABFINANCFG : public TnDMDaEmpresa {};

class TnRuvDCTABFINANCFG : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMTABFINANCFG_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTABFINANCFG_U
