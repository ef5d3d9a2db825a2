#pragma once
// The work list of the automated tax guides: one row per company,
// competence, guide kind and kind of assessment, opened by name to list and
// correct what the guide automation built.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMListaGuiaAutomatizada : public fw::TnDMClientDataSet {};

class TnRuvDCListaGuiaAutomatizada : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMListaGuiaAutomatizada_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMListaGuiaAutomatizada_U
