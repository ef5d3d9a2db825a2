#pragma once
// The payroll rights actions the host's user-rights framework asks of the
// payroll module. Their catalogue is the module's own rights registry,
// reached by class name (kClasseDireitosFolha): one list of rights, whatever
// asks for it.
#include "platform/framework/interface/nAction_U.h"

namespace payroll {

inline constexpr const char* kClasseDireitosFolha = "TnRuvDMDireitoUsuario";

class TnLeaPermissoes {
 public:
  // Adds the payroll rights actions to the host's list (a name already
  // there keeps its entry); nothing when the rights registry is not loaded.
  static void rIziDoGerarPrincAction(fw::TnActionList& lista);
};

}  // namespace payroll
