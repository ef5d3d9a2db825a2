#pragma once
// The calculation history of intermittent convocations
// (FUNCCONTRINTERMHSCALC): per contract, convocation and competence, the
// receipt calculated (type and sequence), its state (1 Aberto, 2 Calculado,
// 3 Fechado) and the calculation period. The intermittent receipt writes the
// rows; here they are only shown, also under a convocation.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncContrIntermHSCalc = "TnRuvDMFuncContrIntermHSCalc";

// Its labels and value list are the FUNCCONTRINTERMHSCALC entries of
// schema/intermitente.tbl.
class TnRuvDMFuncContrIntermHSCalc : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void AntesConfigurar() override;
};

class TnRuvDCFuncContrIntermHSCalc : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncContrIntermHSCalc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncContrIntermHSCalc_U
