#pragma once
// A module's own actions: the tool buttons a module adds to its form's
// action list (CriarToolButton on ActionsDataSet()), beside the dataset
// actions the form's own buttons stand for. The web client shows them as the
// screen's toolbar and the command line runs them by name (`action`); both
// come here, so that the same checks run for every face.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "nOperacoesModulo_U.h"

namespace fw {

class TnAction;
class TnDMClientDataSet;

// The module has no own action of that name.
class EAcaoModuloDesconhecida : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The module switched the action off for the row or state it is in.
class EAcaoModuloDesabilitada : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The visible tool buttons of the module, in the order it added them, their
// state brought up to date (AtualizarAcoesModulo).
std::vector<TnAction*> AcoesDoModulo(TnDMClientDataSet& dm);
// By name, with or without its "act" ("actUpSeqProcessDet", "UpSeqProcessDet");
// EAcaoModuloDesconhecida when the module has no such tool button.
TnAction& AcaoDoModulo(TnDMClientDataSet& dm, std::string_view nome);
// Runs the action (AcaoDoModulo) on the module's current row:
// EAcaoModuloDesabilitada ("Ação desabilitada: <caption>") when the module
// switched it off.
void ExecutarAcaoModulo(TnDMClientDataSet& dm, std::string_view nome);

// Moves to the one row whose fields hold these values (texts typed as the
// fields' types): EDatabaseError when no row or more than one row matches,
// so that an action never runs on a row picked at random.
void LocalizarRegistroUnico(TnDMClientDataSet& dm, const TnParesCampo& campos);

}  // namespace fw
