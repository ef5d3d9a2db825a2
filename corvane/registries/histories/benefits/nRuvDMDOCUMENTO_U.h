#pragma once
// The admission document types (DOCUMENTO), shared by every company of the
// installation: a description, who hands the document in (worker, company
// or accounting office), whether a notice is generated and whether the
// admission checklist lists it. A new type takes the next free code.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMDOCUMENTO : public fw::TnDMClientDataSet {};

class TnRuvDCDocumento : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMDOCUMENTO_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMDOCUMENTO_U
