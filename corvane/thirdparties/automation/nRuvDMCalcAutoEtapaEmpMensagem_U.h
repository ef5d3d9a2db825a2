#pragma once
// The messages of the steps of the automated payroll runs
// (CALCAUTOETAPAEMPMENSAGEM), in their sequence: opened from a step of
// TnRuvDMCalcAutoEtapaEmp as its detail, it lists only that step's. Read
// only: the runs' step control writes them.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionMensagensEtapa = "Mensagens das Etapas do Cálculo Auto Folha";

class TnRuvDMCalcAutoEtapaEmpMensagem : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMCalcAutoEtapaEmpMensagem_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCalcAutoEtapaEmpMensagem_U
