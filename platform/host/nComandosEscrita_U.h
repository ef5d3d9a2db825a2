#pragma once
// The module commands that write, each through the module as its form
// would (field events, checks, questions, the save): `insert CLASS
// NAME=VALUE ...` includes a row and prints its key, `update CLASS
// KEY=VALUE ... --set NAME=VALUE ...` changes the row of the whole key,
// `delete CLASS KEY=VALUE ...` asks the module's question and deletes it.
// insert and update print the status labels the save left.
namespace fw {
class TnTabelaComandos;
}

namespace host {

void AdicionarComandosEscrita(fw::TnTabelaComandos& tabela);

}  // namespace host
