/*
 * Builds the vacation's portal record through the shared employee helper; contract 2 and name
 * "Bruno" give the key "2_BRUNO".
 */
#include "nRuvSincronizaKivFerias_U.h"

namespace corvane {

TnDadosEnvio TnRuvSincronizaKivFerias::MontarDadosEnvio(const TnFerias& dados, const TnCdsEstabMap& estab) const {
  return DadosEnvioFuncionarioKiv(kTipoRegistroKivFerias, estab, dados.CodigoFuncContr, dados.NomeFunc,
                                  dados.DataInicialFerias, dados.DataPgto);
}

}  // namespace corvane
