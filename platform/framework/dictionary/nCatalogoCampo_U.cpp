#include "nCatalogoCampo_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nTraducaoSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

bool ExisteCampoTabela(TnDMConexao& conexao, std::string_view tabela, std::string_view coluna) {
  const TnParametros nomes{{"T", EmMaiusculas(ApararEspacos(tabela))}, {"C", EmMaiusculas(ApararEspacos(coluna))}};
  const char* sql = conexao.PegarTipoCon() == kTipoConFirebird
                        ? "SELECT 1 FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = :T "
                          "AND TRIM(RDB$FIELD_NAME) = :C"
                        : "SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema() "
                          "AND UPPER(CAST(table_name AS VARCHAR(63))) = :T "
                          "AND UPPER(CAST(column_name AS VARCHAR(63))) = :C";
  return !conexao.Abrir(sql, nomes)->IsEmpty();
}

}  // namespace fw
