#pragma once
// The occupation codes of the Brazilian occupation classification (CBO)
// that job titles and functions name, and whether each counts in the base of
// the apprentice quota.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// Its captions and value list are CBO's in schema/cargos.tbl.
class TnRuvDMCBO : public fw::TnDMClientDataSet {};

class TnRuvDCCBO : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCBO_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCBO_U
