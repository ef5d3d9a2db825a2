/*
 * Walks the whole list dataset to collect the ids for the batch status request, discarding earlier
 * ids first and leaving the cursor on the first row.
 */
#include "nRuvStatusDCTFWeb_U.h"

#include <algorithm>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace corvane {

IGuiaAutomatizada& TStatusDCTFWeb::FromDataSet(fw::TnClientDataSet& ds, bool) {
  transmissoesId.clear();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const fw::TnField& f = ds.FieldByName("CODIGOAPI");
    if (f.EhNulo()) continue;
    const std::int64_t id = f.Valor().ComoInteger();
    if (std::find(transmissoesId.begin(), transmissoesId.end(), id) == transmissoesId.end())
      transmissoesId.push_back(id);
  }
  ds.First();
  return *this;
}

}  // namespace corvane
