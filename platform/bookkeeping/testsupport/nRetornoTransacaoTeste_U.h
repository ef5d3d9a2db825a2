#pragma once
// A lot's processing return read for one of its transactions as the lot
// control reads it: the event's own return found by its Id and processed
// onto the transaction (TneSocialControleEvento); answers the status the
// transaction ends in, 0 when the return has no single event return of it.
#include <cstdint>
#include <string>

#include "platform/bookkeeping/nControleEventoeSocial_U.h"
#include "platform/bookkeeping/nESocialXmlRetorno_U.h"
#include "platform/bookkeeping/nListaeSocialOcorrencias_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping::teste {

inline int ProcessarRetornoDaTransacao(fw::TnDMConexao& conexao, const std::string& retornoLote, std::int64_t codigo,
                                       const std::string& evento, const std::string& id) {
  TneSocialXmlRetorno lote("Id");
  lote.LoadXML(retornoLote);
  TneSocialXmlRetorno leitor("Id");
  leitor.LoadXML(lote.PegarXMLNodePeloID("eSocial.retornoProcessamentoLoteEventos.retornoEventos", id));
  const auto dentro = leitor.PegarNode("evento.retornoEvento").Filhos();
  if (dentro.size() != 1) return 0;
  TnListaeSocialOcorrencias ocorrencias;
  TneSocialControleEvento controle(conexao);
  controle.codigoEmpresa = 1;
  controle.codigoTransacao = codigo;
  controle.xmlRetorno = dentro.front().Xml();
  controle.evento = evento;
  controle.ocorrencias = &ocorrencias;
  return controle.ProcessarRetorno();
}

}  // namespace bookkeeping::teste
