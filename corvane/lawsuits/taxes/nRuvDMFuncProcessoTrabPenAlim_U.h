#pragma once
// The beneficiaries of judicial alimony under an IRRF row of a lawsuit
// payment (FUNCPROCESSOTRABPENALIM); the right is the IRRF module's. The
// checks, after the framework's: the dependant's CPF valid, the value above
// 0, under an RRA parent (188951) only rent type 18, and from layout version
// 12 rent type 18 only under an RRA parent; a successful check reminds that
// the dependant must be registered in eSocial. The parent is the row's own
// IRRF row, read by its whole key.
#include "nRegrasTributosProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgValorPensao =
    "O valor informado no campo Valor Dedução do Rendimento Tributável deve ser maior que zero.";
inline constexpr const char* kMsgSoCodigoRRA = "Cadastro válido apenas para Código 18 - RRA.";
inline constexpr const char* kMsgCodigoRRASoReceitaRRA =
    "Código 18-RRA válido apenas para Código da Receita 188951-IRRF-RRA";
inline constexpr const char* kMsgCPFBeneficiarioCadastrado =
    "O CPF do dependente deve estar cadastrado no eSocial(S-2200/S-2205/S-2300 ou no grupo infoDep)";

class TnRuvDMFuncProcessoTrabPenAlim : public TnDMTributoProcTrab {
 public:
  void ValidarDado() override;

 private:
  void ChecarRRA();
};

// The twin reports itself as an editing class (kind 1) and has no menu item.
class TnRuvDCFuncProcessoTrabPenAlim : public fw::TnDMConsulta {
 public:
  int PegarTipoObjeto() const override { return fw::kTipoClasseCadastro; }
};

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabPenAlim_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncProcessoTrabPenAlim_U
