#pragma once
// The dependants and alimony beneficiaries of a deduction with suspended
// demand (FUNCPROCESSOTRABBENEFPEN), level 4 of the suspension chain. The
// right is the IRRF module's and it has no menu item. The checks, outside
// the import mode: the process, its values and the deduction set, the
// row's own IRRF row of code 593656 (on the row's sequence), the
// framework's, the CPF valid and the value above 0; then a reminder that
// the dependant is registered in eSocial.
#include "nRegrasTributosProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgDeducoesSuspensasNaoCadastradas =
    "O detalhamento das deduções com exigibilidade suspensa não foram cadastrados.";
inline constexpr const char* kMsgValorBeneficiario =
    "O valor informado no campo Valor Dedução do Rendimento Tributável deve ser maior que zero.";
inline constexpr const char* kMsgBeneficiarioCadastrado =
    "O CPF do dependente cadastrado no eSocial (S-2200/S-2205/S-2300 ou no grupo infoDep)";

class TnRuvDMFuncProcessoTrabBenefPen : public TnDMTributoProcTrab {
 public:
  void DataModuleCreate() override;
  void ValidarDado() override;
};

class TnRuvDCFuncProcessoTrabBenefPen : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabBenefPen_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncProcessoTrabBenefPen_U
