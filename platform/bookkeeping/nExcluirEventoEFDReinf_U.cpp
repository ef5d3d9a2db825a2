#include "nExcluirEventoEFDReinf_U.h"

#include <string>

#include "nCatalogoEventos_U.h"
#include "nControleEventoS3000_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

bool ExcluivelPorR9000(std::string_view evento) {
  const TnEventoCatalogo* catalogo = PegarEventoCatalogo(evento);
  return catalogo && catalogo->escrituracao == TnEscrituracao::EFDReinf && catalogo->tipo == TnTipoEvento::Periodico;
}

std::int64_t TnHalmEFDReinfExcluirEvento::Executar(int codigoEmpresa, std::int64_t codigoTransacao,
                                                   std::string_view evento) {
  const std::string daTransacao =
      "a transação " + std::to_string(codigoTransacao) + " da empresa " + std::to_string(codigoEmpresa);
  auto t = esocial_.Conexao().Abrir(
      "SELECT EVENTO, STATUS, RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
      {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", codigoTransacao}});
  if (t->IsEmpty() || ApararEspacos(t->FieldByName("EVENTO").ComoString()) != evento)
    throw EnExclusaoEvento("Não existe o evento " + std::string(evento) + " n" + daTransacao + ".");
  const int status = t->FieldByName("STATUS").ComoInteger();
  if ((status != kStatusProcessado && status != kStatusProcessadoAdvertencia) ||
      ApararEspacos(t->FieldByName("RECIBO").ComoString()).empty())
    throw EnExclusaoEvento("O evento " + std::string(evento) + " d" + daTransacao +
                           " não foi processado pela EFD-Reinf; só um evento processado é excluído.");
  if (!ExcluivelPorR9000(evento))
    throw EnExclusaoEvento("O evento " + std::string(evento) +
                           " não é um evento periódico da EFD-Reinf e não pode ser excluído pelo R-9000.");
  TnPedidoOperacao pedido;
  pedido.codigoEmpresa = codigoEmpresa;
  pedido.tabela = kTabelaExclusaoReinf;
  pedido.operacao = kOperacaoInclusao;
  pedido.origem = "Exclusão do evento " + std::string(evento) + " da transação " + std::to_string(codigoTransacao);
  pedido.campos = {{"CODIGOEMPRESA", codigoEmpresa},
                   {"CODIGOESOCIALTRANSACAOEVENTO", codigoTransacao},
                   {"EVENTO", std::string(evento)},
                   {"COMPET", TnData::Hoje()}};
  return GravarOperacao(esocial_, pedido);
}

}  // namespace bookkeeping
