/*
 * Writes S-1298, an event with no body of its own: the competence is read from the key,
 * IniciarEventoPeriodico fills the common groups, and the document is serialised as it stands.
 */
#include "nEscritorReabertura_U.h"

#include <optional>

#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nEscritorBase_U.h"
#include "nEventoPeriodico_U.h"

namespace bookkeeping {

TnEventoGerado EscreverS1298(const TnPedidoEvento& p) {
  const TnChavePeriodica chave = LerChavePeriodica(p, "ESOCIALDADOSS1298", true, false);
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  // Without an employer nothing is generated and the result stays empty.
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtReabreEvPer", p.versaoLeiaute));
  IniciarEventoPeriodico(doc, "evtReabreEvPer", p, *empregador, cfg, chave, true, false, gerado);
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
const TnRegistroEscritor kS1298("S-1298", EscreverS1298);
}  // namespace

}  // namespace bookkeeping
