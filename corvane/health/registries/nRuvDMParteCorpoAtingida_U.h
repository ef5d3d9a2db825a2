#pragma once
// The eSocial list of body parts hit by an accident (PARTECORPOATINGIDA,
// table 13), each with its validity dates.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMParteCorpoAtingida : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
};

class TnRuvDCParteCorpoAtingida : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMParteCorpoAtingida_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMParteCorpoAtingida_U
