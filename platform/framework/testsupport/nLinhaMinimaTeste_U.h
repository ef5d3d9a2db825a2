#pragma once
// For tests: a row of a declared table with only the columns a test cares
// about; every other NOT NULL column without a default gets a neutral value
// (0, "0", 01/01/2000), so that a test names only what the code reads. A
// table of another library, which this program's dictionary does not
// declare, takes its NOT NULL columns from the database.
#include <map>
#include <string>
#include <string_view>

#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnDMConexao;
}

namespace fw::teste {

void InserirLinhaMinima(TnDMConexao& conexao, std::string_view tabela,
                        const std::map<std::string, TnValor>& valores);

}  // namespace fw::teste
