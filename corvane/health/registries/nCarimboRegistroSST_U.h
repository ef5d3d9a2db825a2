#pragma once
// The stamp the health-and-safety registries put on a row they save: while
// it is inserted or changed, the connection's user (CODIGOUSUARIO) and the
// time (DATAHORALCTO); always the origin "typed" (ORIGEMDADO 2). Required
// columns, so they are written before the row's checks.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

void CarimbarRegistroDigitado(fw::TnDMClientDataSet& dm);

}  // namespace corvane
