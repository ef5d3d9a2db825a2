#pragma once
// The database a command works on: --database, else TAVIREL_DATABASE, else
// the Firebird file data/tavirel.fdb under the working folder.
#include <string>

namespace fw {

class TnArgumentos;
class TnContextoHost;
class TnDMConexao;

// The folder of the default file is created. A Firebird path is made
// absolute; a PostgreSQL URI is kept as given.
std::string BancoDoComando(const TnArgumentos& argumentos);

// Fails naming the database (its password masked) when it does not exist.
void ExigirBanco(const std::string& banco);

// Opens the command's existing database as the context's connection and
// prepares the context as every connected one is (PrepararContextoConectado).
TnDMConexao& AbrirBancoExistente(const TnArgumentos& argumentos, TnContextoHost& contexto);

}  // namespace fw
