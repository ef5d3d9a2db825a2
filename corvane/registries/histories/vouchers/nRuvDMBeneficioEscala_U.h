#pragma once
// The benefit scales (BENEFICIOESCALA): a named scale whose lines
// (BENEFICIOESCALADET, the detail) say which configured benefits a contract
// bound to it receives, and how many. Contracts are bound to a scale by
// date in the benefit history.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

using namespace fw;

class TnRuvDMBeneficioEscala : public TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void ConfigurarAutoValor(TnField* campo) override;
};

class TnRuvDCBeneficioEscala : public TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMBeneficioEscala_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMBeneficioEscala_U
