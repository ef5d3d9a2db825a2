#include "nEscritorRemuneracao_U.h"

#include <string>
#include <vector>

#include "nDemonstrativoESocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nEscritorBase_U.h"
#include "nEventoPeriodico_U.h"

namespace bookkeeping {

using namespace fw;

TnEventoGerado EscreverS1200(const TnPedidoEvento& p) {
  const TnChavePeriodica chave = LerChavePeriodica(p, "ESOCIALDADOSS1200", true, true);
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  const std::vector<TnDemonstrativo> demonstrativos = LerDemonstrativos(p, chave.cpf, chave.compet, chave.indApuracao);
  const std::string perApur = PeriodoApuracao(chave.compet, chave.anual());
  if (demonstrativos.empty())
    throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento S-1200: o CPF " + chave.cpf +
                       " não tem demonstrativos de pagamento no período " + perApur + ".");
  if (demonstrativos.size() > 999)
    FalharCampo(p, "FUNCPERCALCULO", "GERARESOCIAL", "mais de 999 demonstrativos no período");

  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtRemun", p.versaoLeiaute));
  auto evento = IniciarEventoPeriodico(doc, "evtRemun", p, *empregador, cfg, chave, true, true, gerado);
  evento.Filho("ideTrabalhador").Texto("cpfTrab", chave.cpf);
  for (const TnDemonstrativo& d : demonstrativos) EscreverDmDev(evento, p, d, cfg.classifTrib, perApur);
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
const TnRegistroEscritor kS1200("S-1200", EscreverS1200);
}  // namespace

}  // namespace bookkeeping
