#pragma once
// A module's own action from the command line, on the one row named:
//   action CLASS ACTION [KEY=VALUE ...]
// ACTION is one of the registry's tool buttons ("actUpSeqProcessDet", the
// "act" optional); the KEY=VALUE pairs must match exactly one row, except
// those naming one of the form's free inputs, typed into it once the row is
// found (the contract a test runs for). A module
// that shows no row (a screen that starts its own) runs the action without
// pairs; one with rows needs them. Exit
// codes: 0 done; 1 the action is disabled for that row, no row or several
// rows match, a question was declined or a rule refused; 2 an unknown class
// or action, a name that is not a field; 3 a question left without answer.
namespace fw {
class TnTabelaComandos;
}

namespace host {

void AdicionarComandoAcao(fw::TnTabelaComandos& tabela);

}  // namespace host
