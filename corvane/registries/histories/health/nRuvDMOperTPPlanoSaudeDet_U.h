#pragma once
// The age brackets of a competence of an operator's plan type
// (OPERTPPLANOSAUDEDET): per bracket the holder's and a dependant's amounts,
// the employer's part of each, and the employer's percentages that the
// variable-file imports apply. The bracket rules are the payroll's
// (TnRuvUtilPlanoSaudeFaixaEtaria); a percentage is at most 100.
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

inline constexpr const char* kMsgPercentualAcimaDeCem = "Percentual não pode ser maior que 100.00%";

class TnRuvDMOperTPPlanoSaudeDet : public TnDMDaEmpresa {
 public:
  void ValidarDado() override;

 private:
  void ChecarFaixa();
  void ChecarFaixasDoModulo();
  void ChecarPercentuais();
};

class TnRuvDCOperTPPlanoSaudeDet : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMOperTPPlanoSaudeDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMOperTPPlanoSaudeDet_U
