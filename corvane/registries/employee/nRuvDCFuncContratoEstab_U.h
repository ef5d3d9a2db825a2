#pragma once
// The contract lookup of the entry screens (fixed and variable entries, the
// entries by pay item and by worker): company and contract, with the
// worker's name, tax number and dismissal date.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCFuncContratoEstab : public fw::TnDMConsulta {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDCFuncContratoEstab_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFuncContratoEstab_U
