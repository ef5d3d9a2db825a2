/*
 * Builds the portal record of one RPA payment, taking company, establishment and inscription from
 * the establishment's row and the rest from the payment; third party "12" with number "3" gives
 * the key "12_3".
 */
#include "nRuvSincronizaKivRPA_U.h"

namespace corvane {

TnDadosEnvio TnRuvSincronizaKivRPA::MontarDadosEnvio(const TnRPA& dados, const TnCdsEstabMap& estab) const {
  return {.Tipo = kTipoRegistroKivRPA,
          .CodigoEmpresa = estab.CodigoEmpresa,
          .CodigoEstab = estab.CodigoEstab,
          .InscrFederal = estab.InscrFederal,
          .Chave = dados.CodigoTerceiro + "_" + dados.NumeroRPA,
          .DataReferencia = dados.Competencia,
          .DataPagamento = dados.Vencimento,
          .Indicador = false};
}

}  // namespace corvane
