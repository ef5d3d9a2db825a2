#pragma once
// The ways into the complete employee registration from the screens that do
// not take new workers themselves: their "Novo Diretor" and "Novo
// Funcionário" buttons, and the insert they hand over.
#include "platform/framework/interface/nAction_U.h"

namespace corvane {

inline constexpr const char* kAcaoNovoFuncDiretor = "actNovoFuncDiretor";
inline constexpr const char* kAcaoNovoFuncNormal = "actNovoFuncNormal";

// The two buttons, only where the complete registration is installed. Each
// opens it and, unless it is busy with a row, runs its action of the same
// purpose; with `tambemReplicada` an action missing there is looked for with
// "Replicada" after its name. No such action there: nothing happens.
void CriarBotoesNovoFuncionario(fw::TnActionList& lista, bool tambemReplicada);

// Hands a new row over: outside the cloud the contracts work area when it is
// installed, else the complete registration, shown with a new row started
// unless it is busy with one. False when neither is installed.
bool RedirecionarInclusao();

}  // namespace corvane
