#pragma once
// The health-plan operators of a company (EMPOPERADORAPLANOSAUDE), head of
// their price tables: each operator's plan types
// (nRuvDMOperadoraTipoPlanoSaude_U) open under it, each plan type's
// competences (nRuvDMOperTPPlanoSaudeHist_U) under that, and each
// competence's age brackets (nRuvDMOperTPPlanoSaudeDet_U) under the
// competences. The three lower levels borrow this registry's right.
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMEmpOperadoraPlanoSaude : public TnDMDaEmpresa {
 public:
  void DataModuleCreate() override;
};

class TnRuvDCEmpOperadoraPlanoSaude : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMEmpOperadoraPlanoSaude_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEmpOperadoraPlanoSaude_U
