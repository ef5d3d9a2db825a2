#pragma once
// Tests only: the demo's terminations of Daniel Rocha (contract 51) taken
// away as the screen deletes them, with the calculated items and the
// apportionment the demo's calculation wrote, so that a termination typed
// afresh has nothing calculated yet.
#include <string>

#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane::teste {

inline void ApagarRescisoesDaniel(fw::TnDMConexao& conexao) {
  for (const char* tabela : {"RESCISAOEVENTO", "RESCISAORATEIO", "RESCISAO"})
    conexao.Executar(std::string("DELETE FROM ") + tabela + " WHERE CODIGOFUNCCONTR = 51");
}

}  // namespace corvane::teste
