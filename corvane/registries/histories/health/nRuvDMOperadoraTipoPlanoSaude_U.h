#pragma once
// The plan types an operator of the company prices by age
// (OPERADORATIPOPLANOSAUDE), with the rule by which the operator moves a
// beneficiary to the next bracket; the competences of its price table open
// under each. A detail of the operators (nRuvDMEmpOperadoraPlanoSaude_U).
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

inline constexpr const char* kMsgRegraAlteracaoPlanoFutura =
    "Regra de Implementação futura, favor contate o nosso suporte.";

class TnRuvDMOperadoraTipoPlanoSaude : public TnDMDaEmpresa {
 public:
  void DataModuleCreate() override;
  void ValidarDado() override;
};

class TnRuvDCOperadoraTipoPlanoSaude : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMOperadoraTipoPlanoSaude_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMOperadoraTipoPlanoSaude_U
