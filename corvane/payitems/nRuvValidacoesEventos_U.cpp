#include "nRuvValidacoesEventos_U.h"

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRuvUtilEventoCodBenef_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

bool TValidacoesEventos::ValidarProcedimentoPensaoAlimenticia(int codigoEmpresa, int codigoEvento, int codigoBenef) {
  codigoEmpresa_ = codigoEmpresa;
  codigoEvento_ = codigoEvento;
  codigoBenef_ = codigoBenef;
  if (!TneSocialUtil::ConferirVersaoLeiaute(codigoEmpresa_, kVersaoLeiautePensaoBeneficiario)) return true;
  const TnValor proced = PegarValorCampo("EVENTO", "CODIGOPROCED", "CODIGOEVENTO = :E", {{"E", codigoEvento_}});
  if (proced.EhNulo() || proced.ComoInteger() != payroll::kProcPensaoAlimenticia) return true;
  return codigoBenef_ > 0;
}

}  // namespace corvane
