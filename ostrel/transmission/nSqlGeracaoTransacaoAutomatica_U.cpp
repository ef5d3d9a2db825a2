/*
 * Builds the queries that find contracts, notices, leaves and dependants due for an automatic
 * transaction, and the updates that mark them as handled. Selects and updates of notices and
 * leaves share their condition text, so with the same values they address the same rows. The
 * updates set the very flag that this condition tests, so the rows must be read before they are
 * flagged. Date arithmetic differs per engine and is kept in small methods that return SQL
 * fragments.
 */
#include "nSqlGeracaoTransacaoAutomatica_U.h"

#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nTraducaoSQL_U.h"

namespace ostrel {

using namespace fw;

namespace {

// Both suffixes complete a comparison whose left side is the day difference; this one reads "
// BETWEEN -15 AND 15".
const std::string kJanelaAutomatica = " BETWEEN -" + std::to_string(kDiasJanelaAutomatica) + " AND " +
                            std::to_string(kDiasJanelaAutomatica);
// Has no counterpart for dates more than 15 days ahead: those are in neither result until :HOJE
// comes closer.
const std::string kForaJanelaAutomatica = " > " + std::to_string(kDiasJanelaAutomatica);

// Ends with the bare day difference, so the caller must append one of the two window suffixes.
// Null day counts are read as 0 and exclude the contract, while a null flag counts as not sent.
std::string CondicaoContratosExperiencia(int tipoCon) {
  return " FROM FUNCCONTRATO F JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR "
         "WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND F.DATADEM IS NULL AND F.CATEGESOCIAL = 101 AND "
         "COALESCE(F.DIACONTREXP, 0) <> 0 AND COALESCE(F.DIAPRORROGCONTREXP, 0) <> 0 AND T.TIPOCONTR = '02' AND "
         "COALESCE(F.ENVIOUPRORROGESOCIAL, '0') = '0' AND " +
         TnSqlGeracaoTransacaoAutomatica::DiferencaDias(TnSqlGeracaoTransacaoAutomatica::DataProrrogacao(tipoCon),
                                                        tipoCon);
}

// The test against :HOJE leaves only differences of 0 or more, so the window acts as 0 to 15. On
// 20 March a leave ended on 10 March (10) is inside and one ended on 1 March (19) is outside. A
// leave without DATATERMINO fails the comparison and is left out.
std::string CondicaoAfastamentos(int tipoCon) {
  return " WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA AND A.DATATERMINO <= :HOJE AND "
         "COALESCE(A.ENVIOUAFASTAMENTOESOCIAL, '0') = '0' AND " +
         TnSqlGeracaoTransacaoAutomatica::DiferencaDias("A.DATATERMINO", tipoCon);
}

constexpr const char* kCondicaoAvisosPrevios =
    " WHERE A.CODIGOEMPRESA = CAST(:CODIGOEMPRESA AS SMALLINT) AND COALESCE(A.ENVIOUAVISOPREVIOESOCIAL, '0') = '0' "
    "AND ((A.INICIOCONTAGEM = '2' AND A.DATAAVPREVIO < :HOJE) OR (A.INICIOCONTAGEM = '1' AND A.DATAAVPREVIO <= :HOJE))";

}  // namespace

// The casts to DATE make PostgreSQL return a whole number of days; subtracting timestamps would
// give an interval, which cannot be compared with 15.
std::string TnSqlGeracaoTransacaoAutomatica::DiferencaDias(std::string_view data, int tipoCon) {
  if (tipoCon == kTipoConPostgreSQL) return "(CAST(:HOJE AS DATE) - CAST(" + std::string(data) + " AS DATE))";
  return "DATEDIFF(DAY FROM CAST(" + std::string(data) + " AS DATE) TO CAST(:HOJE AS DATE))";
}

// Admission on 1 March with 45 experience days gives 1 March plus 44, that is 14 April, the last
// day of the first period.
std::string TnSqlGeracaoTransacaoAutomatica::DataProrrogacao(int tipoCon) {
  if (tipoCon == kTipoConPostgreSQL) return "(F.DATAADM + (F.DIACONTREXP - 1))";
  return "DATEADD(DAY, F.DIACONTREXP - 1, F.DATAADM)";
}

std::string TnSqlGeracaoTransacaoAutomatica::PegarSqlContratosExperiencia(int tipoCon) {
  return "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, " + DataProrrogacao(tipoCon) + " AS DATAPRORROGACAO" +
         CondicaoContratosExperiencia(tipoCon) + kJanelaAutomatica + " ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR";
}

std::string TnSqlGeracaoTransacaoAutomatica::PegarSqlContratosExperienciaForaJanela(int tipoCon) {
  return "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, " + DataProrrogacao(tipoCon) + " AS DATAPRORROGACAO" +
         CondicaoContratosExperiencia(tipoCon) + kForaJanelaAutomatica + " ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR";
}

std::string TnSqlGeracaoTransacaoAutomatica::PegarSqlUpdateContratos(std::string_view contratos) {
  return "UPDATE FUNCCONTRATO SET ENVIOUPRORROGESOCIAL = '1' WHERE CODIGOEMPRESA = :CODIGOEMPRESA" +
         FilterInterval("CODIGOFUNCCONTR", contratos);
}

// Tests neither the flag nor the window, so it still finds the contracts after
// PegarSqlUpdateContratos has run. DATAINICIAL is one day after DataProrrogacao: 15 April for an
// admission on 1 March with 45 days.
std::string TnSqlGeracaoTransacaoAutomatica::PegarSqlContratosSinalizados(std::string_view contratos, int tipoCon) {
  return "SELECT F.*, " + std::string(tipoCon == kTipoConPostgreSQL ? "(F.DATAADM + F.DIACONTREXP)"
                                                                    : "DATEADD(DAY, F.DIACONTREXP, F.DATAADM)") +
         " AS DATAINICIAL FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA" +
         FilterInterval("F.CODIGOFUNCCONTR", contratos) + " ORDER BY F.CODIGOFUNCCONTR";
}

std::string TnSqlGeracaoTransacaoAutomatica::PegarSqlAvisosPrevios() {
  return std::string("SELECT A.* FROM FUNCAVISOPREVIO A") + kCondicaoAvisosPrevios +
         " ORDER BY A.CODIGOFUNCCONTR, A.COMPLEMENTAR, A.SEQ";
}

std::string TnSqlGeracaoTransacaoAutomatica::PegarSqlUpdateAvisosPrevios() {
  return std::string("UPDATE FUNCAVISOPREVIO A SET ENVIOUAVISOPREVIOESOCIAL = '1'") + kCondicaoAvisosPrevios;
}

std::string TnSqlGeracaoTransacaoAutomatica::PegarSqlAfastamentos(int tipoCon) {
  return "SELECT A.* FROM AFASTAMENTO A" + CondicaoAfastamentos(tipoCon) + kJanelaAutomatica +
         " ORDER BY A.CODIGOFUNCCONTR, A.DATAAFAST, A.SEQ";
}

// A null STATUSENVIOESOCIAL is not equal to 0, so it falls to the ELSE and becomes 3.
std::string TnSqlGeracaoTransacaoAutomatica::PegarSqlUpdateAfastamentos(int tipoCon) {
  return "UPDATE AFASTAMENTO A SET ENVIOUAFASTAMENTOESOCIAL = '1', STATUSENVIOESOCIAL = CASE WHEN "
         "A.STATUSENVIOESOCIAL = 0 THEN 0 ELSE 3 END" +
         CondicaoAfastamentos(tipoCon) + kJanelaAutomatica;
}

std::string TnSqlGeracaoTransacaoAutomatica::PegarSqlAfastamentosForaJanela(int tipoCon) {
  return "SELECT A.CODIGOFUNCCONTR, A.DATAAFAST, A.SEQ, A.DATATERMINO FROM AFASTAMENTO A" +
         CondicaoAfastamentos(tipoCon) + kForaJanelaAutomatica + " ORDER BY A.CODIGOFUNCCONTR, A.DATAAFAST, A.SEQ";
}

// MAX(1) keeps the subquery to a single value, 1 or null, even when several exclusion periods
// cover the day; a plain SELECT 1 would fail on two rows. A period without DATAFINAL counts as
// still open.
std::string TnSqlGeracaoTransacaoAutomatica::PegarSqlDependentes() {
  return "SELECT D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, D.CODIGODEPEND, D.DATANASC, D.IDADELIMIR, D.PARENTESCO, "
         "D.FORMACONTROLEIR, D.EHDEPENDENTEIR, (SELECT MAX(1) FROM DEPENDPERIR P WHERE P.CODIGOEMPRESA = "
         "D.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR AND P.CODIGODEPEND = D.CODIGODEPEND AND "
         "P.DATAINICIAL <= :HOJE AND (P.DATAFINAL >= :HOJE OR P.DATAFINAL IS NULL)) AS TEMPERIODOEXCLUSAO "
         "FROM DEPENDENTE D WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA AND D.DATAFIMIR < :HOJE AND "
         "D.EHDEPENDENTEIR = '1' ORDER BY D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, D.CODIGODEPEND";
}

// Storing anything but '1' takes the dependant out of PegarSqlDependentes from then on.
std::string TnSqlGeracaoTransacaoAutomatica::PegarSqlUpdateDependente() {
  return "UPDATE DEPENDENTE SET EHDEPENDENTEIR = :EHDEPENDENTEIR WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
         "CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND CODIGODEPEND = :CODIGODEPEND";
}

std::string TnSqlGeracaoTransacaoAutomatica::PegarSqlDependente() {
  return "SELECT D.* FROM DEPENDENTE D WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA AND "
         "D.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND D.CODIGODEPEND = :CODIGODEPEND";
}

}  // namespace ostrel
