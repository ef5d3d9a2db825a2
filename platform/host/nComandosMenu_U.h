#pragma once
// `tavirel menu`: the main menu the registered classes' actions make, as an
// indented tree (levels without their order numbers, items with their action
// name in brackets); `--search TEXT` lists only the items whose caption or
// path holds the text, one full path a line.
namespace fw {
class TnTabelaComandos;
}

namespace host {

void AdicionarComandosMenu(fw::TnTabelaComandos& tabela);

}  // namespace host
