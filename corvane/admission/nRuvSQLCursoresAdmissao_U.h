#pragma once
// The statements of the admission's staging area: the staged admission read
// as one row (the preliminary record joined with its required- and
// optional-data rows, the preliminary record's columns first), each step's
// row, the lookups the admission's field rules need, and the clean-up of a
// written admission's staged rows, each with its values bound.
//
// Holds no state and runs nothing: it answers texts.
#include <memory>
#include <string>

#include "nRuvInterfacesCursoresAdmissao_U.h"

namespace corvane {

class TnSQLCursoresAdmissao : public iSQLCursoresAdmissao {
 public:
  static std::shared_ptr<iSQLCursoresAdmissao> New();

  std::string RetornaSQLCursorFuncPessoa() const override;
  std::string RetornaSQLCursorCfgEstabRuv() const override;
  std::string RetornaSQLCursorCodigoEstab() const override;
  std::string RetornaSQLCursorCategMinReg() const override;
  std::string RetornaSQLCursorRascunho() const override;
  std::string RetornaSQLCursorTipoContrato() const override;
  std::string RetornaSQLCursorDadosObrigatorios() const override;
  std::string RetornaSQLCursorDadosNaoObrigatorios() const override;
  TnSQLAdmissao SQLExcluiObrigatorioAposPersistir(int codigoEmpresa, int codigoFuncContr) const override;
  TnSQLAdmissao SQLExcluiNaoObrigatorioAposPersistir(int codigoEmpresa, int codigoFuncContr) const override;
  TnSQLAdmissao SQLExcluiDependenteRascunhoKiv(int codigoEmpresa, int codigoFuncContr) const override;
  TnSQLAdmissao SQLExcluiDependenteRascunho(int codigoEmpresa, const std::string& cpf) const override;
  TnSQLAdmissao SQLExcluiDependenteRascunhoDoPreliminar(int codigoEmpresa, const std::string& cpf,
                                                        fw::TnData dataAdm) const override;
  TnSQLAdmissao SQLExcluiDadosXmlAdmissao(int codigoEmpresa, const std::string& cpf,
                                          fw::TnData dataAdm) const override;
  TnSQLAdmissao SQLExcluieSocialPortabilidade(int codigoEmpresa, const std::string& cpf,
                                              fw::TnData dataAdm) const override;
  TnSQLAdmissao SQLUpdateFuncContratoPreCodigoFuncPessoa(int codigoFuncPessoa, int codigoEmpresa,
                                                         const std::string& cpf, const std::string& matriculaESocial,
                                                         int codigoFuncContr) const override;
};

}  // namespace corvane
