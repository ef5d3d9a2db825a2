#pragma once
// What the workplace tests share: the demo company's branch, establishment
// 2 ("Filial"), copied from its head office with a CNPJ of its own.
#include "platform/framework/sql/nDMConexao_U.h"

namespace fw::teste {

inline void IncluirFilialDemo(TnDMConexao& conexao) {
  conexao.Executar(
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, TIPOINSCR, INSCRFEDERAL, "
      "SIGLAESTADO, DATAINICIOATIV) SELECT CODIGOEMPRESA, 2, 'Filial', 'Filial Ltda.', TIPOINSCR, "
      "'12.345.678/0002-76', SIGLAESTADO, DATAINICIOATIV FROM ESTAB WHERE CODIGOESTAB = 1");
}

}  // namespace fw::teste
