#pragma once
// The cached cursor of contract types (TIPOCONTRATO), a shared cursor
// (platform/framework/nCursorCompartilhado_U.h): every contract-type reader
// of a user context shares one copy, loaded on first use and read again in
// every context after contract types are saved, so no session keeps reading
// types another one changed.
#include <memory>
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nValor_U.h"

namespace payroll {

// The current context's cursor, every type ordered by CODIGOTIPOCONTR.
// Keep the shared_ptr while reading: a release meanwhile only makes the next
// call load a fresh copy.
std::shared_ptr<fw::TnClientDataSet> nSingletonCursorTipoContrato();
// Frees the current context's copy and marks every other context's stale
// (a save through a module does it by itself).
void LiberarSingletonCursorTipoContrato();
// Whether the current context holds a loaded copy.
bool TemSingletonCursorTipoContrato();

// A column of one contract type from the cursor; null when the type is not there.
fw::TnValor PegarValorTipoContrato(int codigoTipoContr, std::string_view campo);

}  // namespace payroll
