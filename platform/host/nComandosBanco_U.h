#pragma once
// The database commands: `db init` creates the database when it is missing
// and creates or upgrades its schema; `db upgrade` upgrades an existing one
// (both idempotent); `db check` lists what the database lacks.
#include <string>

namespace host {

class TnArgumentos;
class TnTabelaComandos;

// The common option every command that opens a database takes.
inline constexpr const char* kOpcaoBanco = "--database";

void AdicionarComandosBanco(TnTabelaComandos& tabela);

// --database, else TAVIREL_DATABASE, else the Firebird file data/tavirel.fdb
// under the working folder (the folder is created). A Firebird path is made
// absolute; a PostgreSQL URI is kept as given.
std::string BancoDoComando(const TnArgumentos& argumentos);

}  // namespace host
