#pragma once
// The benefit scales (BENEFICIOESCALA): a named scale whose lines
// (BENEFICIOESCALADET, the detail) say which configured benefits a contract
// bound to it receives, and how many. Contracts are bound to a scale by
// date in the benefit history.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMBeneficioEscala : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
};

class TnRuvDCBeneficioEscala : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMBeneficioEscala_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMBeneficioEscala_U
