/*
 * Builds the catalogue query and the deletions for history and pre-data rows. Table names cannot
 * be bound, so they pass through one quoting method, while the other values stay parameters.
 */
#include "nSqlControlePreDados_U.h"

#include "platform/framework/sql/nTraducaoSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;

std::string TnSqlControlePreDados::PegarSqlTabelasBanco(int tipoCon) {
  if (tipoCon == kTipoConPostgreSQL)
    return "SELECT CAST(T.table_name AS VARCHAR(63)) AS NOME FROM information_schema.tables T "
           "WHERE T.table_schema = current_schema() AND T.table_type = 'BASE TABLE'";
  // Firebird pads catalogue names with spaces, hence the TRIM; a null system flag counts as a user
  // table.
  return "SELECT TRIM(R.RDB$RELATION_NAME) AS NOME FROM RDB$RELATIONS R "
         "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL";
}

// Quoted names are case-sensitive, so " OrdemHistorico " must become "ordemhistorico" on
// PostgreSQL and "ORDEMHISTORICO" on Firebird.
std::string TnSqlControlePreDados::IdentificadorTabela(std::string_view tabela, int tipoCon) {
  const std::string_view nome = ApararEspacos(tabela);
  return "\"" + (tipoCon == kTipoConPostgreSQL ? EmMinusculas(nome) : EmMaiusculas(nome)) + "\"";
}

std::string TnSqlControlePreDados::PegarSqlDeleteOrdemHistorico() {
  return "DELETE FROM ORDEMHISTORICO WHERE SEQHISTORICO = :SEQHISTORICO";
}

std::string TnSqlControlePreDados::PegarSqlDeleteTabelaHistorico(std::string_view tabela, int tipoCon) {
  return "DELETE FROM " + IdentificadorTabela(tabela, tipoCon) + " WHERE SEQHISTORICO = :SEQHISTORICO";
}

std::string TnSqlControlePreDados::PegarSqlDeleteOrdemHistoricoPreDados() {
  return "DELETE FROM ORDEMHISTORICOPREDADOS WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND SEQHISTORICO = :SEQHISTORICO";
}

// The company's own pre-data row does not hold the deletion back. If companies 1 and 2 both name a
// SEQHISTORICO, a run for 1 deletes nothing here.
std::string TnSqlControlePreDados::PegarSqlDeleteTabelaHistoricoPreDados(std::string_view tabela, int tipoCon) {
  return "DELETE FROM " + IdentificadorTabela(tabela, tipoCon) +
         " WHERE SEQHISTORICO = :SEQHISTORICO AND NOT EXISTS (SELECT 1 FROM ORDEMHISTORICOPREDADOS P "
         "WHERE P.SEQHISTORICO = :SEQHISTORICO AND P.CODIGOEMPRESA <> :CODIGOEMPRESA)";
}

}  // namespace ostrel
