#pragma once
// Under each variable medical expense, read only, the lines of the plan row
// it belongs to (the view VWFUNCPLANOSAUDEDESPESADET): the holder ("T") and
// each covered dependant ("D") with their fixed amounts. On the web form its
// cards give the contract's expenses plus those amounts for the competence.
#include <string>

#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMFuncPlanoSaudeDespesaDet : public TnDMDaEmpresa {
 public:
  // One line per holder or dependant of the expense.
  std::string ChavePrimaria() const override;
  void AntesConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMFuncPlanoSaudeDespesaDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncPlanoSaudeDespesaDet_U
