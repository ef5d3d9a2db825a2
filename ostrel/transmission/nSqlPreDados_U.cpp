#include "nSqlPreDados_U.h"

#include "nSqlControlePreDados_U.h"

namespace ostrel {

namespace {

const std::string kColunasOrdemPreDados = "O.SEQHISTORICO, O.CODIGOEMPRESA, O.TABELAHISTORICO";

// The pre-data row of the group's company c for the change log row O.
const std::string kJaNosPreDados =
    "NOT EXISTS (SELECT 1 FROM ORDEMHISTORICOPREDADOS P WHERE P.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
    "P.SEQHISTORICO = O.SEQHISTORICO)";

}  // namespace

std::string TnSqlPreDados::PegarSqlJanelaOrdemHistorico() {
  return "SELECT {LIMIT(" + std::to_string(kLinhasJanelaPreDados) + ")} " + kColunasOrdemPreDados +
         " FROM ORDEMHISTORICO O ORDER BY O.SEQHISTORICO";
}

std::string TnSqlPreDados::PegarSqlJanelaPreDados() {
  return "SELECT {LIMIT(" + std::to_string(kLinhasJanelaPreDados) + ")} " + kColunasOrdemPreDados +
         " FROM ORDEMHISTORICOPREDADOS O WHERE O.CODIGOEMPRESA = :CODIGOEMPRESA ORDER BY O.SEQHISTORICO";
}

std::string TnSqlPreDados::PegarSqlTabelasOrdemHistorico() {
  return "SELECT DISTINCT O.TABELAHISTORICO FROM ORDEMHISTORICO O WHERE O.TABELAHISTORICO IS NOT NULL "
         "ORDER BY O.TABELAHISTORICO";
}

std::string TnSqlPreDados::PegarSqlTabelasPreDados() {
  return "SELECT DISTINCT O.TABELAHISTORICO FROM ORDEMHISTORICOPREDADOS O WHERE O.CODIGOEMPRESA = :CODIGOEMPRESA "
         "AND O.TABELAHISTORICO IS NOT NULL ORDER BY O.TABELAHISTORICO";
}

std::string TnSqlPreDados::PegarSqlHistoricoOrdem(std::string_view tabela, int tipoCon) {
  return "SELECT H.* FROM " + TnSqlControlePreDados::IdentificadorTabela(tabela, tipoCon) +
         " H JOIN ORDEMHISTORICO O ON O.SEQHISTORICO = H.SEQHISTORICO WHERE H.SEQHISTORICO <= :LIMITE "
         "ORDER BY H.SEQHISTORICO";
}

std::string TnSqlPreDados::PegarSqlHistoricoPreDados(std::string_view tabela, int tipoCon) {
  return "SELECT H.* FROM " + TnSqlControlePreDados::IdentificadorTabela(tabela, tipoCon) +
         " H JOIN ORDEMHISTORICOPREDADOS O ON O.SEQHISTORICO = H.SEQHISTORICO AND O.CODIGOEMPRESA = :CODIGOEMPRESA "
         "WHERE H.SEQHISTORICO <= :LIMITE ORDER BY H.SEQHISTORICO";
}

std::string TnSqlPreDados::PegarSqlLimiteOrdemHistorico() {
  return "SELECT MAX(O.SEQHISTORICO) AS LIMITE FROM ORDEMHISTORICO O";
}

std::string TnSqlPreDados::PegarSqlEmpresasConfiguradas() {
  return "SELECT DISTINCT C.CODIGOEMPRESA FROM ESOCIALCFG C ORDER BY C.CODIGOEMPRESA";
}

std::string TnSqlPreDados::PegarSqlReplicarPorEmpresa() {
  return "INSERT INTO ORDEMHISTORICOPREDADOS (SEQHISTORICO, CODIGOEMPRESA, TABELAHISTORICO) "
         "SELECT O.SEQHISTORICO, C.CODIGOEMPRESA, O.TABELAHISTORICO FROM ORDEMHISTORICO O "
         "JOIN ESOCIALCFG C ON C.CODIGOEMPRESA = O.CODIGOEMPRESA AND C.DATAINICIAL = (SELECT MAX(C1.DATAINICIAL) "
         "FROM ESOCIALCFG C1 WHERE C1.CODIGOEMPRESA = C.CODIGOEMPRESA) "
         "WHERE O.CODIGOEMPRESA BETWEEN :DE AND :ATE AND O.SEQHISTORICO <= :LIMITE AND " +
         kJaNosPreDados;
}

std::string TnSqlPreDados::PegarSqlReplicarSemEmpresa() {
  return "INSERT INTO ORDEMHISTORICOPREDADOS (SEQHISTORICO, CODIGOEMPRESA, TABELAHISTORICO) "
         "SELECT O.SEQHISTORICO, C.CODIGOEMPRESA, O.TABELAHISTORICO FROM ORDEMHISTORICO O "
         "CROSS JOIN (SELECT DISTINCT E.CODIGOEMPRESA FROM ESOCIALCFG E WHERE E.CODIGOEMPRESA BETWEEN :DE AND :ATE) C "
         "WHERE O.CODIGOEMPRESA IS NULL AND O.SEQHISTORICO <= :LIMITE AND " +
         kJaNosPreDados;
}

std::string TnSqlPreDados::PegarSqlExcluirPessoaSemContrato() {
  return "DELETE FROM ORDEMHISTORICOPREDADOS P WHERE UPPER(TRIM(P.TABELAHISTORICO)) = 'FUNCPESSOAHS' AND "
         "P.CODIGOEMPRESA BETWEEN :DE AND :ATE AND NOT EXISTS (SELECT 1 FROM FUNCPESSOAHS H JOIN FUNCCONTRATO F "
         "ON F.CODIGOFUNCPESSOA = H.CODIGOFUNCPESSOA AND F.CODIGOEMPRESA = P.CODIGOEMPRESA "
         "WHERE H.SEQHISTORICO = P.SEQHISTORICO)";
}

std::string TnSqlPreDados::PegarSqlExcluirTerceiroSemBanco() {
  return "DELETE FROM ORDEMHISTORICOPREDADOS P WHERE UPPER(TRIM(P.TABELAHISTORICO)) = 'TERCEIROHS' AND "
         "P.CODIGOEMPRESA BETWEEN :DE AND :ATE AND NOT EXISTS (SELECT 1 FROM TERCEIROHS H JOIN TERCEIROBANCO B "
         "ON B.CODIGOTERC = H.CODIGOTERC AND B.CODIGOEMPRESA = P.CODIGOEMPRESA "
         "WHERE H.SEQHISTORICO = P.SEQHISTORICO)";
}

std::string TnSqlPreDados::PegarSqlExcluirOrdemHistorico() {
  return "DELETE FROM ORDEMHISTORICO WHERE SEQHISTORICO <= :LIMITE";
}

std::string TnSqlPreDados::PegarSqlExcluirPreDadosEmpresasEncerradas() {
  return "DELETE FROM ORDEMHISTORICOPREDADOS WHERE CODIGOEMPRESA IN (SELECT H.CODIGOEMPRESA FROM HISTORICOEMPRESA H "
         "WHERE H.CODIGOESTAB = 1 AND H.TIPOEVENTO IN (3, 4) AND H.DATAEVENTO < {NOW()})";
}

std::string TnSqlPreDados::PegarSqlExcluirHistoricoSemPreDados(std::string_view tabela, int tipoCon) {
  return "DELETE FROM " + TnSqlControlePreDados::IdentificadorTabela(tabela, tipoCon) +
         " WHERE SEQHISTORICO <= :LIMITE AND NOT EXISTS (SELECT 1 FROM ORDEMHISTORICOPREDADOS P "
         "WHERE P.SEQHISTORICO = " + TnSqlControlePreDados::IdentificadorTabela(tabela, tipoCon) + ".SEQHISTORICO)";
}

}  // namespace ostrel
