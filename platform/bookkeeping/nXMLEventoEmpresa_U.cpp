#include "nXMLEventoEmpresa_U.h"

#include "nCatalogoEventos_U.h"
#include "nESocialCfg_U.h"
#include "nEscritorReinfBase_U.h"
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

// The controller of the event's bookkeeping: EFD-Reinf's in the company's
// EFD-Reinf layout, else eSocial's in the request's or the company's.
std::unique_ptr<TnControleXMLBase> CriarControleDoPedido(TnContextoHost& contexto, const TnPedidoXMLEvento& pedido) {
  const TnEventoCatalogo* catalogo = PegarEventoCatalogo(pedido.evento);
  if (catalogo && catalogo->escrituracao == TnEscrituracao::EFDReinf) {
    TnESocial& esocial = eSocialRuv(contexto);
    const std::string versao = esocial.TemCFGEmpresa(pedido.codigoEmpresa)
                                   ? esocial.PegarCFGEmpresa(pedido.codigoEmpresa).versaoLeiauteReinf
                                   : std::string();
    return std::make_unique<TnControleXMLEFDReinf>(NomeVersaoReinf(versao));
  }
  return std::make_unique<TnControleXMLeSocial>(
      pedido.versaoLeiaute.empty() ? VersaoDaEmpresa(contexto, pedido.codigoEmpresa) : pedido.versaoLeiaute);
}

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
  std::unique_ptr<TnControleXMLBase> controle = CriarControleDoPedido(contexto, pedido);
  controle->SetContexto(&contexto);
  controle->SetCodigoEmpresa(pedido.codigoEmpresa);
  controle->SetChaveEvento(pedido.chave);
  if (assinador) controle->SetAssinador(std::move(assinador));
  if (controle->GerarXML(pedido.codigoTransacao, pedido.evento, pedido.operacao).empty())
    throw EnGeracaoXML("O XML do evento " + pedido.evento + " da empresa " + std::to_string(pedido.codigoEmpresa) +
                       " gerou vazio: o cadastro do evento não existe.");
  controle->AssinarXML(pedido.evento);
  controle->Validar();
  return controle->XMLAssinado();
}

}  // namespace bookkeeping
