#pragma once
// The lawyers whose fees were paid in a lawsuit, under an IRRF row of a
// lawsuit payment (FUNCPROCESSOTRABIDEADV); the right is the IRRF module's.
// Outside the web client the lawyer's fields are enabled only while the
// IRRF row declares lawyer expenses (VALIDARVALORDESPESASADVOGADO over the
// row's whole IRRF key). The checks, after the framework's: the kind of
// inscription filled, the number a valid CPF (kind 2) or CNPJ (any other
// kind), and the parent's lawyer expenses above 0.
#include "nRegrasTributosProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgTipoInscricaoAdvogado = "O Campo Tipo de Inscrição deve estar Preenchido";
inline constexpr const char* kMsgDespesasAdvogado = "Cadastro válido apenas para valor despesas advogado maior que 0.";

class TnruvDMFuncProcessoTrabIdeAdv : public TnDMTributoProcTrab {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
};

class TnruvDCFuncProcessoTrabIdeAdv : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nruvDMFuncProcessoTrabIdeAdv_U {
void Inicializar();
void Finalizar();
}  // namespace nruvDMFuncProcessoTrabIdeAdv_U
