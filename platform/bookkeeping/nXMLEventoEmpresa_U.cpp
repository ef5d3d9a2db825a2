#include "nXMLEventoEmpresa_U.h"

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nESocialCfg_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The company's configured layout; without configuration the writer names
// what is missing.
std::string VersaoDaEmpresa(TnContextoHost& contexto, int codigoEmpresa) {
  TnESocial& esocial = eSocialRuv(contexto);
  if (!esocial.TemCFGEmpresa(codigoEmpresa)) return TnControleXMLeSocial::kVersaoPadrao;
  return NomeVersaoLeiaute(esocial.PegarCFGEmpresa(codigoEmpresa).versaoLeiauteESocial);
}

}  // namespace

std::string GerarXMLEventoAssinado(TnContextoHost& contexto, const TnPedidoXMLEvento& pedido) {
  return GerarXMLEventoAssinado(contexto, pedido, nullptr);
}

std::string GerarXMLEventoAssinado(TnContextoHost& contexto, const TnPedidoXMLEvento& pedido,
                                   std::shared_ptr<ITnAssinadorXML> assinador) {
  if (!TnRegistroEscritoresEvento::Instancia().TemEscritor(pedido.evento))
    throw EnGeracaoXML("O evento " + pedido.evento + " não tem gerador de XML.");
  TnControleXMLeSocial controle(VersaoDaEmpresa(contexto, pedido.codigoEmpresa));
  controle.SetContexto(&contexto);
  controle.SetCodigoEmpresa(pedido.codigoEmpresa);
  controle.SetChaveEvento(pedido.chave);
  if (assinador) controle.SetAssinador(std::move(assinador));
  if (controle.GerarXML(0, pedido.evento, pedido.operacao).empty())
    throw EnGeracaoXML("O XML do evento " + pedido.evento + " da empresa " + std::to_string(pedido.codigoEmpresa) +
                       " gerou vazio: o cadastro do evento não existe.");
  controle.AssinarXML(pedido.evento);
  controle.Validar();
  return controle.XMLAssinado();
}

}  // namespace bookkeeping
