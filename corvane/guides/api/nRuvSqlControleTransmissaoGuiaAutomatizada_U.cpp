/*
 * Builds as text the SQL that reads and updates the automated guide list, and runs two of the
 * database steps around it. The list query is pieced together from shared fragments for the S-1299
 * and EFD-Reinf closings, and the updates share one SET part or one WHERE part. A row first
 * receives its service id through one of the CodigoAPI updates, and the status updates then find
 * it by that id, or by its own key when it has none. Writes go through ExecutarEscritaListaGuia,
 * which wraps each in a transaction.
 */
#include "nRuvSqlControleTransmissaoGuiaAutomatizada_U.h"

#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

namespace {

// The EFD-Reinf closing of the row's competence in its key table.
std::string EstadoFechamentoReinfGuia(const char* tabela, const char* coluna) {
  // The text stops before the closing parenthesis of EXISTS on purpose, so the same fragment can
  // be closed as it is or first narrowed with a condition on T.STATUS. It depends on the outer
  // query naming the guide list L.
  const std::string existe = std::string("EXISTS (SELECT 1 FROM ") + tabela +
                             " R JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
                             "T.CODIGOESOCIALTRANSACAO = R.CODIGOESOCIALTRANSACAO WHERE R.CODIGOEMPRESA = "
                             "L.CODIGOEMPRESA AND R.COMPETENCIA = L.COMPET";
  // The order of the WHEN branches decides the result: the processed test must precede the plain
  // existence test, because a closing with status 8 satisfies both and would otherwise show as
  // Pendente. A closing with status 1 fails the first test and falls to the second.
  return std::string(" CASE WHEN L.PROCESSAREINF = '0' THEN NULL WHEN ") + existe +
         " AND T.STATUS IN (8, 15)) THEN 'Sim' WHEN " + existe + ") THEN 'Pendente' ELSE 'Não' END AS " + coluna;
}

// The processed S-1299 of the row's competence: the year's annual one for
// 41, else the month's.
constexpr const char* kS1299DaLinhaGuia =
    " FROM ESOCIALDADOSS1299 F JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = F.CODIGOEMPRESA AND"
    " T.CODIGOESOCIALTRANSACAO = F.CODIGOESOCIALTRANSACAO WHERE F.CODIGOEMPRESA = L.CODIGOEMPRESA AND"
    " T.EVENTO = 'S-1299' AND T.STATUS IN (8, 15) AND ((L.TIPOAPURACAO = 41 AND F.INDAPURACAO = 2 AND"
    " EXTRACT(YEAR FROM F.COMPET) = EXTRACT(YEAR FROM L.COMPET)) OR (L.TIPOAPURACAO <> 41 AND"
    " F.INDAPURACAO = 1 AND F.COMPET = L.COMPET))";

}  // namespace

std::string TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlListaGuiaTotalizador() {
  return "SELECT L.CODIGOEMPRESA, L.COMPET, L.TIPOGUIA, L.TIPOAPURACAO, L.STATUS FROM LISTAGUIAAUTOMATIZADA L";
}

// The two date tests are an interval overlap against the whole month, so a start on the 15th still
// counts. The ORDER BY matters to InscricaoOutorgaVigente, which reads just the first row and so
// takes the lowest certificate code.
std::string TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSQLInscrFederalOutorga() {
  return "SELECT O.CODIGOCERTIFICADOOUTORGA, C.INSCRFEDERAL FROM OUTORGADO O"
         " INNER JOIN CERTIFICADOOUTORGA C ON C.CODIGOCERTIFICADOOUTORGA = O.CODIGOCERTIFICADOOUTORGA"
         " WHERE O.CODIGOEMPRESA = :CODIGOEMPRESA"
         " AND (O.INICIOVIGENCIA IS NULL OR O.INICIOVIGENCIA <= :COMPETFIM)"
         " AND (C.CERTIFDIGITALVENC IS NULL OR C.CERTIFDIGITALVENC >= :COMPETINICIO)"
         " ORDER BY O.CODIGOCERTIFICADOOUTORGA";
}

