#include "nAfastamentoeSocial_U.h"


#include "nESocialCfg_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

int TneSocialUtil::PegarAfastamentoeSocial(int codigoSit) {
  const TnValor v = PegarValorCampo("SITUACAO", "AFASTAMENTOESOCIAL", "CODIGOSIT = :S", {{"S", codigoSit}});
  return v.EhNulo() ? 0 : v.ComoInteger();
}

int ObterValorEnvioAfastamentoeSocial(int codigoEmpresa, TnData inicio, TnData /*fim*/, int afastamentoeSocial) {
  if (afastamentoeSocial == 0 || inicio.EhZero()) return kEnvioAfastamentoNao;
  return eSocialRuv().TemCFGEmpresa(codigoEmpresa) ? kEnvioAfastamentoSim : kEnvioAfastamentoNao;
}

int TRuveSocialS2230StatusEnvio::ObterStatusEnvio() const {
  return ObterValorEnvioAfastamentoeSocial(empresa_, inicio_, fim_, motivo_) == kEnvioAfastamentoSim
             ? kStatusS2230Pendente
             : kStatusS2230NaoSeAplica;
}

}  // namespace fw
