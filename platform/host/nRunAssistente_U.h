#pragma once
// The walk `tavirel run` makes through the wizard a process's run built,
// straight through: each page in order, entered, then its Next, until
// Finish. A --set name that is a page's check box ("Conferido") sets it
// before the walk; the first page with a module's form (the template the
// run copies) is typed with the other --set values before its Next; a name
// that is not its field is refused there, before any of the wizard's work.
// --press PAGE=BUTTON presses a button on that page before its Next;
// --wizard-add PAGE:FIELD=VALUE[;...] and --wizard-delete PAGE:ROW work the
// page's grid first. Each page is printed with its check boxes and summary.
// A page that stops (silently or with a message), --set values no page
// took, options for pages the walk did not reach, or a summary line the
// process marks as its failure end with the failure code.
#include <vector>

#include "platform/framework/interface/nLinhaComando_U.h"

namespace fw {
class ITnProcessoWizard;
}

namespace host {

inline constexpr const char* kSetSemWizard =
    "--set, --wizard-add e --wizard-delete só valem para um processo com assistente";

// The exit code of the walk.
int PercorrerWizard(fw::TnExecucao& execucao, fw::ITnProcessoWizard& processo);

// Whether the line holds an option only a wizard takes.
bool TemOpcaoDeWizard(const fw::TnExecucao& execucao);

// The options above, in the order the run's help lists them.
std::vector<fw::TnOpcao> OpcoesAssistenteRun();

}  // namespace host
