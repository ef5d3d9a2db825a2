/*
 * Builds the queries that choose which event kind goes into the next batch and then fetch that
 * kind's transactions. Small helpers write the run's filter, the readiness test and the XML join
 * for a given alias, so that the choice and the fetch apply the same idea of ready. Kinds are
 * ranked through an inner join with ESOCIALPRECED, so a kind without a row there is neither
 * offered as a candidate nor fetched.
 */
#include "nSqlEnvioLoteEvento_U.h"

namespace ostrel {

namespace {

constexpr const char* kEventosTabelaLote =
    "('S-1000', 'S-1005', 'S-1010', 'S-1020', 'S-1030', 'S-1040', 'S-1050', 'S-1060', 'S-1070', 'S-1080')";

// The run's company, bookkeeping and environment on the alias.
std::string DaExecucaoLote(const std::string& a) {
  return a + ".CODIGOEMPRESA = :CODIGOEMPRESA AND " + a + ".ESCRITURACAO = :ESCRITURACAO AND " + a +
         ".TIPOAMBIENTE = :TIPOAMBIENTE";
}

// A ready transaction on the alias (its XML row joined as X + alias).
std::string ProntaLote(const std::string& a) {
  // Refers to the joined XML row, so a statement using this must also include JuntarXMLLote with
  // the same alias.
  return a + ".STATUS = 0 AND X" + a + ".XML IS NOT NULL";
}

std::string JuntarXMLLote(const std::string& a) {
  return " JOIN ESOCIALXML X" + a + " ON X" + a + ".CODIGOEMPRESA = " + a + ".CODIGOEMPRESA AND X" + a +
         ".CODIGOESOCIALTRANSACAO = " + a + ".CODIGOESOCIALTRANSACAO";
}

// One row per ready kind (its lowest code), with its precedence.
std::string CandidatosLote(const std::string& condicao, const std::string& ordem) {
  // The subquery repeats the readiness test so that the lowest code is taken among ready rows.
  // With code 10 lacking XML and code 12 ready, it picks 12; without the test it would pick 10,
  // which the outer filter drops, and the kind would vanish.
  return "SELECT P.ORDEM, T.CODIGOEMPRESA, T.TIPOAMBIENTE, T.EVENTO, T.VERSAOLEIAUTEESOCIAL FROM ESOCIALTRANSACAO T" +
         JuntarXMLLote("T") +
         " JOIN ESOCIALPRECED P ON P.ESCRITURACAO = T.ESCRITURACAO AND P.EVENTO = T.EVENTO WHERE " +
         DaExecucaoLote("T") + " AND " + ProntaLote("T") + condicao +
         " AND T.CODIGOESOCIALTRANSACAO = (SELECT MIN(U.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO U" +
         JuntarXMLLote("U") + " WHERE U.CODIGOEMPRESA = T.CODIGOEMPRESA AND U.ESCRITURACAO = T.ESCRITURACAO AND "
         "U.TIPOAMBIENTE = T.TIPOAMBIENTE AND U.EVENTO = T.EVENTO AND " +
         ProntaLote("U") + ") ORDER BY " + ordem;
}

}  // namespace

std::string TnSqlEnvioLoteEventoBuscarEventoOrdenado::PegarSqlTemEventoTabelaExclusao() {
  return "SELECT {LIMIT(1)} T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T WHERE " + DaExecucaoLote("T") +
         " AND T.STATUS = 0 AND T.ORIGEMTRANSACAO LIKE 'FINALIZACAO_EMPRESA%' AND T.EVENTO IN " + kEventosTabelaLote;
}

std::string TnSqlEnvioLoteEventoBuscarEventoOrdenado::PegarSqlOrdemInvertida() {
  return CandidatosLote(std::string(" AND T.EVENTO IN ") + kEventosTabelaLote, "P.ORDEM DESC");
}

std::string TnSqlEnvioLoteEventoBuscarEventoOrdenado::PegarSqlOrdemNormal() {
  // The -1 puts S-1298 ahead of every kind whose ORDEM is zero or more.
  return CandidatosLote("", "CASE WHEN T.EVENTO = 'S-1298' THEN -1 ELSE P.ORDEM END");
}

// Say transaction 20 of :EVENTO waits for 15, still scheduled: the first half rejects 20, and the
// second returns the kind of 15, provided its XML is stored. A null predecessor is compared as 0.
std::string TnSqlEnvioLoteEventoBuscarEventoOrdenado::PegarSqlTemTransacaoEvento() {
  // (a) the kind itself, free of scheduled predecessors; (b) the kind of a
  // ready predecessor of one of its scheduled transactions.
  return "SELECT {LIMIT(1)} T.EVENTO FROM ESOCIALTRANSACAO T" + JuntarXMLLote("T") + " WHERE " +
         DaExecucaoLote("T") + " AND " + ProntaLote("T") +
         " AND T.EVENTO = :EVENTO AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO A WHERE A.CODIGOEMPRESA = "
         "T.CODIGOEMPRESA AND A.ESCRITURACAO = T.ESCRITURACAO AND A.TIPOAMBIENTE = T.TIPOAMBIENTE AND A.STATUS = 0 "
         "AND A.CODIGOESOCIALTRANSACAO = COALESCE(T.CODIGOESOCIALTRANSACAOPRECED, 0))"
         " UNION "
         "SELECT {LIMIT(1)} A.EVENTO FROM ESOCIALTRANSACAO A" +
         JuntarXMLLote("A") + " WHERE " + DaExecucaoLote("A") + " AND " + ProntaLote("A") +
         " AND EXISTS (SELECT 1 FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = A.CODIGOEMPRESA AND T.ESCRITURACAO = "
         "A.ESCRITURACAO AND T.TIPOAMBIENTE = A.TIPOAMBIENTE AND T.STATUS = 0 AND T.EVENTO = :EVENTO AND "
         "T.CODIGOESOCIALTRANSACAOPRECED = A.CODIGOESOCIALTRANSACAO)"
         " ORDER BY 1";
}

std::string TnSqlEnvioLoteEventoCriarLote::PegarSqlEnvioLoteEvento() {
  // The NOT EXISTS does not look at the kind, so a single batch row in status 4 or 17 empties the
  // result for every :EVENTO of that company, bookkeeping and environment.
  return "SELECT T.CODIGOEMPRESA, T.EVENTO, T.CODIGOESOCIALTRANSACAO, T.DATA, T.OPERACAO, T.VERSAOLEIAUTEESOCIAL, "
         "T.IDEVENTO, XT.XML FROM ESOCIALTRANSACAO T" +
         JuntarXMLLote("T") +
         " JOIN ESOCIALPRECED P ON P.ESCRITURACAO = T.ESCRITURACAO AND P.EVENTO = T.EVENTO WHERE " +
         DaExecucaoLote("T") + " AND " + ProntaLote("T") +
         " AND T.EVENTO = :EVENTO AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO L WHERE L.CODIGOEMPRESA = "
         "T.CODIGOEMPRESA AND L.ESCRITURACAO = T.ESCRITURACAO AND L.TIPOAMBIENTE = T.TIPOAMBIENTE AND L.OPERACAO = 6 "
         "AND L.STATUS IN (4, 17)) ORDER BY T.CODIGOEMPRESA, P.ORDEM, T.CODIGOESOCIALTRANSACAO";
}

}  // namespace ostrel
