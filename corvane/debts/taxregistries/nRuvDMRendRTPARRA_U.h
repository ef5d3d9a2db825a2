#pragma once
// The amounts an alimony beneficiary of an accumulated-income entry got per
// month, a grid under the beneficiary.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMRendRTPARRA : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMRendRTPARRA_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRendRTPARRA_U
