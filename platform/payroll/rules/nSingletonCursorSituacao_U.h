#pragma once
// The cached cursor of situation codes (SITUACAO), a shared cursor
// (platform/framework/datasets/nCursorCompartilhado_U.h): the leave modules,
// checks and field functions of a user context share one copy, loaded on
// first use and read again in every context after the situation registry is
// saved.
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nValor_U.h"

namespace payroll {

// The current context's cursor, every code ordered by CODIGOSIT. Keep the
// shared_ptr while reading.
std::shared_ptr<fw::TnClientDataSet> nSingletonCursorSituacao();
// Frees the current context's copy and marks every other context's stale.
void LiberarSingletonCursorSituacao();
// Whether the current context holds a loaded copy.
bool TemSingletonCursorSituacao();

// A column of one situation code; null when the code is not there.
fw::TnValor PegarValorSituacao(int codigoSit, std::string_view campo);
// The code's two-digit type ("03"); empty when the code is not there.
std::string PegarTipoSituacao(int codigoSit);

}  // namespace payroll
