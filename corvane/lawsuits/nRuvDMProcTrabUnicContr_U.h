#pragma once
// The contracts unified into a lawsuit contract by a recognised contract
// unicity (PROCTRABUNICCONTR), the contract form's page "Unificação de
// Vínculo"; the right is the lawsuit header's. A unified contract is named
// by its registration or, without one, by its category and TSVE start.
// The field rules are the PROCTRABUNICCONTR entries of schema/proctrab_campos.tbl.
#include "nDetalhesContratoProcTrab_U.h"

namespace corvane {

class TnRuvDMProcTrabUnicContr : public TnDMDetalheContratoProcTrab {
};

class TnRuvDCProcTrabUnicContr : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMProcTrabUnicContr_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProcTrabUnicContr_U
