#include "nTabelaClienteTeste_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace fw::teste {

void TnTesteTabelaCliente::SetUp() {
  TnTesteBanco::SetUp();
  if (IsSkipped()) return;
  Conexao().Executar(
      "CREATE TABLE CLIENTE (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), SALDO NUMERIC(18,2), "
      "TAXA NUMERIC(9,3), ATIVO CHAR(1), NASCIMENTO DATE, ALTERADO TIMESTAMP, PEQUENO SMALLINT, GRANDE BIGINT, "
      "OBS " + std::string(TipoCon() == kPostgreSQL ? "TEXT" : "BLOB SUB_TYPE TEXT") + ", FOTO " +
      (TipoCon() == kPostgreSQL ? "BYTEA" : "BLOB SUB_TYPE BINARY") + ", FATOR DOUBLE PRECISION)");
}

std::int64_t TnTesteTabelaCliente::Inserir(int codigo, const std::string& nome) {
  return Conexao().Executar("INSERT INTO CLIENTE (CODIGO, NOME) VALUES (:CODIGO, :NOME)",
                            {{"CODIGO", codigo}, {"NOME", nome}});
}

TnValor TnTesteTabelaCliente::Coluna(const std::string& coluna, int codigo) {
  auto ds = Conexao().Abrir("SELECT " + coluna + " FROM CLIENTE WHERE CODIGO = :C", {{"C", codigo}});
  EXPECT_EQ(ds->RecordCount(), 1);
  return ds->IsEmpty() ? TnValor() : ds->Valor(0, 0);
}

void TnTesteTabelaCliente::Gravar(const std::string& coluna, const TnValor& valor) {
  ASSERT_EQ(Conexao().Executar("UPDATE CLIENTE SET " + coluna + " = :V WHERE CODIGO = 1", {{"V", valor}}), 1);
}

}  // namespace fw::teste
