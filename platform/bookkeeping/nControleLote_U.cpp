#include "nControleLote_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace fw {

const char* TnSqlEnvioLoteEvento::PegarSqlTransacoesEventosLote() {
  return "SELECT IDEVENTO, CODIGOESOCIALTRANSACAO, EVENTO, NUMTENTAENVIOCONSULTALOTE FROM ESOCIALTRANSACAO "
         "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAOLOTE = :CODIGOESOCIALTRANSACAOLOTE "
         "ORDER BY CODIGOESOCIALTRANSACAO";
}

std::unique_ptr<TnClientDataSet> TnControleLote::PegarTransacoesLote() {
  return conexao_.Abrir(TnSqlEnvioLoteEvento::PegarSqlTransacoesEventosLote(),
                        {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOESOCIALTRANSACAOLOTE", codigoTransacaoLote}});
}

}  // namespace fw
