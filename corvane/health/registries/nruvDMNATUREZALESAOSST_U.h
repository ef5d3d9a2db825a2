#pragma once
// The eSocial list of injury natures (NATUREZALESAOSST, table 17), each with
// its validity dates.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnruvDMNATUREZALESAOSST : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
};

class TnruvDCNATUREZALESAOSST : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nruvDMNATUREZALESAOSST_U {
void Inicializar();
void Finalizar();
}  // namespace nruvDMNATUREZALESAOSST_U
