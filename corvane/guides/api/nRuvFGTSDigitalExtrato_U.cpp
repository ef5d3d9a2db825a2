/*
 * Fills the statement request from the current row; the worker's CPF travels inside dados as JSON
 * text, and the flag is ignored.
 */
#include "nRuvFGTSDigitalExtrato_U.h"

#include "corvane/guides/api/nRuvCamposListaGuia_U.h"

namespace corvane {

IGuiaAutomatizada& TFGTSDigitalExtrato::FromDataSet(fw::TnClientDataSet& ds, bool) {
  loginEcac = LoginEcacDaLinha(ds);
  TDadosExtrato item;
  item.fgtsExtrato.cpfTrabalhador = TextoCampoListaGuia(ds, "CPFFUNC");
  dados = TextoDadosFGTSDigital(item);
  return *this;
}

}  // namespace corvane
