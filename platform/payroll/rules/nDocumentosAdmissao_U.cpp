#include "nDocumentosAdmissao_U.h"

#include "platform/framework/dictionary/nDicionario_U.h"

namespace payroll {

using namespace fw;

std::int64_t IncluirDocumentos(TnDMConexao& conexao, int empresa, int contrato, TnData dataInicial) {
  const auto dicionario = TnDicionario::Instancia();
  for (const char* tabela : {"DOCUMENTO", "FUNCDOCUMENTO", "FUNCDOCITEM"})
    if (!dicionario->Tabela(tabela)) return 0;
  const TnParametros p{{"E", empresa}, {"C", contrato}, {"D", dataInicial}};
  conexao.Executar(
      "INSERT INTO FUNCDOCUMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL) SELECT CAST(:E AS SMALLINT), CAST(:C AS INTEGER), CAST(:D AS DATE) FROM EMPRESA "
      "WHERE CODIGOEMPRESA = :E AND NOT EXISTS (SELECT 1 FROM FUNCDOCUMENTO F WHERE F.CODIGOEMPRESA = :E "
      "AND F.CODIGOFUNCCONTR = :C AND F.DATAINICIAL = :D)",
      p);
  return conexao.Executar(
      "INSERT INTO FUNCDOCITEM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGODOC, ENTREGOU) "
      "SELECT CAST(:E AS SMALLINT), CAST(:C AS INTEGER), CAST(:D AS DATE), D.CODIGODOC, '0' FROM DOCUMENTO D WHERE D.ADMISSAO = '1' AND NOT EXISTS "
      "(SELECT 1 FROM FUNCDOCITEM I WHERE I.CODIGOEMPRESA = :E AND I.CODIGOFUNCCONTR = :C "
      "AND I.DATAINICIAL = :D AND I.CODIGODOC = D.CODIGODOC)",
      p);
}

}  // namespace payroll
