#pragma once
// The relation of payroll-loan discounts (TnRuvDPRelacaoDescontosConsignados):
// for a competence, the workers with worker-credit loan instalments and each
// instalment beside the amount the S-5003 return reported for the same
// contract number and institution, the return lines no instalment took and
// the repeated loans (TnRuvORelacaoDescontosConsignados). Two result grids:
// the workers and the instalments. It writes nothing.
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

inline constexpr const char* kGradeRelacaoPrincipal = "cdsPrincipal";
inline constexpr const char* kGradeRelacaoParcelas = "cdsParcelas";

class TnRuvDPRelacaoDescontosConsignados : public report::TnDMPowerParamcxGrid {
 public:
  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void CriarParametros() override;
  void ConfigurarCxGrid() override;
  void Executar() override;
};

}  // namespace corvane

namespace nRuvDPRelacaoDescontosConsignados_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPRelacaoDescontosConsignados_U
