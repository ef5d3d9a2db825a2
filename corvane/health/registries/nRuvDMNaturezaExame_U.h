#pragma once
// The examination natures of the PPP (NATUREZAEXAME): a reduced description
// and the one the PPP prints; codes 1 to 999999999, numbered as typed.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMNaturezaExame : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
};

class TnRuvDCNaturezaExame : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMNaturezaExame_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMNaturezaExame_U
