#include "nSqlMonitorTransmissaoEventos_U.h"

#include "platform/bookkeeping/nEnumeracoesTransacao_U.h"
#include "platform/framework/sql/nTraducaoSQL_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

std::string SelecaoEmpresasMonitor(const std::string& condicao) {
  return "SELECT ECFG.CODIGOEMPRESA   FROM ESOCIALCFG ECFG  WHERE EXISTS (SELECT 1 FROM ESOCIALCFG ECFG1 WHERE "
         "ECFG1.CODIGOEMPRESA = ECFG.CODIGOEMPRESA HAVING MAX(ECFG1.DATAINICIAL) = ECFG.DATAINICIAL)    AND " +
         condicao + "  GROUP BY ECFG.CODIGOEMPRESA  ORDER BY ECFG.CODIGOEMPRESA";
}

std::string StatusSelecaoMonitor(const TnStatusTransacaoEnum::Lista& lista) { return TnStatusTransacaoEnum::ValorParaSQL(lista, TIVALUE); }

// A transaction of the company in its configuration's environment.
std::string TransacaoNoAmbienteMonitor(const std::string& extra) {
  return "EXISTS (SELECT 1 FROM ESOCIALTRANSACAO TRA WHERE TRA.CODIGOEMPRESA = ECFG.CODIGOEMPRESA AND "
         "TRA.TIPOAMBIENTE = ECFG.TIPOAMBIENTE AND " +
         extra + ")";
}

std::string XMLDaTransacaoMonitor(const char* nulo) {
  return std::string("EXISTS (SELECT 1 FROM ESOCIALXML XML WHERE XML.CODIGOEMPRESA = TRA.CODIGOEMPRESA AND "
                     "XML.CODIGOESOCIALTRANSACAO = TRA.CODIGOESOCIALTRANSACAO AND XML.XML IS ") +
         nulo + ")";
}

}  // namespace

std::string TnSqlMonitorTransmissaoEventos::PegarSqlGeracaoTransacaoPreDados() {
  return SelecaoEmpresasMonitor(
      "EXISTS (SELECT 1 FROM ORDEMHISTORICOPREDADOS OHP WHERE OHP.CODIGOEMPRESA = ECFG.CODIGOEMPRESA)");
}

std::string TnSqlMonitorTransmissaoEventos::PegarSqlGeracaoTransacaoAutomatico(int tipoCon) {
  const std::string idade = tipoCon == kTipoConPostgreSQL
                                ? "(NOW() - LOG.DATAHORA) >= CAST('1 DAYS' AS INTERVAL)"
                                : "{TIMESTAMPDIFF(DAY, LOG.DATAHORA, {NOW()})} > 1";
  return SelecaoEmpresasMonitor(
      "NOT EXISTS (SELECT 1 FROM LOGMONITORTRANSMISSAOEVENTO LOG JOIN UTILITARIOTRANSMISSAOEVENTO UTI ON "
      "UTI.CODIGOUTILITARIO = LOG.CODIGOUTILITARIO WHERE LOG.CODIGOEMPRESA = ECFG.CODIGOEMPRESA AND "
      "LOG.CODIGOUTILITARIO = 4 AND " +
      idade + ")");
}

std::string TnSqlMonitorTransmissaoEventos::PegarSqlAgendarTransacoesSobDemanda() {
  return SelecaoEmpresasMonitor(TransacaoNoAmbienteMonitor("TRA.STATUS IN " + StatusSelecaoMonitor({TnStatusTransacao::stSobDemanda})));
}

std::string TnSqlMonitorTransmissaoEventos::PegarSqlGeracaoXMLEvento() {
  // No XML row, or a row without XML: what the XML step takes.
  return SelecaoEmpresasMonitor(TransacaoNoAmbienteMonitor("TRA.STATUS IN " + StatusSelecaoMonitor({TnStatusTransacao::stAgendada}) +
                                                    " AND NOT " + XMLDaTransacaoMonitor("NOT NULL")));
}

std::string TnSqlMonitorTransmissaoEventos::PegarSqlEnvioLoteEvento() {
  return SelecaoEmpresasMonitor(TransacaoNoAmbienteMonitor(
      "TRA.STATUS IN " + StatusSelecaoMonitor({TnStatusTransacao::stAgendada, TnStatusTransacao::stEnviada}) + " AND " +
      XMLDaTransacaoMonitor("NOT NULL")));
}

std::string TnSqlMonitorTransmissaoEventos::PegarSqlConsultarLoteEvento() {
  return SelecaoEmpresasMonitor(TransacaoNoAmbienteMonitor(
      "TRA.OPERACAO = " + TnOperacaoTransacaoEnum::ValorParaSQL(TnOperacaoTransacao::opLote, TIVALUE) +
      " AND TRA.STATUS IN " +
      StatusSelecaoMonitor({TnStatusTransacao::stValidada, TnStatusTransacao::stFalhaComunicacaoConsulta})));
}

}  // namespace ostrel
