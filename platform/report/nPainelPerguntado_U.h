#pragma once
// A process's panel shown as a modal dialog where the host has no form of
// it: each item the person can type and that has no value yet (enabled,
// visible, empty) is asked in turn as a typed answer (the web client's
// input, the command line's line or --answer), its caption after the
// dialog's title, and set as typed; Cancelar ends the dialog.
#include <string>

namespace report {

class TnDMPowerParam;

// True when every item was answered (the dialog's OK), false for Cancelar.
// A typed value the item refuses raises its EnParam.
bool PerguntarPainel(TnDMPowerParam& processo, const std::string& titulo);

}  // namespace report
