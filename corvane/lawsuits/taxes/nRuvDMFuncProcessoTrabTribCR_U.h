#pragma once
// The contribution owed per revenue code of a competence of a lawsuit
// payment's worker (FUNCPROCESSOTRABTRIBCR). The value proposes the code's
// rate (GETALIQUOTARECEITARECLAMATORIA), forced, and the web client may type
// over it. No checks beyond the framework's.
#include "nRegrasTributosProcTrab_U.h"

namespace corvane {

class TnRuvDMFuncProcessoTrabTribCR : public TnDMTributoProcTrab {
 public:
  void DataModuleCreate() override;
};

class TnRuvDCFuncProcessoTrabTribCR : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabTribCR_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncProcessoTrabTribCR_U
