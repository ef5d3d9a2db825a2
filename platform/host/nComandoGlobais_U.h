#pragma once
// `tavirel globals`: the global parameters the selection publishes (the
// company, period and competences of --company, --period, --compet-from and
// --compet-to), one name=value a line sorted by name, as the modules read
// them.
namespace fw {
class TnTabelaComandos;
}

namespace host {

void AdicionarComandoGlobais(fw::TnTabelaComandos& tabela);

}  // namespace host
