#pragma once
// The menu switches of the active company: after each selection the payroll
// actions are enabled or disabled, shown or hidden, and whole menu
// categories go with them, from the company's switches (the global
// parameters AtualizarConfiguracaoRuv publishes) and a few configuration
// lookups. Actions are addressed by "act" + class name; one that is not in
// the list is passed over.
#include <functional>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace fw {
class TnActionList;
class TnArvoreMenu;
class TnContextoHost;
}  // namespace fw

namespace corvane {

// The host's facts and options the switches read; the host fills them per
// context (all off until it does).
// The installation's switches start as the host set them for the context
// (TnModosHost::opcoes) the first time they are asked for.
struct TnOpcoesMenuSwitches : fw::TnOpcoesHost {
  // Whether the company uses the employer-contribution calculation on a
  // date; empty: it does not.
  std::function<bool(int codigoEmpresa, fw::TnData data)> usarCalculoPatronaleSocial;
};
TnOpcoesMenuSwitches& OpcoesMenuSwitches(fw::TnContextoHost& contexto);

// Runs every switch over the list (nothing when it is absent). The category
// operations act on menu; without one, on the host's menu when its main
// window is the menu form (fw::MenuDoHost), else they are skipped. Errors of the configuration lookups pass to the
// caller. Keeps no state: each call recomputes everything.
void HabilitarDesabilitarActions(fw::TnActionList* actions, fw::TnArvoreMenu* menu = nullptr);

}  // namespace corvane
