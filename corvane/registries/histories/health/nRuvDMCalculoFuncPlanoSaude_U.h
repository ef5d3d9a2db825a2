#pragma once
// The health-plan amounts a calculation discounted from a contract
// (CALCULOFUNCPLANOSAUDE), per operator and payment date: numbered lines of
// the holder or a dependant, the kind of expense, the worker's and the
// employer's part, and the calculation, vacation receipt or complementary
// calculation they came from. A line of a closed eSocial period is not
// changed nor deleted unless the period is reopened.
#include <string>

#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMCalculoFuncPlanoSaude : public TnDMDaEmpresa {
 public:
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
};

class TnRuvDCCalculoFuncPlanoSaude : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMCalculoFuncPlanoSaude_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCalculoFuncPlanoSaude_U
