#pragma once
// The admission's formula registry. The factory writes the formula of a
// member for one step module (its FORMSTATE tests name the module's form:
// the class name plus "WizardAreaTrabalho", bare in the cloud mode); the
// builder attaches formulas to the module's fields in one chain:
//
//   auto b = TFieldsAddExpressionAdmissao::New(dm);
//   b->AddStringField(campo).ExpressaoParams({"1"}).ExpressaoValue(faeValueCODIGOEMPRESA).FinalExpressao();
//
// The parameter list (ExpressaoParams, read by the company and contract
// formulas) belongs to one builder and the factories it creates, so two
// users configuring their steps never write into each other's formulas.
#include <memory>
#include <string>
#include <vector>

#include "nRuvInterfacesAdmissao_U.h"

namespace fw {
class TnDMClientDataSet;
class TnFieldDefinicao;
}  // namespace fw

namespace corvane {

using TnParamsExpressoesAdmissao = std::shared_ptr<const std::vector<std::string>>;

class TFactoryExpressoesAdmissao : public iFactoryExpressoesAdmissao {
 public:
  TFactoryExpressoesAdmissao(const fw::TnDMClientDataSet& ADataModule, TnParamsExpressoesAdmissao params);
  static std::shared_ptr<iFactoryExpressoesAdmissao> New(const fw::TnDMClientDataSet& ADataModule,
                                                         TnParamsExpressoesAdmissao params = nullptr);
  // The formula text; the empty text for an ordinal of 23 or more. The
  // company and contract formulas need a parameter list with one element.
  std::string PegarExpressao(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) const override;

 private:
  std::string NomeFormulario() const;
  std::string PrimeiroParametro() const;

  const fw::TnDMClientDataSet* FDataModule;
  TnParamsExpressoesAdmissao FParams;
};

class TFieldsAddExpressionAdmissao : public iFieldsAddExpressionAdmissao, public iExpressoesAdmissao {
 public:
  explicit TFieldsAddExpressionAdmissao(fw::TnDMClientDataSet& ADataModule);
  static std::shared_ptr<TFieldsAddExpressionAdmissao> New(fw::TnDMClientDataSet& ADataModule);

  iExpressoesAdmissao& AddStringField(fw::TnField& AField) override;
  iExpressoesAdmissao& AddSmallIntField(fw::TnField& AField) override;
  iExpressoesAdmissao& AddIntegerField(fw::TnField& AField) override;
  iExpressoesAdmissao& AddDateField(fw::TnField& AField) override;
  iExpressoesAdmissao& AddSQLTimeStampField(fw::TnField& AField) override;
  iExpressoesAdmissao& AddFMTBCDField(fw::TnField& AField) override;

  iExpressoesAdmissao& ExpressaoClear(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) override;
  iExpressoesAdmissao& ExpressaoEnabled(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) override;
  iExpressoesAdmissao& ExpressaoMask(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) override;
  iExpressoesAdmissao& ExpressaoRequired(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) override;
  iExpressoesAdmissao& ExpressaoValue(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) override;
  iExpressoesAdmissao& ExpressaoVisible(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) override;
  // The field's own default expression.
  iExpressoesAdmissao& DefaultExpression(const std::string& ADefaultValue) override;
  iFieldsAddExpressionAdmissao& FinalExpressao() override;
  iExpressoesAdmissao& ExpressaoParams(const std::vector<std::string>& AParams) override;

 private:
  iExpressoesAdmissao& Adicionar(fw::TnField& AField, std::initializer_list<int> tipos, const char* operacao);
  iExpressoesAdmissao& Guardar(int slot, TnFieldsAddExpressionAdmissaoEnum AQualExpressao);
  fw::TnFieldDefinicao& DefinicaoAtual();

  fw::TnDMClientDataSet* FDataModule;
  fw::TnField* FField = nullptr;
  TnParamsExpressoesAdmissao FParams;
};

}  // namespace corvane
