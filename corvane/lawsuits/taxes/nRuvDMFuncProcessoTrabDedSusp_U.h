#pragma once
// The deductions with suspended demand of a suspension process's values
// (FUNCPROCESSOTRABDEDSUSP), level 3 of the suspension chain; its detail is
// their dependants and alimony beneficiaries (TnRuvDMFuncProcessoTrabBenefPen).
// The right is the IRRF module's and it has no menu item. The checks,
// outside the import mode: the process and its values set, the row's own
// IRRF row of code 593656 (on the row's sequence), the framework's, and
// the value above 0 when given.
#include "nRegrasTributosProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgValoresNaoCadastrados =
    "Os valores relacionados a não retenção de tributos ou a depósitos judiciais não foram cadastrados.";
inline constexpr const char* kMsgDeducaoSuspensa =
    "O valor informado no campo \"Valor Dedução do Rendimento Tributável\" deve ser maior que zero.";

class TnRuvDMFuncProcessoTrabDedSusp : public TnDMTributoProcTrab {
 public:
  void DataModuleCreate() override;
  void ValidarDado() override;
};

class TnRuvDCFuncProcessoTrabDedSusp : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabDedSusp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncProcessoTrabDedSusp_U
