/*
 * Runs the admission's queries and hands out their datasets under two ownership rules. The person
 * list is a fresh dataset given away on each call, while the five queries with parameters share
 * one helper that reuses the dataset held in a member. A caller that keeps a reference to one of
 * those finds its rows replaced after the next call of the same method.
 */
#include "nRuvCursoresAdmissao_U.h"

#include "nRuvSQLCursoresAdmissao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

TnCursoresAdmissao::TnCursoresAdmissao() : sql_(TnSQLCursoresAdmissao::New()) {}

TnCursoresAdmissao::~TnCursoresAdmissao() {
  // The list holds addresses because a unique_ptr cannot be copied. A cursor nobody asked for is
  // still null and is skipped; a new kept cursor must be added here.
  for (auto* cursor : {&cursorCfgEstabRuv_, &cursorCodigoEstab_, &cursorCategMinReg_, &cursorRascunho_,
                       &cursorTipoContrato_})
    if (*cursor) DestruirSQL(*cursor);
}

std::unique_ptr<TnClientDataSet> TnCursoresAdmissao::CarregarCursorFuncPessoa() {
  return ExecutarSQL(sql_->RetornaSQLCursorFuncPessoa());
}

TnClientDataSet& TnCursoresAdmissao::AbrirMantido(std::unique_ptr<TnClientDataSet>& cursor, const std::string& sql,
                                                  const TParamsCursoresAdmissao& p) {
  // The statement text counts only on the first call; later ones pass just the new values to the
  // dataset already open, so its address does not change.
  if (!cursor)
    cursor = ExecutarSQL(sql, TnParametros(p.valores));
  else
    RefreshSQL(*cursor, TnParametros(p.valores));
  return *cursor;
}

TnClientDataSet& TnCursoresAdmissao::CarregarCursorCfgEstabRuv(const TParamsCursoresAdmissao& p) {
  return AbrirMantido(cursorCfgEstabRuv_, sql_->RetornaSQLCursorCfgEstabRuv(), p);
}

TnClientDataSet& TnCursoresAdmissao::CarregarCursorCodigoEstab(const TParamsCursoresAdmissao& p) {
  return AbrirMantido(cursorCodigoEstab_, sql_->RetornaSQLCursorCodigoEstab(), p);
}

TnClientDataSet& TnCursoresAdmissao::CarregarCursorCategMinReg(const TParamsCursoresAdmissao& p) {
  return AbrirMantido(cursorCategMinReg_, sql_->RetornaSQLCursorCategMinReg(), p);
}

TnClientDataSet& TnCursoresAdmissao::CarregarCursorRascunho(const TParamsCursoresAdmissao& p) {
  return AbrirMantido(cursorRascunho_, sql_->RetornaSQLCursorRascunho(), p);
}

TnClientDataSet& TnCursoresAdmissao::CarregarCursorTipoContrato(const TParamsCursoresAdmissao& p) {
  return AbrirMantido(cursorTipoContrato_, sql_->RetornaSQLCursorTipoContrato(), p);
}

}  // namespace corvane
