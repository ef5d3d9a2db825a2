#pragma once
// The lookup of the company's health-plan operators: its other companies of
// kind 7 (OUTRAEMPEMP with OUTRAEMPRESA's name and registration), which the
// operator fields of the price tables and of the plans offer and accept.
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

// The kind of other company that runs health plans.
inline constexpr int kTipoOutEmpOperadoraPlanoSaude = 7;

class TnRuvDCOutraEmpOperSaude : public TnDMConsultaDaEmpresa {
 public:
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDCOutraEmpOperSaude_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCOutraEmpOperSaude_U
