/*
 * Supplies the per-item step of the synchronisation base class, delegating an admission's record
 * to the shared employee builder.
 */
#include "nRuvSincronizaKivAdmissao_U.h"

namespace corvane {

TnDadosEnvio TnRuvSincronizaKivAdmissao::MontarDadosEnvio(const TnAdmissao& dados, const TnCdsEstabMap& estab) const {
  return DadosEnvioFuncionarioKiv(kTipoRegistroKivAdmissao, estab, dados.CodigoFuncContr, dados.NomeFunc,
                                  dados.DataAdm, dados.DataAdm);
}

}  // namespace corvane
