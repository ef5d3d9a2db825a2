#pragma once
// Whether a column exists in the database itself (not in the dictionary): an
// installation may lack a column the dictionary declares.
#include <string_view>

namespace fw {

class TnDMConexao;

// Asks the catalogue of the connection's engine (Firebird RDB$RELATION_FIELDS,
// PostgreSQL information_schema of the current schema); names without regard
// to case or surrounding blanks.
bool ExisteCampoTabela(TnDMConexao& conexao, std::string_view tabela, std::string_view coluna);

}  // namespace fw
