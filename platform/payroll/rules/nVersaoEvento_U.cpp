#include "nVersaoEvento_U.h"

#include "nSingletonCursorEvento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

void GravarVersaoEvento(TnDMConexao& conexao) {
  conexao.StartTransaction(1);
  try {
    if (conexao.Executar("UPDATE OPCAOSISTEMA SET VERSAOEVENTO = COALESCE(VERSAOEVENTO, 0) + 1") == 0)
      conexao.Executar("INSERT INTO OPCAOSISTEMA (CODIGOOPCAOSISTEMA, VERSAOEVENTO) VALUES (1, 1)");
    conexao.Commit(1);
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
  TnSingletonCursorEvento::Liberar();
}

void GravarVersaoEvento() { GravarVersaoEvento(TnContextoHost::Atual().Conexao()); }

std::int64_t LerVersaoEvento(TnDMConexao& conexao) {
  auto ds = conexao.Abrir("SELECT MAX(O.VERSAOEVENTO) AS VERSAO FROM OPCAOSISTEMA O");
  const TnField& versao = ds->FieldByName("VERSAO");
  return ds->IsEmpty() || versao.EhNulo() ? 0 : versao.ComoInt64();
}

}  // namespace payroll
