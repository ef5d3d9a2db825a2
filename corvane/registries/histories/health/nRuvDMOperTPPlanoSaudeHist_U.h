#pragma once
// The competences from which an operator's plan type changes prices
// (OPERTPPLANOSAUDEHIST); each competence's age brackets
// (nRuvDMOperTPPlanoSaudeDet_U) open under it: as a page of its own in cloud
// mode, otherwise in a grid under the competences that follows the current
// one. A detail of the operators' plan types.
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMOperTPPlanoSaudeHist : public TnDMDaEmpresa {
 public:
  void DataModuleCreate() override;
};

class TnRuvDCOperTPPlanoSaudeHist : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMOperTPPlanoSaudeHist_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMOperTPPlanoSaudeHist_U
