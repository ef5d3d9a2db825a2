#pragma once
// The module API's "call" (docs/api.md): a method a class publishes
// (nMetodosCloud_U.h) called on an open instance, or on the class of an
// action the user may run (made for the call and freed after it), with the
// body's "args"; answers the method's own JSON (404 a method the class does
// not publish, 500 one that answers no JSON).
namespace host::api {

class TnTabelaApi;

void AdicionarOperacoesMetodosPublicados(TnTabelaApi& tabela);

}  // namespace host::api
