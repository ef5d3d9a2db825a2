#include "nControleLote_U.h"

#include <stdexcept>

#include "nCompactacaoXML_U.h"
#include "nESocialTransacao_U.h"
#include "nEmTransacao_U.h"
#include "nSqleSocialEventosLote_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping {

using namespace fw;

const char* TnSqlEnvioLoteEvento::PegarSqlTransacoesEventosLote() {
  return "SELECT IDEVENTO, CODIGOESOCIALTRANSACAO, EVENTO, NUMTENTAENVIOCONSULTALOTE FROM ESOCIALTRANSACAO "
         "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAOLOTE = :CODIGOESOCIALTRANSACAOLOTE "
         "ORDER BY CODIGOESOCIALTRANSACAO";
}

TnSqlComParametros TSQLeSocialTransacao::PegarSqlAtualizarTransacoesStatus(int codigoEmpresa,
                                                                           const std::vector<std::int64_t>& codigos,
                                                                           int status) {
  if (codigos.empty()) throw std::invalid_argument("PegarSqlAtualizarTransacoesStatus: nenhuma transação");
  TnSqlComParametros r;
  r.parametros.Adicionar("CODIGOEMPRESA", codigoEmpresa).Adicionar("STATUS", status);
  std::string lista;
  for (std::size_t i = 0; i < codigos.size(); ++i) {
    const std::string nome = "T" + std::to_string(i);
    lista += (i == 0 ? ":" : ", :") + nome;
    r.parametros.Adicionar(nome, codigos[i]);
  }
  r.sql = "UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
          "CODIGOESOCIALTRANSACAO IN (" + lista + ")";
  return r;
}

int StatusLoteEnvioESocial(int cdResposta) {
  switch (cdResposta) {
    case 201:
    case 202:
    case 203:
      return kStatusValidada;
    case 301:
    case 748:
    case 749:
      return kStatusErroServidor;
    default:
      return kStatusRejeitada;
  }
}

int StatusLoteConsultaESocial(int cdResposta, bool ocorrenciaServidor) {
  switch (cdResposta) {
    case kRespostaConsultaAguardando:
      return kStatusValidada;
    case 201:
    case 202:
      return kStatusProcessado;
    case 301:
      return kStatusErroServidor;
    case 501:
      return ocorrenciaServidor ? kStatusErroServidor : kStatusRejeitada;
    default:
      return kStatusRejeitada;
  }
}

bool TemOcorrenciaServidor(const TnNoXmlRetorno& ocorrencias) {
  for (const TnNoXmlRetorno& o : ocorrencias.Filhos()) {
    const std::string codigo = o.Filho("codigo").Existe() ? o.ValorFilho("codigo") : "0";
    if (codigo == "748" || codigo == "749") return true;
  }
  return false;
}

std::unique_ptr<TnClientDataSet> TnControleLote::PegarTransacoesLote() {
  return conexao_.Abrir(TnSqlEnvioLoteEvento::PegarSqlTransacoesEventosLote(),
                        {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOESOCIALTRANSACAOLOTE", codigoTransacaoLote}});
}

namespace {

void CodigoResposta(TnParametros& p, int codigo) {
  if (codigo < 0)
    p.Nulo("CODIGORESPOSTAESOCIAL", TnTipoCampo::SmallInt);
  else
    p.Adicionar("CODIGORESPOSTAESOCIAL", codigo);
}

}  // namespace

void GravarResultadoEnvioLote(TnDMConexao& conexao, const TnControleLote& lote, TnDataHora momento) {
  // The send step's write of the batch row, its counters kept.
  TConvBlockCommand bloco(conexao);
  TnSqleSocialEventosLote::EnfileirarUpdateEnvioLote(bloco, lote.codigoEmpresa, lote.codigoTransacaoLote,
                                                     lote.statusLote, lote.codigoRespostaEnvio, lote.protocolo,
                                                     std::nullopt, std::nullopt, momento);
  EmTransacao(conexao, [&] {
    bloco.ExecutarTodos();
    lote.OcorrenciasLidas().GravarOcorrenciasTransacao(conexao, lote.codigoEmpresa, lote.codigoTransacaoLote);
  });
}

void GravarResultadoConsultaLote(TnDMConexao& conexao, const TnControleLote& lote, TnDataHora momento) {
  TnParametros p{{"CODIGOEMPRESA", lote.codigoEmpresa},
                 {"CODIGOESOCIALTRANSACAO", lote.codigoTransacaoLote},
                 {"STATUS", lote.statusLote},
                 {"DATARETORNO", momento}};
  CodigoResposta(p, lote.codigoRespostaConsulta);
  EmTransacao(conexao, [&] {
    conexao.Executar(
        "UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS, CODIGORESPOSTAESOCIAL = :CODIGORESPOSTAESOCIAL, "
        "DATARETORNO = :DATARETORNO, NUMTENTAENVIOCONSULTALOTE = COALESCE(NUMTENTAENVIOCONSULTALOTE, 0) + 1 "
        "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
        p);
    lote.OcorrenciasLidas().GravarOcorrenciasTransacao(conexao, lote.codigoEmpresa, lote.codigoTransacaoLote);
    if (!lote.retornoConsulta.empty())
      GravarXMLTransacao(conexao, lote.codigoEmpresa, lote.codigoTransacaoLote, lote.retornoConsulta,
                         TnColunaXML::Retorno);
  });
}

}  // namespace bookkeeping
