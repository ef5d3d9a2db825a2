#pragma once
// The head of the variable medical expenses: one row per company,
// health-plan operator and competence (FUNCPLANOSAUDEDESPESAMASTER), which
// opens the menu entry; its expenses (nRuvDMFuncPlanoSaudeDespesa_U) are its
// detail.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMFuncPlanoSaudeDespesaMaster : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;Compet_MAIORIGUAL;Compet_MENORIGUAL"; }
  void DataModuleCreate() override;
};

class TnRuvDCFuncPlanoSaudeDespesaMaster : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;Compet_MAIORIGUAL;Compet_MENORIGUAL"; }
};

}  // namespace corvane

namespace nRuvDMFuncPlanoSaudeDespesaMaster_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncPlanoSaudeDespesaMaster_U
