#pragma once
// What a form's data source tells of its dataset: each change of State()
// (opened, closed, a row inserted, edited, posted, cancelled), once the
// operation that made it is done and the new state holds. A failed edit or
// post, which leaves the state as it was, tells nothing.
//
// Handlers run in the order they were chained: a handler chained later runs
// after the ones before it, which it cannot skip (the form's own handler
// first, then each label chained on it).
#include "nEventoDataSet_U.h"

namespace fw {

class TnClientDataSet;

// The dataset's state-change event (made on first use, kept with the dataset).
TnEvento<TnClientDataSet&>& MudancaEstado(TnClientDataSet& ds);

}  // namespace fw
