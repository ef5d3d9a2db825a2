#pragma once
// The eSocial list of situations that generate an occupational disease or a
// work accident (CATSITGERADORA, tables 15 and 16), each with its validity
// dates.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMCatSitGeradora : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
};

class TnRuvDCCatSitGeradora : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCatSitGeradora_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCatSitGeradora_U
