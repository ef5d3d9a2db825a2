#pragma once
// The complementary EPI answers of a risk factor of a technical report
// (LAUDOMEDICOSSTEPICOMPL): one row per factor row, six yes/no answers the
// S-2240 asks when EPI is used. The factor module writes the row, all
// "Sim", when the factor first uses EPI and removes it when the use is
// withdrawn and the person agrees: the list offers no insertion.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMLaudoMedicoSSTEPICompl : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMLaudoMedicoSSTEPICompl_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLaudoMedicoSSTEPICompl_U
