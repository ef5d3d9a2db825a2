#pragma once
// The validities of a range set by competence, each with the competence
// from which its values take effect (complementary payrolls after a
// collective agreement); the ranges of a validity open under it.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgDataEfeitoMaiorInicial = "A Data de Efeito não pode ser maior que a Data Inicial!";

// The competence of effect (DATAEFEITO) may equal the row's start
// (DATAINICIAL), never follow it; either empty passes. Every validity with a
// competence of effect checks it so.
void ChecarDataEfeitoAteInicial(const fw::TnClientDataSet& ds);

class TnRuvDMFaixaValorAdicionalHist : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void ValidarDado() override;
};

class TnRuvDCFaixaValorAdicionalHist : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFaixaValorAdicionalHist_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFaixaValorAdicionalHist_U
