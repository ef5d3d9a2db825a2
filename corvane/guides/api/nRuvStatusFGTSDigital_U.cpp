/*
 * Chooses which service id a row is polled by, reading the dataset's current row without moving
 * the cursor, and puts it in the status request.
 */
#include "nRuvStatusFGTSDigital_U.h"

#include "corvane/guides/api/nRuvCamposListaGuia_U.h"

namespace corvane {

std::int64_t ChaveStatusFGTSDigital(const fw::TnClientDataSet& ds) {
  return InteiroCampoListaGuia(ds, "ETAPAENVIO") == 1 ? InteiroCampoListaGuia(ds, "CODIGOAPICONSULTA")
                                                       : InteiroCampoListaGuia(ds, "CODIGOAPI");
}

IGuiaAutomatizada& TStatusFGTSDigital::FromDataSet(fw::TnClientDataSet& ds, bool) {
  requisicaoId = ChaveStatusFGTSDigital(ds);
  return *this;
}

}  // namespace corvane
