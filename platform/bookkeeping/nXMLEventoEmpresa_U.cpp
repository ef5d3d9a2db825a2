#include "nXMLEventoEmpresa_U.h"

#include "nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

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

constexpr int kEscrituracaoReinfPedido = 2;

}  // namespace

TnPedidoXMLEvento PedidoDaTransacao(TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoTransacao,
                                    const std::string& evento) {
  auto ds = conexao.Abrir(
      "SELECT EVENTO, OPERACAO, ESCRITURACAO, VERSAOLEIAUTEESOCIAL FROM ESOCIALTRANSACAO WHERE "
      "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
      TnParametros{{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", codigoTransacao}});
  if (ds->IsEmpty())
    throw EnGeracaoXML("A empresa " + std::to_string(codigoEmpresa) + " não tem a transação " +
                       std::to_string(codigoTransacao) + ".");
  TnPedidoXMLEvento pedido;
  pedido.codigoEmpresa = codigoEmpresa;
  pedido.codigoTransacao = codigoTransacao;
  pedido.evento = std::string(ApararEspacos(ds->FieldByName("EVENTO").ComoString()));
  if (!evento.empty() && evento != pedido.evento)
    throw EnGeracaoXML("A transação " + std::to_string(codigoTransacao) + " é do evento " + pedido.evento +
                       ", não do " + evento + ".");
  const TnField& operacao = ds->FieldByName("OPERACAO");
  pedido.operacao = operacao.EhNulo() ? kOperacaoInclusao : operacao.ComoInteger();
  const TnField& versao = ds->FieldByName("VERSAOLEIAUTEESOCIAL");
  if (ds->FieldByName("ESCRITURACAO").ComoInteger() != kEscrituracaoReinfPedido && !versao.EhNulo() &&
      versao.ComoInteger() != 0)
    pedido.versaoLeiaute = NomeVersaoLeiaute(VersaoLeiauteDeValor(versao.ComoInteger()));
  return pedido;
}

std::string GerarXMLEventoAssinado(TnContextoHost& contexto, const TnPedidoXMLEvento& pedido) {
  return GerarXMLEventoAssinado(contexto, pedido, nullptr);
}

std::string GerarXMLEventoAssinado(TnContextoHost& contexto, const TnPedidoXMLEvento& pedido,
                                   std::shared_ptr<ITnAssinadorXML> assinador) {
  if (!TnRegistroEscritoresEvento::Instancia().TemEscritor(pedido.evento))
    throw EnGeracaoXML("O evento " + pedido.evento + " não tem gerador de XML.");
  TnControleXMLeSocial controle(pedido.versaoLeiaute.empty() ? VersaoDaEmpresa(contexto, pedido.codigoEmpresa)
                                                             : pedido.versaoLeiaute);
  controle.SetContexto(&contexto);
  controle.SetCodigoEmpresa(pedido.codigoEmpresa);
  controle.SetChaveEvento(pedido.chave);
  if (assinador) controle.SetAssinador(std::move(assinador));
  if (controle.GerarXML(pedido.codigoTransacao, pedido.evento, pedido.operacao).empty())
    throw EnGeracaoXML("O XML do evento " + pedido.evento + " da empresa " + std::to_string(pedido.codigoEmpresa) +
                       " gerou vazio: o cadastro do evento não existe.");
  controle.AssinarXML(pedido.evento);
  controle.Validar();
  return controle.XMLAssinado();
}

}  // namespace bookkeeping
