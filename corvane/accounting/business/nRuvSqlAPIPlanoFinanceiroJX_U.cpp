/*
 * Builds the SQL text for the control rows, one per pair of company and table. The row has to be
 * inserted before the update can record an outcome, since an update without a match changes
 * nothing.
 */
#include "nRuvSqlAPIPlanoFinanceiroJX_U.h"

namespace corvane {

namespace {
// Begins with a space so that it can be appended directly to a statement.
std::string CondicaoPar(int empresa, int tabela) {
  return " WHERE CODIGOEMPRESA = " + std::to_string(empresa) + " AND CODIGOTABFINANC = " + std::to_string(tabela);
}
}  // namespace

std::string TnRuvSqlAPIPlanoFinanceiroJX::GetSqlInsertStatus(int empresa, int tabela) {
  return "INSERT INTO JXPLANOFINANCEIROAPI (CODIGOEMPRESA, CODIGOTABFINANC, STATUSSISTEMA, DATAHORAINCLUSAO) VALUES (" +
         std::to_string(empresa) + ", " + std::to_string(tabela) + ", 'Aguardando', CURRENT_TIMESTAMP)";
}

std::string TnRuvSqlAPIPlanoFinanceiroJX::GetSqlUpdateStatus(int empresa, int tabela) {
  return "UPDATE JXPLANOFINANCEIROAPI SET STATUSSISTEMA = :STATUSSISTEMA, STATUSAPI = :STATUSAPI, "
         "MENSAGENS = :MENSAGENS, JSONAPI = :JSONAPI, HASHENVIO = :HASHENVIO, "
         "DATAHORAALTERACAO = CURRENT_TIMESTAMP" +
         CondicaoPar(empresa, tabela);
}

// Here the pair is bound by the caller and not written into the text, so the statement is the same
// for each pair.
std::string TnRuvSqlAPIPlanoFinanceiroJX::GetSqlSelectStatus() {
  return "SELECT CODIGOEMPRESA, CODIGOTABFINANC, STATUSSISTEMA, STATUSAPI, MENSAGENS, DATAHORAINCLUSAO, "
         "DATAHORAALTERACAO, JSONAPI, HASHENVIO FROM JXPLANOFINANCEIROAPI "
         "WHERE CODIGOEMPRESA = :pCODIGOEMPRESA AND CODIGOTABFINANC = :pCODIGOTABFINANC";
}

std::string TnRuvSqlAPIPlanoFinanceiroJX::GetSqlDeleteStatus(int empresa, int tabela) {
  return "DELETE FROM JXPLANOFINANCEIROAPI" + CondicaoPar(empresa, tabela);
}

}  // namespace corvane
