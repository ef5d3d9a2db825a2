#pragma once
// Deductions of the taxable income for dependants of an IRRF row of a
// lawsuit payment (FUNCPROCESSOTRABDEDDEPEN), valid under revenue code
// 593656 only; the right is the IRRF module's. The checks, in order: an RRA
// parent is refused on the row's sequence before anything else (outside the
// import mode); the framework's; then, outside the import mode, a parent of
// another code than 593656 is refused on SEQINFOCRIRRF, the dependant's CPF
// must be valid and the value lie between 0,01 and the monthly deduction per
// dependant (189,59); a successful check reminds that the dependant must be
// registered in eSocial. The parent is the row's own IRRF row, read by its
// whole key, payment date included.
#include "nRegrasTributosProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgLimiteDeducaoDependente =
    "O valor informado no campo Valor dedução Base de Cálculo deve ser maior que zero e menor ou igual ao valor "
    "unitário da dedução por dependente definido na legislação.";

class TnRuvDMFuncProcessoTrabDedDepen : public TnDMTributoProcTrab {
 public:
  void ValidarDado() override;
};

class TnRuvDCFuncProcessoTrabDedDepen : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabDedDepen_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncProcessoTrabDedDepen_U
