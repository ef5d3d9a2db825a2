#include "nAfastamentoeSocial_U.h"

#include "nESocialCfg_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValor_U.h"

namespace bookkeeping {

using namespace fw;

int TneSocialUtil::PegarAfastamentoeSocial(int codigoSit) {
  const TnValor v = PegarValorCampo("SITUACAO", "AFASTAMENTOESOCIAL", "CODIGOSIT = :S", {{"S", codigoSit}});
  return v.EhNulo() ? 0 : v.ComoInteger();
}

int ObterValorEnvioAfastamentoeSocial(int codigoEmpresa, TnData inicio, TnData /*fim*/, int afastamentoeSocial) {
  if (afastamentoeSocial == 0 || inicio.EhZero()) return kEnvioAfastamentoNao;
  return eSocialRuv().TemCFGEmpresa(codigoEmpresa) ? kEnvioAfastamentoSim : kEnvioAfastamentoNao;
}

int TRuveSocialS2230StatusEnvio::ObterStatusEnvio() const {
  if (ObterValorEnvioAfastamentoeSocial(empresa_, inicio_, fim_, motivo_) != kEnvioAfastamentoSim)
    return kStatusS2230NaoSeAplica;
  const bool doencaCurta = motivo_ == kMotivoAfastamentoDoenca && !fim_.EhZero() && fim_ >= inicio_ &&
                           fim_.Dias() - inicio_.Dias() + 1 <= kDiasDoencaFacultativa;
  return doencaCurta ? kStatusS2230Facultativo : kStatusS2230Pendente;
}

TnValores ValoresAfastamentoAutomatico(const TnAfastamentoAutomatico& a) {
  return {TnValor(a.empresa),
          TnValor(a.contrato),
          TnValor(a.inicio),
          TnValor(a.seq),
          TnValor(),  // QTDEHORAFALTA
          TnValor(),  // HORAAFAST
          TnValor(a.situacao),
          TnValor(),  // DIASLICMEDICA
          TnValor(a.termino),
          TnValor(),  // HORATERMINO
          TnValor(),  // DATAPREVTERMINO
          TnValor("0"),  // PERDEVALETRANSP
          TnValor(),     // QTDEVALETRANSP
          TnValor("0"),  // PERDEDSR
          TnValor("0"),  // PERDEFERIAS
          TnValor("0"),  // EXAMERETORNO
          TnValor(a.observacao),  // OBSERV
          TnValor(a.origem),
          TnValor(0),  // ORIGEMRETIFICACAO
          TnValor(a.enviouAfastamentoeSocial
                      ? *a.enviouAfastamentoeSocial
                      : std::to_string(ObterValorEnvioAfastamentoeSocial(a.empresa, a.inicio, a.termino, a.motivo))),
          TnValor(a.statusEnvioeSocial
                      ? *a.statusEnvioeSocial
                      : TRuveSocialS2230StatusEnvio(a.empresa, a.inicio, a.termino, a.motivo).ObterStatusEnvio()),
          TnValor(a.enviarDataTerminoeSocial)};
}

}  // namespace bookkeeping
