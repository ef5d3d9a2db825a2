#pragma once
// The cursors of the admission's staging area, opened on the current user's
// connection from the statements of TnSQLCursoresAdmissao: the person list
// (a new dataset per call, the caller's) and five kept cursors (the
// establishment's configuration and state, the regional minimum wage, the
// staged admission and the contract type), each opened on first use, run
// again with new values after, and freed with the object.
#include <memory>

#include "nRuvInterfacesCursoresAdmissao_U.h"

namespace corvane {

class TnCursoresAdmissao : public iCursoresAdmissao {
 public:
  TnCursoresAdmissao();
  ~TnCursoresAdmissao() override;
  TnCursoresAdmissao(const TnCursoresAdmissao&) = delete;
  TnCursoresAdmissao& operator=(const TnCursoresAdmissao&) = delete;

  std::unique_ptr<fw::TnClientDataSet> CarregarCursorFuncPessoa() override;
  fw::TnClientDataSet& CarregarCursorCfgEstabRuv(const TParamsCursoresAdmissao& p) override;
  fw::TnClientDataSet& CarregarCursorCodigoEstab(const TParamsCursoresAdmissao& p) override;
  fw::TnClientDataSet& CarregarCursorCategMinReg(const TParamsCursoresAdmissao& p) override;
  fw::TnClientDataSet& CarregarCursorRascunho(const TParamsCursoresAdmissao& p) override;
  fw::TnClientDataSet& CarregarCursorTipoContrato(const TParamsCursoresAdmissao& p) override;

 private:
  fw::TnClientDataSet& AbrirMantido(std::unique_ptr<fw::TnClientDataSet>& cursor, const std::string& sql,
                                    const TParamsCursoresAdmissao& p);

  std::shared_ptr<iSQLCursoresAdmissao> sql_;
  std::unique_ptr<fw::TnClientDataSet> cursorCfgEstabRuv_;
  std::unique_ptr<fw::TnClientDataSet> cursorCodigoEstab_;
  std::unique_ptr<fw::TnClientDataSet> cursorCategMinReg_;
  std::unique_ptr<fw::TnClientDataSet> cursorRascunho_;
  std::unique_ptr<fw::TnClientDataSet> cursorTipoContrato_;
};

}  // namespace corvane
