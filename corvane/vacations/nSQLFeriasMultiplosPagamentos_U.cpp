#include "nSQLFeriasMultiplosPagamentos_U.h"

namespace corvane {

namespace {

constexpr const char* kChaveFerias =
    " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAINICIAL = :DATAINICIAL "
    "AND DATAINICIALFERIAS = :DATAINICIALFERIAS";
// The debts name the acquisition period's start DATAINICIALPERAQUIS.
constexpr const char* kChaveDebito =
    " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAINICIALPERAQUIS = "
    ":DATAINICIAL AND DATAINICIALFERIAS = :DATAINICIALFERIAS AND (SITUACAODEBITO IS NULL OR SITUACAODEBITO = 1) "
    "AND CODIGOPROTOCOLO IS NULL";
constexpr const char* kUmaParcela = " AND SEQRECIBOFERIAS = :SEQRECIBOFERIAS";

}  // namespace

std::string TnSQLFeriasMultiplosPagamentos::BuscaPeriodoCalcNormalNaCompet() {
  return "SELECT PC.CODIGOTIPOCALC, MAX(PC.COMPET) AS COMPET FROM PERIODOCALCULO PC WHERE PC.CODIGOEMPRESA = "
         ":pCodigoEmpresa AND (PC.CODIGOTIPOCALC = 1 OR PC.CODIGOTIPOCALC = 8) GROUP BY PC.CODIGOTIPOCALC "
         "ORDER BY 2 DESC, 1";
}

std::string TnSQLFeriasMultiplosPagamentos::BuscaPeriodoCalculoEmpregadoNaCompet(bool parcela) {
  const char* janela =
      parcela ? "(:pDataPgto BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA)"
              : "(:pDataInicialFerias BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA OR :pDataFinalFerias "
                "BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA OR (PC.DATAINICIALFOLHA > :pDataInicialFerias "
                "AND PC.DATAFINALFOLHA < :pDataFinalFerias))";
  return std::string(
             "SELECT PC.CODIGOTIPOCALC, MIN(PC.COMPET) AS COMPET FROM PERIODOCALCULO PC JOIN FUNCPERCALCULO F ON "
             "F.CODIGOEMPRESA = PC.CODIGOEMPRESA AND F.CODIGOPERCALCULO = PC.CODIGOPERCALCULO WHERE "
             "PC.CODIGOEMPRESA = :pCodigoEmpresa AND F.CODIGOFUNCCONTR = :pCodigoFuncContr AND PC.CODIGOTIPOCALC = 1 "
             "AND ") +
         janela + " GROUP BY PC.CODIGOTIPOCALC";
}

std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteDebitoFolhaSeq() {
  return std::string("DELETE FROM DEBITOFOLHA") + kChaveDebito + kUmaParcela;
}
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteIRRFFolhaSeq() {
  return std::string("DELETE FROM IRRFFOLHA") + kChaveFerias + kUmaParcela;
}
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteReciboFeriasPagamentosParceladosComSequencia() {
  return std::string("DELETE FROM RECIBOFERIAS") + kChaveFerias + kUmaParcela;
}
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteReciboValeComSeq() {
  return std::string("DELETE FROM VALE") + kChaveFerias + kUmaParcela;
}

}  // namespace corvane
