#pragma once
// A value the module itself writes into a field the person may not type
// (ReadOnly): a stored record loaded, a value the rules derive. The field's
// read-only mark stays as it was, also when the write fails.
#include "nCampoDataSet_U.h"

namespace fw {

void DefinirValorProtegido(TnField& campo, const TnValor& valor);

}  // namespace fw
