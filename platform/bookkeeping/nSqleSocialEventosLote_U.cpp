#include "nSqleSocialEventosLote_U.h"

#include "nCompactacaoXML_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr const char* kChaveTransacaoLoteSql =
    " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO";

TnParametros ChaveEventosLote(int codigoEmpresa, std::int64_t codigo) {
  return TnParametros{{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", TnValor(codigo)}};
}

}  // namespace

std::string TnSqleSocialEventosLote::PegarSqlUpdateStatusIDEvento() {
  return std::string("UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS") + kChaveTransacaoLoteSql;
}

std::string TnSqleSocialEventosLote::PegarSqlUpdateVinculoEventoLote() {
  return std::string("UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS, CODIGOESOCIALTRANSACAOLOTE = "
                     ":CODIGOESOCIALTRANSACAOLOTE") +
         kChaveTransacaoLoteSql;
}

std::string TnSqleSocialEventosLote::PegarSqlUpdateEventoSemLote() {
  return std::string("UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS, CODIGOESOCIALTRANSACAOLOTE = NULL") +
         kChaveTransacaoLoteSql;
}

std::string TnSqleSocialEventosLote::PegarSqlUpdateStatusLote() {
  // A new batch's attempt counter reads 0 from its first status on.
  return std::string("UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS, NUMTENTAENVIOCONSULTALOTE = "
                     "COALESCE(NUMTENTAENVIOCONSULTALOTE, 0)") +
         kChaveTransacaoLoteSql + " AND OPERACAO = 6";
}

std::string TnSqleSocialEventosLote::PegarSqlInsertXML() {
  // The transaction's own row is the one-row source: no row is made for a
  // transaction that does not exist, and none twice.
  return "INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO) SELECT T.CODIGOEMPRESA, "
         "T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND "
         "T.CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO AND NOT EXISTS (SELECT 1 FROM ESOCIALXML X WHERE "
         "X.CODIGOEMPRESA = T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO)";
}

std::string TnSqleSocialEventosLote::PegarSqlSubstituirXML() { return SqlSubstituirPedacoXML(); }

std::string TnSqleSocialEventosLote::PegarSqlUpdateXML(int tipoCon) { return SqlAcrescentarPedacoXML(tipoCon); }

namespace {

void EnfileirarStatusEventosLote(TBlockCommand& bloco, const std::string& sql, int codigoEmpresa, std::int64_t codigo,
                                 int status, const TnValor& lote = {}) {
  TnParametros p = ChaveEventosLote(codigoEmpresa, codigo);
  p.Adicionar("STATUS", status);
  if (!lote.EhNulo()) p.Adicionar("CODIGOESOCIALTRANSACAOLOTE", lote);
  bloco.Adicionar(sql, p);
}

}  // namespace

void TnSqleSocialEventosLote::EnfileirarUpdateStatusIDEvento(TBlockCommand& bloco, int codigoEmpresa,
                                                             std::int64_t codigo, int status) {
  EnfileirarStatusEventosLote(bloco, PegarSqlUpdateStatusIDEvento(), codigoEmpresa, codigo, status);
}

void TnSqleSocialEventosLote::EnfileirarUpdateVinculoEventoLote(TBlockCommand& bloco, int codigoEmpresa,
                                                                std::int64_t codigo, int status,
                                                                std::int64_t codigoLote) {
  EnfileirarStatusEventosLote(bloco, PegarSqlUpdateVinculoEventoLote(), codigoEmpresa, codigo, status,
                              TnValor(codigoLote));
}

void TnSqleSocialEventosLote::EnfileirarUpdateEventoSemLote(TBlockCommand& bloco, int codigoEmpresa,
                                                            std::int64_t codigo, int status) {
  EnfileirarStatusEventosLote(bloco, PegarSqlUpdateEventoSemLote(), codigoEmpresa, codigo, status);
}

void TnSqleSocialEventosLote::EnfileirarUpdateStatusLote(TBlockCommand& bloco, int codigoEmpresa,
                                                         std::int64_t codigoLote, int status) {
  EnfileirarStatusEventosLote(bloco, PegarSqlUpdateStatusLote(), codigoEmpresa, codigoLote, status);
}

std::size_t TnSqleSocialEventosLote::EnfileirarXMLEmPedacos(TBlockCommand& bloco, int codigoEmpresa,
                                                           std::int64_t codigo, std::string_view compactado) {
  const std::vector<std::string> pedacos = DividirEmPedacos(compactado);
  if (pedacos.empty()) return 0;
  const TnParametros chave = ChaveEventosLote(codigoEmpresa, codigo);
  bloco.Adicionar(PegarSqlInsertXML(), chave);
  const std::string acrescentar = PegarSqlUpdateXML(bloco.Conexao().PegarTipoCon());
  for (std::size_t i = 0; i < pedacos.size(); ++i) {
    TnParametros p = chave;
    p.Adicionar("PEDACO", pedacos[i]);
    bloco.Adicionar(i == 0 ? PegarSqlSubstituirXML() : acrescentar, p);
  }
  return pedacos.size();
}

std::size_t TnSqleSocialEventosLote::EnfileirarXMLTransacao(TBlockCommand& bloco, int codigoEmpresa,
                                                           std::int64_t codigo, std::string_view xml) {
  return EnfileirarXMLEmPedacos(bloco, codigoEmpresa, codigo, CompactarXML(xml));
}

}  // namespace bookkeeping
