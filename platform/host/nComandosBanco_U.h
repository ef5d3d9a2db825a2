#pragma once
// The database commands: `db init` creates the database when it is missing
// and creates or upgrades its schema; `db upgrade` upgrades an existing one
// (both idempotent); `db check` lists the dictionary entries' problems
// (VerificarEntradas) and what the database lacks.
#include <string>

namespace fw {
class TnContextoHost;
class TnDMConexao;
}  // namespace fw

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

// Opens the command's existing database as the context's connection and
// installs what every user context has once connected: the eSocial layer
// that records the saved rows' transactions and the companies' signers.
// Fails naming the database when it does not exist.
fw::TnDMConexao& AbrirBancoExistente(const TnArgumentos& argumentos, fw::TnContextoHost& contexto);
// The same for a context whose connection is already set (the web host's).
void PrepararContextoConectado(fw::TnContextoHost& contexto);

}  // namespace host
