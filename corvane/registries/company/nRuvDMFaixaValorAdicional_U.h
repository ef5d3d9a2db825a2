#pragma once
// The value ranges of additional payments: a named range set (of values or
// of months), its validities by competence (nRuvDMFaixaValorAdicionalHist_U)
// and, per validity, the ranges with up to five values each
// (nRuvDMFaixaValorAdicionalItem_U). Seniority add-ons name a set by its code.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgFaixaVinculadaAnuidade = "Faixa de Valor Adicional está vinculado com a Anuidade: ";
inline constexpr const char* kMsgFavorVerificar = "Favor Verificar.";

class TnRuvDMFaixaValorAdicional : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void nClientDataSetBeforeDelete() override;

 private:
  void RecusarSeUsadaPorAnuidade();
};

class TnRuvDCFaixaValorAdicional : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFaixaValorAdicional_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFaixaValorAdicional_U
