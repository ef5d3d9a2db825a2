/*
 * Turns a batch row into the envelope of its events. Both writers take the same path: resolve the
 * context and connection from the request, load the events through XMLEventosDoLote, then hand
 * them to the builder of their own envelope. The request's codigoTransacao is the code of the
 * batch itself, not of an event in it. A batch that yields no events returns an empty
 * TnEventoGerado before any builder runs.
 */
#include "nEscritorLoteEventos_U.h"

#include "nCatalogoEventos_U.h"
#include "nCompactacaoXML_U.h"
#include "nControleXMLeSocial_U.h"
#include "nLoteEventosESocial_U.h"
#include "nLoteEventosReinf_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {

using namespace fw;

std::vector<std::string> XMLEventosDoLote(TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoLote) {
  // An event whose XML is null does not enter the batch, and the order of the codes becomes the
  // order inside the envelope.
  auto linhas = ExecutarSQL(conexao,
                            "SELECT X.XML FROM ESOCIALTRANSACAO T JOIN ESOCIALXML X ON X.CODIGOEMPRESA = "
                            "T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
                            "T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAOLOTE = :LOTE AND "
                            "X.XML IS NOT NULL ORDER BY T.CODIGOESOCIALTRANSACAO",
                            {{"CODIGOEMPRESA", codigoEmpresa}, {"LOTE", TnValor(codigoLote)}});
  std::vector<std::string> eventos;
  for (linhas->First(); !linhas->Eof(); linhas->Next())
    eventos.push_back(DescompactarXML(linhas->Fields(0).Valor().ComoString()));
  return eventos;
}

namespace {

TnContextoHost& ContextoDoPedidoLote(const TnPedidoEvento& pedido) {
  return pedido.contexto ? *pedido.contexto : TnContextoHost::Atual();
}

TnEventoGerado EscreverLoteESocial(const TnPedidoEvento& pedido) {
  TnContextoHost& contexto = ContextoDoPedidoLote(pedido);
  // The request's connection comes first, so the read sees rows its open transaction has not
  // committed; the context's connection serves only a request without one.
  TnDMConexao& conexao = pedido.conexao ? *pedido.conexao : contexto.Conexao();
  std::vector<std::string> eventos = XMLEventosDoLote(conexao, pedido.codigoEmpresa, pedido.codigoTransacao);
  if (eventos.empty()) return {};
  // The vector is not const here because its strings are moved into the builder; it must not be
  // read afterwards.
  return {MontarLoteEventosEmpresa(contexto, pedido.codigoEmpresa, std::move(eventos)).xml, {}};
}

TnEventoGerado EscreverLoteReinf(const TnPedidoEvento& pedido) {
  TnContextoHost& contexto = ContextoDoPedidoLote(pedido);
  TnDMConexao& conexao = pedido.conexao ? *pedido.conexao : contexto.Conexao();
  const std::vector<std::string> eventos = XMLEventosDoLote(conexao, pedido.codigoEmpresa, pedido.codigoTransacao);
  if (eventos.empty()) return {};
  return {MontarLoteEventosReinf(contexto, pedido.codigoEmpresa, eventos).xml, {}};
}

const TnRegistroEscritor kEscritorLoteESocial(std::string(kEventoLoteESocial), EscreverLoteESocial);
const TnRegistroEscritor kEscritorLoteReinf(std::string(kEventoLoteReinf), EscreverLoteReinf);

}  // namespace

}  // namespace bookkeeping
