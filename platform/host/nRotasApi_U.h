#pragma once
// The REST routes of the module API: each turns a request into one API
// operation (nApiModulos_U.h) run on the user's worker, and its answer into
// an HTTP status. Routes that name an action in their path declare it, so
// that the server checks its right before anything runs; the API checks the
// right of the instance's action on every later call.
//
//   GET    /api/menu?search=                     menu
//   POST   /api/selection                        selection
//   POST   /api/modules/{action}                 module.open
//   POST   /api/processes/{action}               process.open
//   POST   /api/workbooks/{class}                workbook.open (body: template, name)
//   POST   /api/actions/{action}/call/{method}   call (body: the arguments)
//   GET    /api/instances/{instance}/rows?page=&size=&sort=&filter=
//   POST   /api/instances/{instance}/{op}        goto edit insert setField fieldButton post apply
//                                                cancel delete detail param run call
//                                                insertText scriptHint scriptJump (a memo's aids)
//                                                setCell (a workbook's cell)
//   DELETE /api/instances/{instance}             module.close
//   GET    /api/operations/{operation}           the state of a waiting or running operation
//   POST   /api/operations/{operation}/answer    {"index": n}
//   POST   /api/operations/{operation}/cancel
// The operation routes run beside the request that waits on the question;
// the upload routes are nRotasEnvio_U.h's.
//
// The body answered is the operation's state (nOperacaoWeb_U.h); the status
// is 200 for done, question, running and cancelled, the refusal's own status
// (400, 403, 404, 409) for a refusal, 422 for a module's or field's error.
#include <string_view>

#include "nOperacaoWeb_U.h"

namespace host {

class TnServidorWeb;
struct TnRespostaWeb;

void AdicionarRotasApi(TnServidorWeb& servidor, TnConfiguracaoOperacoesWeb configuracao = {});

// The HTTP answer of an operation's JSON state.
TnRespostaWeb RespostaDaOperacao(std::string_view estadoJSON);

}  // namespace host
