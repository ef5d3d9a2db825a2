#pragma once
// The variable private-pension entries of a calculation period
// (FUNCPREVPRIVADAVAR): per contract and pay item, a base value and the
// competences it covers, typed for the selected company and period. A row is
// keyed by company, period, contract and pay item.
//
// A refresh another module asks for (AtualizarDM) reads the rows again and
// keeps the screen open; while a row is being typed, or changes wait to be
// saved, the refresh waits too, so nothing typed is lost.
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMFuncPrevPrivadaVar : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;CodigoPerCalculo"; }
};

class TnRuvDCFuncPrevPrivadaVar : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "codigoempresa;codigopercalculo"; }
};

}  // namespace corvane

namespace nRuvDMFuncPrevPrivadaVar_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncPrevPrivadaVar_U
