#pragma once
// What the admission's driver asks of each table's writer: whether the
// staged contract already exists (the flag each writer hands to the next),
// and the write of its table; and of the factory that runs one writer per
// table, handing the flag on; the union-contribution rules the admission's
// field expressions ask; the builder that attaches the admission's formulas
// to a step module's fields and the factory that writes them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nRuvFieldsAddExpressionAdmissaoEnum_U.h"

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
class TnField;
}  // namespace fw

namespace corvane {

class iPersistirDadosAdmissao {
 public:
  virtual ~iPersistirDadosAdmissao() = default;
  virtual bool CadastroEmEdicao() const = 0;
  virtual iPersistirDadosAdmissao& CadastroEmEdicao(bool emEdicao) = 0;
  virtual iPersistirDadosAdmissao& PersistirDados() = 0;
};

enum class TnPersistirDadosAdmissaoEn : std::uint8_t;

class iPersistirDadosFactory {
 public:
  virtual ~iPersistirDadosFactory() = default;
  virtual bool CadastroEmEdicao() const = 0;
  virtual iPersistirDadosFactory& SetarCDSAdmissao(fw::TnClientDataSet& cdsAdmissao) = 0;
  virtual iPersistirDadosFactory& Persistir(TnPersistirDadosAdmissaoEn tabela) = 0;
};

}  // namespace corvane

namespace corvane {

// The union-contribution rules of the admission form: the setters take what
// the form knows, Aplicar evaluates, the getters read the answers (the
// creation values until Aplicar runs).
class iRegrasDescontaSindical {
 public:
  virtual ~iRegrasDescontaSindical() = default;
  virtual iRegrasDescontaSindical& TipoContr(int tipoContr) = 0;
  virtual iRegrasDescontaSindical& DataAdmissao(fw::TnData data) = 0;
  virtual iRegrasDescontaSindical& DescContribSind(bool desconta) = 0;
  virtual iRegrasDescontaSindical& DescAnoAdmissao(bool desconta) = 0;
  virtual bool DescAnoAdmissaoSugerido() const = 0;
  virtual int MesContribuicaoSugerido() const = 0;
  virtual bool CampoDescAnoAdmissaoAtivo() const = 0;
  virtual bool CampoMesContribSindAtivo() const = 0;
  virtual bool CampoMesContribSindObrigatorio() const = 0;
  virtual iRegrasDescontaSindical& Aplicar() = 0;
};

}  // namespace corvane

namespace corvane {

class iExpressoesAdmissao;

// One field after the other: an add operation makes the field current.
class iFieldsAddExpressionAdmissao {
 public:
  virtual ~iFieldsAddExpressionAdmissao() = default;
  virtual iExpressoesAdmissao& AddStringField(fw::TnField& AField) = 0;
  virtual iExpressoesAdmissao& AddSmallIntField(fw::TnField& AField) = 0;
  virtual iExpressoesAdmissao& AddIntegerField(fw::TnField& AField) = 0;
  virtual iExpressoesAdmissao& AddDateField(fw::TnField& AField) = 0;
  virtual iExpressoesAdmissao& AddSQLTimeStampField(fw::TnField& AField) = 0;
  virtual iExpressoesAdmissao& AddFMTBCDField(fw::TnField& AField) = 0;
};

// The expressions of the current field, each replacing an earlier one.
class iExpressoesAdmissao {
 public:
  virtual ~iExpressoesAdmissao() = default;
  virtual iExpressoesAdmissao& ExpressaoClear(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) = 0;
  virtual iExpressoesAdmissao& ExpressaoEnabled(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) = 0;
  virtual iExpressoesAdmissao& ExpressaoMask(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) = 0;
  virtual iExpressoesAdmissao& ExpressaoRequired(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) = 0;
  virtual iExpressoesAdmissao& ExpressaoValue(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) = 0;
  virtual iExpressoesAdmissao& ExpressaoVisible(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) = 0;
  virtual iExpressoesAdmissao& DefaultExpression(const std::string& ADefaultValue) = 0;
  virtual iFieldsAddExpressionAdmissao& FinalExpressao() = 0;
  virtual iExpressoesAdmissao& ExpressaoParams(const std::vector<std::string>& AParams) = 0;
};

class iFactoryExpressoesAdmissao {
 public:
  virtual ~iFactoryExpressoesAdmissao() = default;
  virtual std::string PegarExpressao(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) const = 0;
};

}  // namespace corvane
