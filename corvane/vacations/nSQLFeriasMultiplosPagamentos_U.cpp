#include "nSQLFeriasMultiplosPagamentos_U.h"

#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;

namespace {

std::string E(const std::string& condicao) { return condicao.empty() ? std::string() : " AND (" + condicao + ")"; }

constexpr const char* kChaveFerias =
    " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAINICIAL = :DATAINICIAL "
    "AND DATAINICIALFERIAS = :DATAINICIALFERIAS";
// The debts name the acquisition period's start DATAINICIALPERAQUIS.
constexpr const char* kChaveDebito =
    " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAINICIALPERAQUIS = "
    ":DATAINICIAL AND DATAINICIALFERIAS = :DATAINICIALFERIAS AND (SITUACAODEBITO IS NULL OR SITUACAODEBITO = 1) "
    "AND CODIGOPROTOCOLO IS NULL";
constexpr const char* kParcelas = " AND SEQRECIBOFERIAS > 1";
constexpr const char* kUmaParcela = " AND SEQRECIBOFERIAS = :SEQRECIBOFERIAS";

// The receipts of contracts not dismissed, with the current establishment
// and unit (latest transfer), the current union (latest) and the contract's
// calculation form.
std::string RecibosComContrato(const char* sequencia, const std::string& extra) {
  return std::string(
             "SELECT RF.*, FL.CODIGOESTAB, FL.CLASSIFORGAN, O.DESCRORGAN, FS.CODIGOSIND, FC.FORMACALCULO, "
             "FP.NOMEFUNC FROM RECIBOFERIAS RF "
             "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = RF.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR "
             "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
             "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = RF.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR "
             "AND ") +
         CondicaoVigente(
             {.tabela = "FUNCLOCAL", .coluna = "DATATRANSF", .linha = "FL", .chaves = ChavesContrato("FL")}) +
         " JOIN ESTAB ES ON ES.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ES.CODIGOESTAB = FL.CODIGOESTAB "
         "LEFT JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = FL.CODIGOEMPRESA AND O.CODIGOESTAB = FL.CODIGOESTAB "
         "AND O.CLASSIFORGAN = FL.CLASSIFORGAN "
         "LEFT JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = RF.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = "
         "RF.CODIGOFUNCCONTR AND " +
         CondicaoVigente({.tabela = "FUNCSINDICATO",
                          .coluna = "DATAINICIAL",
                          .linha = "FS",
                          .sub = "Y",
                          .chaves = ChavesContrato("FS")}) +
         " WHERE RF.DATAINICIALFERIAS BETWEEN :pDataInicialDE AND :pDataInicialATE AND FC.DATADEM IS NULL AND "
         "RF.SEQRECIBOFERIAS" +
         sequencia + extra;
}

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

std::string TnSQLFeriasMultiplosPagamentos::BuscarEvento() {
  return "SELECT CODIGOESTRUT, CODIGOEVENTO FROM EVENTO ORDER BY CODIGOESTRUT, CODIGOEVENTO";
}

std::string TnSQLFeriasMultiplosPagamentos::BuscarSQLAdtoFerias(const std::string& condicao) {
  return "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR FROM ADTOFERIAS A WHERE A.DATAINICIALFERIAS IS NULL AND "
         "A.DATAADTO BETWEEN :pDataInicialDE AND :pDataInicialATE" +
         E(condicao) + " GROUP BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR ORDER BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR";
}

std::string TnSQLFeriasMultiplosPagamentos::BuscarSQLEventosFerias(const std::string& condicao) {
  return "SELECT DISTINCT FE.CODIGOEMPRESA, FE.CODIGOFUNCCONTR, FE.DATAINICIAL, FE.DATAINICIALFERIAS, "
         "FE.SEQRECIBOFERIAS, FE.CODIGOEVENTO, FE.BASEEVENTO, FE.REFEREVENTO, FE.VALOREVENTO, FE.ORIGEMDADO, "
         "EV.CODIGOESTRUT FROM RECIBOFERIAS RF JOIN FERIASEVENTO FE ON FE.CODIGOEMPRESA = RF.CODIGOEMPRESA AND "
         "FE.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR AND FE.DATAINICIAL = RF.DATAINICIAL AND FE.DATAINICIALFERIAS = "
         "RF.DATAINICIALFERIAS AND FE.SEQRECIBOFERIAS = RF.SEQRECIBOFERIAS JOIN EVENTO EV ON EV.CODIGOEVENTO = "
         "FE.CODIGOEVENTO WHERE RF.SEQRECIBOFERIAS = 1" +
         E(condicao) + " ORDER BY 1, 2, 3, 4";
}

std::string TnSQLFeriasMultiplosPagamentos::BuscarSQLRecibosPrincipais(const std::string& condicao) {
  return RecibosComContrato(
             " = 1 AND NOT EXISTS (SELECT 1 FROM ADTOFERIAS A WHERE A.CODIGOEMPRESA = RF.CODIGOEMPRESA AND "
             "A.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR AND A.DATAINICIAL = RF.DATAINICIAL AND A.DATAINICIALFERIAS IS "
             "NULL AND A.DATAADTO BETWEEN RF.DATAINICIALFERIAS AND RF.DATAFINALFERIAS)",
             E(condicao)) +
         " ORDER BY RF.CODIGOEMPRESA, RF.CODIGOFUNCCONTR, RF.DATAINICIAL, RF.SEQRECIBOFERIAS, RF.DATAINICIALFERIAS";
}

std::string TnSQLFeriasMultiplosPagamentos::BuscarSQLRecibosParcelado(const std::string& condicao) {
  return RecibosComContrato(" > 1", E(condicao)) +
         " ORDER BY RF.CODIGOEMPRESA, RF.CODIGOFUNCCONTR, RF.DATAINICIAL, RF.SEQRECIBOFERIAS, RF.DATAINICIALFERIAS";
}

std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteDebitoFolha() {
  return std::string("DELETE FROM DEBITOFOLHA") + kChaveDebito + kParcelas;
}
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteDebitoFolhaSeq() {
  return std::string("DELETE FROM DEBITOFOLHA") + kChaveDebito + kUmaParcela;
}
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteIRRFFolha() {
  return std::string("DELETE FROM IRRFFOLHA") + kChaveFerias + kParcelas;
}
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteIRRFFolhaSeq() {
  return std::string("DELETE FROM IRRFFOLHA") + kChaveFerias + kUmaParcela;
}
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteReciboFeriasPagamentosParcelados() {
  return std::string("DELETE FROM RECIBOFERIAS") + kChaveFerias + kParcelas;
}
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteReciboFeriasPagamentosParceladosComSequencia() {
  return std::string("DELETE FROM RECIBOFERIAS") + kChaveFerias + kUmaParcela;
}
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteReciboVale() {
  return std::string("DELETE FROM VALE") + kChaveFerias + kParcelas;
}
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteReciboValeComSeq() {
  return std::string("DELETE FROM VALE") + kChaveFerias + kUmaParcela;
}

std::string TnSQLFeriasMultiplosPagamentos::SQLInsertFeriasMovim(int tipoCon) {
  return payroll::SQLGravarFeriasMovim(tipoCon);
}

std::string TnSQLFeriasMultiplosPagamentos::SQLInsertReciboFerias() {
  static constexpr const char* kColunas[] = {
      "CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "SEQRECIBOFERIAS", "DATAINICIALFERIAS", "DATAFINALFERIAS",
      "DATAABONO", "PAGAADTO13", "PAGAUMTERCO", "PERCENTUALRECIBOFERIAS", "DATAPGTO", "DESCADTO", "FORMAGERACAO",
      "DIASDOBROFERIAS", "DIASDOBROABONO", "TIPORECIBO", "DATARETORNOFERIAS", "DATAAVISO", "DATASOLICABONO",
      "DIASABONO", "CONCESSAOABONO", "DIASFERIAS", "DIASREMUN", "DESCONTPARCELA", "NUMEROPARCELA", "COMPETINICIAL",
      "DIASPREMIO", "CODIGOUSUARIO", "DESCPARVALE", "DATAHORALCTO", "DIASESTABILIDADE", "DESCTAXASIND",
      "ORIGEMDADO"};
  std::string colunas, valores;
  for (const char* c : kColunas) {
    colunas += (colunas.empty() ? "" : ", ") + std::string(c);
    valores += (valores.empty() ? ":" : ", :") + std::string(c);
  }
  return "INSERT INTO RECIBOFERIAS (" + colunas + ") VALUES (" + valores + ")";
}

}  // namespace corvane
