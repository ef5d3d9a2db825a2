#pragma once
// What the admission's steps, expressions and writers ask of the staging
// area, without knowing who holds it: the statement texts
// (iSQLCursoresAdmissao) and the cursors opened from them
// (iCursoresAdmissao). The clean-up statements come with their values bound,
// never pasted into the text.
#include <memory>
#include <string>

#include "corvane/admission/nRuvOControleAdmissao_U.h"
#include "corvane/registries/employee/nRuvFuncionarioInsSQLContrato_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

using TnSQLAdmissao = nRuvFuncionarioInsSQL::TnSQLComParametros;

class iSQLCursoresAdmissao {
 public:
  virtual ~iSQLCursoresAdmissao() = default;
  virtual std::string RetornaSQLCursorFuncPessoa() const = 0;
  virtual std::string RetornaSQLCursorCfgEstabRuv() const = 0;
  virtual std::string RetornaSQLCursorCodigoEstab() const = 0;
  virtual std::string RetornaSQLCursorCategMinReg() const = 0;
  virtual std::string RetornaSQLCursorRascunho() const = 0;
  virtual std::string RetornaSQLCursorTipoContrato() const = 0;
  virtual std::string RetornaSQLCursorDadosObrigatorios() const = 0;
  virtual std::string RetornaSQLCursorDadosNaoObrigatorios() const = 0;
  // The staged rows of a written admission, deleted.
  virtual TnSQLAdmissao SQLExcluiObrigatorioAposPersistir(int codigoEmpresa, int codigoFuncContr) const = 0;
  virtual TnSQLAdmissao SQLExcluiNaoObrigatorioAposPersistir(int codigoEmpresa, int codigoFuncContr) const = 0;
  virtual TnSQLAdmissao SQLExcluiDependenteRascunhoKiv(int codigoEmpresa, int codigoFuncContr) const = 0;
  // Only once a preliminary record of the CPF is integrated.
  virtual TnSQLAdmissao SQLExcluiDependenteRascunho(int codigoEmpresa, const std::string& cpf) const = 0;
  // The drafts of one staged admission (company, CPF, admission date).
  virtual TnSQLAdmissao SQLExcluiDependenteRascunhoDoPreliminar(int codigoEmpresa, const std::string& cpf,
                                                                fw::TnData dataAdm) const = 0;
  virtual TnSQLAdmissao SQLExcluiDadosXmlAdmissao(int codigoEmpresa, const std::string& cpf,
                                                  fw::TnData dataAdm) const = 0;
  virtual TnSQLAdmissao SQLExcluieSocialPortabilidade(int codigoEmpresa, const std::string& cpf,
                                                      fw::TnData dataAdm) const = 0;
  virtual TnSQLAdmissao SQLUpdateFuncContratoPreCodigoFuncPessoa(int codigoFuncPessoa, int codigoEmpresa,
                                                                 const std::string& cpf,
                                                                 const std::string& matriculaESocial,
                                                                 int codigoFuncContr) const = 0;
};

class iCursoresAdmissao {
 public:
  virtual ~iCursoresAdmissao() = default;
  // A new dataset on every call, the caller's.
  virtual std::unique_ptr<fw::TnClientDataSet> CarregarCursorFuncPessoa() = 0;
  // Kept by the object: opened once, run again with new values after, and
  // freed with the object.
  virtual fw::TnClientDataSet& CarregarCursorCfgEstabRuv(const TParamsCursoresAdmissao& p) = 0;
  virtual fw::TnClientDataSet& CarregarCursorCodigoEstab(const TParamsCursoresAdmissao& p) = 0;
  virtual fw::TnClientDataSet& CarregarCursorCategMinReg(const TParamsCursoresAdmissao& p) = 0;
  virtual fw::TnClientDataSet& CarregarCursorRascunho(const TParamsCursoresAdmissao& p) = 0;
  virtual fw::TnClientDataSet& CarregarCursorTipoContrato(const TParamsCursoresAdmissao& p) = 0;
};

}  // namespace corvane
