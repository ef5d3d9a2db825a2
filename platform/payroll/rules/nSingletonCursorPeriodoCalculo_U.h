#pragma once
// The cached cursor of calculation periods (PERIODOCALCULO: company, code,
// type, competence and dates), a shared cursor
// (platform/framework/datasets/nCursorCompartilhado_U.h): one copy per user
// context, loaded on first use and read again after periods are saved
// through a module or LiberarCursorPeriodoCalculo.
#include <memory>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace payroll {

// The current context's cursor (CODIGOEMPRESA, CODIGOPERCALCULO,
// CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO,
// DATAPGTODIRET, SEQ), ordered by CODIGOEMPRESA and CODIGOPERCALCULO. The
// reference stays good until LiberarCursorPeriodoCalculo or the second reload
// after it was taken; a reader that lives across a save keeps
// PegarCursorPeriodoCalculo's shared_ptr instead.
fw::TnClientDataSet& FnSingletonCursorPeriodoCalculo();
std::shared_ptr<fw::TnClientDataSet> PegarCursorPeriodoCalculo();
// Frees the current context's copy and marks every other context's stale:
// the next use reads the periods again.
void LiberarCursorPeriodoCalculo();

}  // namespace payroll
