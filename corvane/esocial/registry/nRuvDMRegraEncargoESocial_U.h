#pragma once
// The rules of employer charges the eSocial contribution calculation reads
// (REGRAENCARGOESOCIAL): to which companies, establishments and workers a tax
// code and variation applies from a competence on, and with which rate. The
// screen also shows the tax's DCTFWeb variation, read from the tax registry.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

// The DCTFWeb variation of a rule's tax code and variation: 0 without a
// tax-detail row, without a value or with either key empty.
int VariacaoImpostoDCTFWeb(const fw::TnValor& codigoImposto, const fw::TnValor& variacaoImposto);

class TnRuvDMRegraEncargoESocial : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);
  void DataModuleCreate() override;
  void nClientDataSetChange(fw::TnField& campo) override;
};

class TnRuvDCRegraEncargoESocial : public fw::TnDMConsulta {
 public:
  void DataModuleCreate() override;
};

}  // namespace corvane

namespace nRuvDMRegraEncargoESocial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRegraEncargoESocial_U