// The filter is pasted after "WHERE 1 = 1", so it must be empty or begin with a space and AND, and
// its columns must use the aliases of the inner query.
std::string TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlListaGuia(std::string_view filtro) {
  // SUM over no rows yields NULL even with the inner COALESCE, which covers null values in found
  // rows. The outer COALESCE in the list query turns that into 0. Debts count when their date
  // equals COMPET exactly.
  const std::string apuracao =
      "CASE WHEN L.TIPOGUIA = 1 THEN (SELECT SUM(COALESCE(D.VALORDEBITO, 0)) FROM DEBITOFGTS D WHERE "
      "D.CODIGOEMPRESA = L.CODIGOEMPRESA AND D.CODIGOIMPOSTO = 1000 AND D.DATALCTOCTR = L.COMPET) ELSE (SELECT "
      "SUM(COALESCE(D.VALORDEBITO, 0)) FROM DEBITOFEDERAL D WHERE D.CODIGOEMPRESA = L.CODIGOEMPRESA AND "
      "D.DATALCTOCTR = L.COMPET) END";
  // The outer SELECT exists so the difference can use the computed column by its alias. A guide
  // value of 0 against 300.25 of debts gives -300.25. The S-1299 fragment also comes without its
  // closing parenthesis, which lets the TRANSDCTFWEB column add one more condition.
  return "SELECT X.*, CAST(COALESCE(X.VALORGUIA, 0) - X.VALORAPURACAOTAVIREL AS NUMERIC(18, 2)) AS DIFERENCAAPURACAO"
         " FROM ("
         "SELECT L.CODIGOEMPRESA, E.NOMEESTAB, L.COMPET, L.TIPOGUIA, L.TIPOAPURACAO, L.PROCESSAREINF,"
         " L.DIAINICIOCONSULTA, L.STATUS, L.DATAHORAOBSERVACAO, L.OBSERVACAO, L.VALORGUIA,"
         " CAST(COALESCE(" +
         apuracao +
         ", 0) AS NUMERIC(18, 2)) AS VALORAPURACAOTAVIREL,"
         " CASE WHEN EXISTS (SELECT 1" +
         std::string(kS1299DaLinhaGuia) + ") THEN 'Sim' ELSE 'Não' END AS ENVIOU1299," +
         EstadoFechamentoReinfGuia("ESOCIALDADOSR2099", "ENVIOU2099") + "," +
         EstadoFechamentoReinfGuia("ESOCIALDADOSR4099", "ENVIOU4099") + ", CASE WHEN EXISTS (SELECT 1" +
         kS1299DaLinhaGuia +
         " AND F.TRANSDCTFWEB = '1') THEN 'Sim' ELSE 'Não' END AS TRANSDCTFWEB,"
         " L.ARREDONDAMENTO, L.ENVIOAUTOVANTA, L.TIPOENVIOVANTA, L.CODIGOCONFIGORIGEM, L.CODIGOAPI,"
         " L.TIPOENVIOAPI, E.INSCRFEDERAL AS PROCURADORPESSOAJURIDICA, E.INSCRFEDERAL AS INSCRICAOFEDERALCERTIFICADO,"
         " L.CODIGOFUNCCONTR, L.SEQRESCISAO, P.CPFFUNC, L.COMPET AS COMPETENCIACOMPLETA, L.ETAPAENVIO,"
         " L.CODIGOAPICONSULTA, E.TIPOINSCR,"
         " (SELECT G.UTILIZAROUTORGA FROM ESOCIALCFG G WHERE G.CODIGOEMPRESA = L.CODIGOEMPRESA AND G.DATAINICIAL ="
         " (SELECT MAX(H.DATAINICIAL) FROM ESOCIALCFG H WHERE H.CODIGOEMPRESA = L.CODIGOEMPRESA)) AS UTILIZAROUTORGA"
         " FROM LISTAGUIAAUTOMATIZADA L"
         " LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = L.CODIGOEMPRESA AND E.CODIGOESTAB = 1"
         " LEFT JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = L.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = L.CODIGOFUNCCONTR"
         " LEFT JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA"
         " WHERE 1 = 1" +
         std::string(filtro) + ") X ORDER BY X.CODIGOEMPRESA, X.COMPET, X.TIPOGUIA, X.TIPOAPURACAO";
}

