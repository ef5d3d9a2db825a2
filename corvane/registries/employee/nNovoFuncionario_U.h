#pragma once
// The ways into the complete employee registration from the screens that do
// not take new workers themselves: their "Novo Diretor" and "Novo
// Funcionário" buttons, and the insert they hand over.
#include "platform/framework/interface/nAction_U.h"

namespace corvane {

inline constexpr const char* kAcaoNovoFuncDiretor = "actNovoFuncDiretor";
inline constexpr const char* kAcaoNovoFuncNormal = "actNovoFuncNormal";
// Whether the complete registration takes new workers here: its screen is
// registered. Without it the person and contract registries keep their
// inserts.
bool CadastroCompletoRecebeInclusao();

// The two buttons, only where the complete registration takes new workers. Each
// opens it and, unless it is busy with a row, runs its action of the same
// purpose; with `tambemReplicada` an action missing there is looked for with
// "Replicada" after its name. No such action there: nothing happens.
void CriarBotoesNovoFuncionario(fw::TnActionList& lista, bool tambemReplicada);

// Hands a new row over: outside the cloud the contracts work area when it is
// installed, else the complete registration, shown with a new row started
// unless it is busy with one. False when neither takes new workers, or when
// no screen shows what was opened (headless: the command line, a request).
bool RedirecionarInclusao();

}  // namespace corvane
