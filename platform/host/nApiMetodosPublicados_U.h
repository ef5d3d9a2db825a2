#pragma once
// The module API's "call" (docs/api.md): a method a class publishes
// (nMetodosCloud_U.h) called on an open instance, or on the class of an
// action the user may run (made for the call and freed after it), with the
// body's "args"; answers the method's own JSON (404 a method the class does
// not publish, 500 one that answers no JSON). A method that writes needs the
// right to write in the action's class, one that reads the right to read it;
// the call runs in one transaction, rolled back when it fails or answers no
// JSON.
namespace host::api {

class TnTabelaApi;

void AdicionarOperacoesMetodosPublicados(TnTabelaApi& tabela);

}  // namespace host::api