namespace {
// Each statement starting with this needs all four values bound, and VALORGUIA is overwritten
// every time, even when just the status changes.
constexpr const char* kSetStatusListaGuia =
    "UPDATE LISTAGUIAAUTOMATIZADA SET STATUS = :STATUS, DATAHORAOBSERVACAO = :DATAHORAOBSERVACAO,"
    " OBSERVACAO = :OBSERVACAO, VALORGUIA = :VALORGUIA";
// TIPOGUIA is not part of this key, unlike in the status update for rows without a service id.
constexpr const char* kLinhaDaApuracaoGuia =
    " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND COMPET = :COMPET AND TIPOAPURACAO = :TIPOAPURACAO";
}  // namespace

std::string TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaStatusListaGuia() {
  return std::string(kSetStatusListaGuia) +
         " WHERE TIPOENVIOAPI = :TIPOENVIOAPI AND (CODIGOAPI = :ID1 OR CODIGOAPI = :ID2)";
}

std::string TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaStatusListaGuiaSemCodAPI() {
  return std::string(kSetStatusListaGuia) +
         " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND COMPET = :COMPET AND TIPOGUIA = :TIPOGUIA"
         " AND TIPOAPURACAO = :TIPOAPURACAO";
}

std::string TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaCodigoAPIListaGuiaCodEmpr() {
  return std::string(
             "UPDATE LISTAGUIAAUTOMATIZADA SET CODIGOAPI = :CODIGOAPI, TIPOENVIOAPI = :TIPOENVIOAPI,"
             " STATUS = 1") +
         kLinhaDaApuracaoGuia;
}

// Moving to step 2 also changes how the row is polled: ChaveStatusFGTSDigital then returns
// CODIGOAPI, and the statement status update, which demands step 1, no longer reaches the row.
std::string TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaCodigoAPIListaGuiaCodEmprFGTS() {
  return std::string(
             "UPDATE LISTAGUIAAUTOMATIZADA SET CODIGOAPI = :CODIGOAPI, TIPOENVIOAPI = :TIPOENVIOAPI,"
             " STATUS = 1, ETAPAENVIO = 2") +
         kLinhaDaApuracaoGuia;
}

// ETAPAENVIO is left as it was, so the row must already be in step 1 for its statement to be
// polled by CODIGOAPICONSULTA.
std::string TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaCodigoAPIExtratoCodEmprFGTS() {
  return std::string(
             "UPDATE LISTAGUIAAUTOMATIZADA SET CODIGOAPI = :CODIGOAPI, CODIGOAPICONSULTA = :CODIGOAPICONSULTA,"
             " TIPOENVIOAPI = :TIPOENVIOAPI, STATUS = 1") +
         kLinhaDaApuracaoGuia;
}

std::string TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaStatusExtratoListaGuia() {
  return std::string(kSetStatusListaGuia) +
         " WHERE TIPOENVIOAPI = :TIPOENVIOAPI AND ETAPAENVIO = 1 AND CODIGOAPICONSULTA = :CODIGOAPICONSULTA";
}

// Any day of the month will do as compet, since both bounds are derived from it: 20/03/2025
// searches 01/03/2025 to 31/03/2025. The inscription comes back with surrounding spaces trimmed.
std::optional<std::string> InscricaoOutorgaVigente(fw::TnDMConexao& conexao, const fw::TnValor& codigoEmpresa,
                                                   fw::TnData compet) {
  auto outorgas = conexao.Abrir(
      TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSQLInscrFederalOutorga(),
      {{"CODIGOEMPRESA", codigoEmpresa}, {"COMPETINICIO", compet.InicioDoMes()}, {"COMPETFIM", compet.FimDoMes()}}, 1);
  if (outorgas->IsEmpty()) return std::nullopt;
  return std::string(fw::ApararEspacos(outorgas->FieldByName("INSCRFEDERAL").ComoString()));
}

std::int64_t ExecutarEscritaListaGuia(fw::TnDMConexao& conexao, std::string_view sql, const fw::TnParametros& p) {
  return bookkeeping::EmTransacao(conexao, [&] { return conexao.Executar(sql, p); });
}

}  // namespace corvane
