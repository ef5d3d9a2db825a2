#pragma once
// The module API's processes (docs/api.md): "process.open" opens a process
// by its action and answers its panel (with a work area's menu, its cards
// and the folder it reads the person's files from); "process.setParam"
// types a panel item and answers the panel as the dependent items left it;
// "process.run" runs it (the message tree, progress and questions go with
// the answer's states) and answers whether it completed, the panel again
// when the run wrote into a memo, and the wizard the run built;
// "process.menuItem" picks an entry of a work area's menu and answers what
// the client opens for it.
#include <string>

namespace fw {
class ITnProcessoExecutavel;
}

namespace host::api {

class TnTabelaApi;

void AdicionarOperacoesProcesso(TnTabelaApi& tabela);

// A panel item typed (a process's or a registry's panel); a value refused
// by its item, or an alias the panel does not hold, is an fw::EnParam
// naming the item.
void DefinirParametroWeb(fw::ITnProcessoExecutavel& processo, const std::string& alias, const std::string& texto);

}  // namespace host::api
