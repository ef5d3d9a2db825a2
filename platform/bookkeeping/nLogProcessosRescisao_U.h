#pragma once
// The termination step log: the termination and notice modules append the
// name of each hook, dataset event and operation they run, and the errors
// caught in them, so that support can follow what a save did. One log per
// user context, its oldest lines dropped past kLinhasLogProcessosRescisao.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

inline constexpr std::size_t kLinhasLogProcessosRescisao = 2000;

struct TnLinhaLogRescisao {
  fw::TnDataHora quando;
  std::string titulo;
  std::string mensagem;  // empty for a step
  std::string pilha;
};

// A step: its name.
void AdicionarLogProcessosRescisao(std::string_view passo);
// An error caught in a step: title, message and stack trace. With
// `relancar`, called inside the handler that caught it, the same error goes
// on to the caller unchanged (its type and text); outside a handler a
// std::runtime_error with the message.
void GravarLogProcessosRescisao(std::string_view titulo, std::string_view mensagem, std::string_view pilha,
                                bool relancar);

// What support reads: the lines, oldest first, and them as text
// ("dd/mm/yyyy hh:mm:ss titulo: mensagem", the trace indented below).
std::vector<TnLinhaLogRescisao> LinhasLogProcessosRescisao();
std::string TextoLogProcessosRescisao();
void LimparLogProcessosRescisao();

// Ends a routine after the person declined a question: the reason goes to
// the step log and the routine stops silently (EAbort), with nothing saved.
// `campo` names the field the form would focus; empty for none.
[[noreturn]] void AbortarRotina(std::string_view mensagem, std::string_view campo = {});

// The dialog kind of the eSocial base's warnings: a warning, or a
// confirmation when `confirmacao`.
fw::TnTipoDialogo PegarTipoDialogTypeWarning(bool confirmacao);

}  // namespace bookkeeping
