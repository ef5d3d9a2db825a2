#pragma once
// The calls an editing screen makes after it saved or deleted a row, so that
// the open instances of the module that lists its rows (its lookup twin)
// show the change without reading the database again. The lookup is named
// by class ("nRuvDCFuncLocalOutraEmp", with or without its leading "T");
// every open instance of that class in the current context is reached, the
// screen's own module passed over. Each answers how many were reached.
//
// The instance's hook (TnDMClientDataSet::SincroInserirOuAlterar, ...) does
// the work; a failure of one instance is shown to the person and logged, and
// the others still get the change: the screen's save is already done.
#include <string>
#include <string_view>

#include "platform/framework/values/nValor_U.h"

namespace fw {

class TnClientDataSet;
class TnDMClientDataSet;

// `origem` stands on the saved row; `dono` is the module it belongs to.
int SincroInserirOuAlterar(std::string_view nomeLookup, const TnClientDataSet& origem,
                           const TnDMClientDataSet* dono = nullptr);
// The row whose `campos` (";"-joined) held `valores` was deleted.
int SincroDeletar(std::string_view nomeLookup, const std::string& campos, const TnValores& valores);
// The lookup's rows become those of `origem`.
int SincroCopiarDados(std::string_view nomeLookup, const TnClientDataSet& origem,
                      const TnDMClientDataSet* dono = nullptr);

}  // namespace fw
