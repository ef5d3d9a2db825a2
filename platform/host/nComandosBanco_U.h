#pragma once
// The database commands: `db init` creates the database when it is missing
// and creates or upgrades its schema; `db upgrade` upgrades an existing one
// (both idempotent, and with --demo both end with the loaded layers' demo
// steps); `db check` lists the dictionary entries' problems
// (VerificarEntradas) and what the database lacks. Which database a command
// opens: platform/framework/interface/nBancoComando_U.h.
namespace fw {
class TnTabelaComandos;
}

namespace host {

void AdicionarComandosBanco(fw::TnTabelaComandos& tabela);

}  // namespace host
