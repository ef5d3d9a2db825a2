#pragma once
// "Redefinir Geração eSocial Período de Cálculo": marks the calculation
// periods of a competence range, of the chosen companies, contracts and
// processing group, for their S-1200 and S-1210 to be generated again. The
// work is the context's generation validator's
// (platform/payroll/rules/nValidarGerarEsocialFuncPerCalculo_U.h).
#include <string>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

class TnRedefinirGerarEsocialFuncPerCalculo : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

  void CriarParametros() override;
  void Executar() override;

 private:
  void LerParametros();

  int codigoGrupoProc_ = 0;
  std::string codigoEmpresa_;
  fw::TnData dataInicial_;
  fw::TnData dataFinal_;
  std::string codigoFuncContr_;
};

}  // namespace corvane

namespace nRedefinirGerarEsocialFuncPerCalculo_U {
void Inicializar();
void Finalizar();
}  // namespace nRedefinirGerarEsocialFuncPerCalculo_U
