#include "nControleLote_U.h"

#include <stdexcept>

#include "nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace fw {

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

}  // namespace fw
