#pragma once
// The rules of employer charges the eSocial contribution calculation reads
// (REGRAENCARGOESOCIAL): to which companies, establishments and workers a tax
// code and variation applies from a competence on, and with which rate. The
// screen also shows the tax's DCTFWeb variation, read from the tax registry.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

using namespace fw;

// The DCTFWeb variation of a rule's tax code and variation: 0 without a
// tax-detail row, without a value or with either key empty.
int VariacaoImpostoDCTFWeb(const TnValor& codigoImposto, const TnValor& variacaoImposto);

class TnRuvDMRegraEncargoESocial : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);
  void DataModuleCreate() override;
  void nClientDataSetChange(TnField& campo) override;
};

class TnRuvDCRegraEncargoESocial : public TnDMConsulta {
 public:
  void DataModuleCreate() override;
};

}  // namespace corvane

namespace nRuvDMRegraEncargoESocial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRegraEncargoESocial_U
