#pragma once
// The yes/no question whose "Não" stops what the person was doing.
#include <functional>
#include <string>

namespace fw {

inline constexpr const char* kMsgOperacaoCancelada = "Operação cancelada pelo usuário!";

// A confirmation with "Sim" and "Não". "Não" cancels silently, or, when
// `erroNaWeb` and the module serves an HTTP request or the web executable,
// raises "Operação cancelada pelo usuário!" (a web page cannot tell a silent
// cancel from a save).
void ConfirmarOuCancelar(const std::string& texto, bool erroNaWeb);
// The same, always raising `textoCancelamento` in the web modes, after
// `aoRecusar` (when given) undid what "Não" gives up.
void ConfirmarOuCancelar(const std::string& texto, const std::string& textoCancelamento,
                         const std::function<void()>& aoRecusar = {});

}  // namespace fw
