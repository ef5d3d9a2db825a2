#include "nControleEventoEFDReinf_U.h"

#include "nESocialTransacao_U.h"
#include "nESocialXmlRetorno_U.h"

namespace bookkeeping {
namespace {

// What RECIBO holds.
constexpr std::size_t kTamanhoReciboControleEventoEFDReinf = 36;

}  // namespace

TnRetornoEventoLido TnEFDReinfControleEvento::LerRetorno(const TneSocialXmlRetorno& retorno,
                                                        TnListaeSocialOcorrencias& lista) const {
  const std::vector<TnNoXmlRetorno> totalizadores = retorno.PegarNode("Reinf").Filhos();
  const TnNoXmlRetorno totalizador = totalizadores.empty() ? TnNoXmlRetorno() : totalizadores.front();
  const TnNoXmlRetorno status = totalizador.Filho("ideRecRetorno").Filho("ideStatus");
  const TnNoXmlRetorno recepcao = totalizador.Filho("infoRecEv");
  TnRetornoEventoLido r;
  r.cdResposta = InteiroRetorno(status.ValorFilho("cdRetorno"), -1);
  r.recibo = recepcao.ValorFilho("nrRecArqBase");
  if (r.recibo.size() > kTamanhoReciboControleEventoEFDReinf)
    throw EnXmlRetorno("O recibo \"" + r.recibo + "\" do retorno do evento " + evento + " passa de " +
                       std::to_string(kTamanhoReciboControleEventoEFDReinf) + " caracteres.");
  r.dataRetorno = LerDataHoraRetorno(recepcao.ValorFilho("dhProcess"));
  bool aviso = false;
  for (const TnNoXmlRetorno& o : status.Filhos()) {
    if (o.Nome() != "regOcorrs") continue;
    const int tipo = InteiroRetorno(o.ValorFilho("tpOcorr"), kTipoOcorrenciaNenhum);
    aviso = aviso || tipo == kTipoOcorrenciaReinfAviso;
    AdicionarOcorrencia(lista, o.ValorFilho("codResp"), o.ValorFilho("dscResp"), tipo, o.ValorFilho("localErroAviso"));
  }
  if (r.cdResposta == kRetornoReinfSucesso)
    r.statusPelaResposta = aviso ? kStatusProcessadoAdvertencia : kStatusProcessado;
  else if (r.cdResposta == kRetornoReinfEmProcessamento)
    r.statusPelaResposta = kStatusEnviada;
  return r;
}

}  // namespace bookkeeping
