#pragma once
// The company's cash-shortfall allowance (QUEBRACAIXAEMPRESA) as dated
// periods: the allowance's type, value and ceilings from a start to an
// optional end. The periods form a chain (nRuvPeriodosQuebraCaixa_U.h).
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMQuebraCaixaEmpresa : public TnDMDaEmpresa {
 public:
  void ValidarDado() override;
};

class TnRuvDCQuebraCaixaEmpresa : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMQuebraCaixaEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMQuebraCaixaEmpresa_U
