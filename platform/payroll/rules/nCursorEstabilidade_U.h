#pragma once
// The cached stability kinds (ESTABILIDADE) the leave rules read: one copy
// per user context, loaded on first use and read again in every context
// after the stability registry is saved.
#include <memory>
#include <optional>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace payroll {

// The current context's cursor, ordered by CODIGOESTABIL. Keep the
// shared_ptr while reading.
std::shared_ptr<fw::TnClientDataSet> CursorEstabilidade();
// The days of a stability kind; nullopt when the code is not there.
std::optional<int> PegarDiasEstabilidade(int codigoEstabil);

}  // namespace payroll
