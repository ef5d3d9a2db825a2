/*
 * Builds the termination's portal record through the shared employee helper, which takes the
 * termination date before the payment date.
 */
#include "nRuvSincronizaKivRescisao_U.h"

namespace corvane {

TnDadosEnvio TnRuvSincronizaKivRescisao::MontarDadosEnvio(const TnRescisao& dados, const TnCdsEstabMap& estab) const {
  return DadosEnvioFuncionarioKiv(kTipoRegistroKivRescisao, estab, dados.CodigoFuncContr, dados.NomeFunc,
                                  dados.DataResc, dados.DataPgtoResc);
}

}  // namespace corvane
