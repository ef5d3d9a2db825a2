/*
 * Finds, for each series 2000 event, the rows of a competence that need a transaction, and records
 * one per row. PodeGerar holds the checks an event must pass, and AgendarEventos then opens the
 * event's query, ties the typed fields to the cursor and walks it. For each row the event class
 * supplies a key and a lookup for an earlier processed transaction, and both go to Gravar. The SQL
 * text and its values come from separate methods, so a parameter added to one needs its value at
 * the matching place in the other.
 */
#include "nRuvEFDReinfGerarEventosPeriodicosSerie2000_U.h"

#include <memory>

#include "platform/bookkeeping/nSQLEFDReinfEventosPeriodicos_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

// Rural production bought on an entry: the entry, its establishment and (with
// pessoa) the producer, the acquisition's own or else the entry's.
std::string ExpressaoAquisicaoRural(bool pessoa) {
  // Callers write their conditions with the aliases LF, L, P and E. P exists only when pessoa is
  // true, so a condition on P needs that form. The joins are inner: with pessoa, an acquisition
  // whose producer is not in PESSOA drops out. An acquisition without a person code on an entry of
  // person 801 counts as 801's.
  return std::string("LCTOFISENTFUNRURAL LF JOIN LCTOFISENT L ON L.CODIGOEMPRESA = LF.CODIGOEMPRESA AND "
                     "L.CHAVELCTOFISENT = LF.CHAVELCTOFISENT ") +
         (pessoa ? "JOIN PESSOA P ON P.CODIGOPESSOA = COALESCE(LF.CODIGOPESSOA, L.CODIGOPESSOA) " : "") +
         "JOIN ESTAB E ON E.CODIGOEMPRESA = LF.CODIGOEMPRESA AND E.CODIGOESTAB = L.CODIGOESTAB";
}

// Shared by R-2010 and R-2020. The other company comes before the establishment, and both
// ValoresEventoProcessado methods list their values in that order.
constexpr const char* kCondicaoOutraEmpresaEstab =
    " AND ESD.CODIGOOUTEMP = :pCodigoOutEmp AND ESD.CODIGOESTAB = :pCodigoEstab";

}  // namespace

// ---------------------------------------------------------------- the walk

TnValores TnEFDReinfGerarEventosPeriodicosSerie2000::ValoresAgendamento() const {
  // Company, then start and end of the competence, for queries that select by a date range. R-2050
  // and R-2060 override this because their totals are matched on a single date.
  return {FConfiguracao.CodigoEmpresa, FConfiguracao.CompetenciaInicial().Data(), FConfiguracao.CompetenciaFinal().Data()};
}

void TnEFDReinfGerarEventosPeriodicosSerie2000::AgendarEventos() {
  // The cursor is local and is destroyed on return, so the methods that read the current row have
  // a meaning only inside the loop below.
  std::unique_ptr<TnClientDataSet> cursor = AbrirFonte(PegarSQLAgendamento(), ValoresAgendamento());
  // Must come before the loop: ChaveLinha and ExisteEventoProcessado read the row through the
  // fields set here.
  MapearCursor(*cursor);
  // An empty cursor records nothing. The lookup runs once per row, so one run can mix both
  // outcomes: a key already processed is rectified (operation 4) and a new one is included
  // (operation 1).
  for (cursor->First(); !cursor->Eof(); cursor->Next()) Gravar(ChaveLinha(), ExisteEventoProcessado());
}

bool TnEFDReinfGerarEventosPeriodicosSerie2000::ExisteEventoProcessado() const {
  // Company and competence lead the list because the event's own condition is appended after them
  // in the SQL.
  TnValores valores{FConfiguracao.CodigoEmpresa, FConfiguracao.Competencia};
  for (TnValor& v : ValoresEventoProcessado()) valores.push_back(std::move(v));
  return Encontrou(
      SqlTransacaoProcessadaReinf(PegarEvento(), " AND ESD.COMPETENCIA = :pCompetencia" + CondicaoEventoProcessado()),
      valores);
}

// The result is appended straight after a condition, so it brings its own AND, or is empty when no
// establishment was chosen.
std::string TnEFDReinfGerarEventosPeriodicosSerie2000::FiltroEstab(const char* coluna) const {
  return FiltroInclusion(coluna, FConfiguracao.CodigoEstab);
}

std::string TnEFDReinfGerarEventosPeriodicosSerie2000::FiltroOutraEmpresa(const char* coluna) const {
  // An empty list means every other company. A text that is not a list of codes, such as "5) OR
  // (1=1", ends in an error message under the event and records no transaction.
  return FConfiguracao.OutraEmpresa.empty() ? std::string() : FilterInterval(coluna, FConfiguracao.OutraEmpresa);
}

// ---------------------------------------------------------------- R-2010

std::string TnEFDReinfGerarEventosPeriodicosR2010::PegarSQLAgendamento() const {
  return TnSQLeEFDReinfR2010::SqlAgendarEventoR2010(FConfiguracao);
}

void TnEFDReinfGerarEventosPeriodicosR2010::MapearCursor(TnClientDataSet& cursor) {
  // The map is taken once per cursor; its fields then give the values of whichever row the cursor
  // stands on.
  FMapCurR2010 = &MapaDoDataSet<TMapCurR2010>(cursor);
}

TnChaveEventoPeriodico TnEFDReinfGerarEventosPeriodicosR2010::ChaveLinha() const {
  // Names and values pair up by position. The competence is the record's, not the row's: other
  // company 5 on establishment 1 in May 2025 gives 1, 5, 01/05/2025, 1.
  return {{"CODIGOEMPRESA", "CODIGOOUTEMP", "COMPETENCIA", "CODIGOESTAB"},
          {FConfiguracao.CodigoEmpresa, FMapCurR2010->CODIGOOUTEMP->ComoInteger(), FConfiguracao.Competencia,
           FMapCurR2010->CODIGOESTAB->ComoInteger()}};
}

std::string TnEFDReinfGerarEventosPeriodicosR2010::CondicaoEventoProcessado() const {
  return kCondicaoOutraEmpresaEstab;
}

TnValores TnEFDReinfGerarEventosPeriodicosR2010::ValoresEventoProcessado() const {
  return {FMapCurR2010->CODIGOOUTEMP->ComoInteger(), FMapCurR2010->CODIGOESTAB->ComoInteger()};
}

// ---------------------------------------------------------------- R-2020, R-2030

std::string TnEFDReinfGerarEventosPeriodicosR2020::PegarSQLAgendamento() const {
  // DISTINCT reduces several receipts of one establishment and other company to a single
  // transaction. GPSOrigem() separates the events that share this query: origin 3 is scheduled as
  // R-2020 and origin 5 as R-2030.
  return "SELECT DISTINCT CODIGOOUTEMP, CODIGOESTAB FROM RECEBIMENTO WHERE CODIGOEMPRESA = :pCodigoEmpresa AND "
         "COMPET BETWEEN :pCompetIni AND :pCompetFim AND GPSORIGEM = " +
         std::to_string(GPSOrigem()) + FiltroEstab("CODIGOESTAB") + FiltroOutraEmpresa("CODIGOOUTEMP") +
         " ORDER BY CODIGOESTAB, CODIGOOUTEMP";
}

void TnEFDReinfGerarEventosPeriodicosR2020::MapearCursor(TnClientDataSet& cursor) {
  FMapCurR2020 = &MapaDoDataSet<TMapCurR2020>(cursor);
}

TnChaveEventoPeriodico TnEFDReinfGerarEventosPeriodicosR2020::ChaveLinha() const {
  return {{"CODIGOEMPRESA", "CODIGOESTAB", "COMPETENCIA", "CODIGOOUTEMP"},
          {FConfiguracao.CodigoEmpresa, FMapCurR2020->CODIGOESTAB->ComoInteger(), FConfiguracao.Competencia,
           FMapCurR2020->CODIGOOUTEMP->ComoInteger()}};
}

std::string TnEFDReinfGerarEventosPeriodicosR2020::CondicaoEventoProcessado() const {
  return kCondicaoOutraEmpresaEstab;
}

TnValores TnEFDReinfGerarEventosPeriodicosR2020::ValoresEventoProcessado() const {
  // The order follows kCondicaoOutraEmpresaEstab, with the other company first, and not
  // ChaveLinha, where the establishment comes first.
  return {FMapCurR2020->CODIGOOUTEMP->ComoInteger(), FMapCurR2020->CODIGOESTAB->ComoInteger()};
}

// ---------------------------------------------------------------- R-2040, R-2050

TnChaveEventoPeriodico TnEFDReinfGerarEventosPeriodicosPorEstab::ChaveLinha() const {
  // FCampoEstab is the only thing this class reads from the row. The MapearCursor of R-2040 and of
  // R-2050 must set it, since each has its own map type.
  return {{"CODIGOEMPRESA", "COMPETENCIA", "CODIGOESTAB"},
          {FConfiguracao.CodigoEmpresa, FConfiguracao.Competencia, FCampoEstab->ComoInteger()}};
}

std::string TnEFDReinfGerarEventosPeriodicosPorEstab::CondicaoEventoProcessado() const {
  return " AND ESD.CODIGOESTAB = :pCodigoEstab";
}

TnValores TnEFDReinfGerarEventosPeriodicosPorEstab::ValoresEventoProcessado() const {
  return {FCampoEstab->ComoInteger()};
}

std::string TnEFDReinfGerarEventosPeriodicosR2040::PegarSQLAgendamento() const {
  // Grouping gives one row per establishment however many other companies it has: 7 and 8 on
  // establishment 1 make one transaction. The other company filter still acts before the grouping,
  // so a list holding only 9 leaves no row in that case.
  return "SELECT CODIGOESTAB FROM OUTRAEMPPGTO WHERE CODIGOEMPRESA = :pCodigoEmpresa AND COMPET BETWEEN "
         ":pCompetIni AND :pCompetFim AND GPSORIGEM = 5" +
         FiltroEstab("CODIGOESTAB") + FiltroOutraEmpresa("CODIGOOUTEMP") +
         " GROUP BY CODIGOESTAB ORDER BY CODIGOESTAB";
}

void TnEFDReinfGerarEventosPeriodicosR2040::MapearCursor(TnClientDataSet& cursor) {
  FMapCurR2040 = &MapaDoDataSet<TMapCurR2040>(cursor);
  FCampoEstab = FMapCurR2040->CODIGOESTAB;
}

bool TnEFDReinfGerarEventosPeriodicosR2050::PodeGerar() {
  // The short circuit matters: the computation is looked up, and its messages added, only when the
  // common checks have passed.
  return TnEFDReinfGerarEventosPeriodicosPorEstab::PodeGerar() && ExisteApuracaoFunrural();
}

bool TnEFDReinfGerarEventosPeriodicosR2050::ExisteApuracaoFunrural() {
  // A computation stored on another establishment, such as 3, does not satisfy this check; it has
  // to be on establishment 1.
  if (ExisteApuracaoFiscal(kTipoImpostoFunrural)) return true;
  AdicionarErro(kMsgSemApuracaoFunrural);
  AdicionarErro(kMsgMenuApuracaoFunrural);
  return false;
}

// One row per federal inscription of the establishments that pass the
// filter: its lowest establishment with a Funrural total of the competence.
std::string TnEFDReinfGerarEventosPeriodicosR2050::PegarSQLAgendamento() const {
  // The filter sits in the subquery, so it chooses inscriptions and not the establishments to
  // report. With 3 and 4 sharing an inscription, a filter of 4 still yields 3, the lowest. Moving
  // the filter to the outer query would yield 4 and change the transaction's key.
  return "SELECT MIN(A.CODIGOESTAB) CODIGOESTAB FROM TOTALFUNRURALOPERACAOFIS A JOIN ESTAB E ON E.CODIGOEMPRESA = "
         "A.CODIGOEMPRESA AND E.CODIGOESTAB = A.CODIGOESTAB WHERE A.CODIGOEMPRESA = :pCodigoEmpresa AND "
         "A.DATATOTAL = :pCompetencia AND E.INSCRFEDERAL IN (SELECT E2.INSCRFEDERAL FROM ESTAB E2 WHERE "
         "E2.CODIGOEMPRESA = A.CODIGOEMPRESA" +
         FiltroEstab("E2.CODIGOESTAB") + ") GROUP BY E.INSCRFEDERAL ORDER BY 1";
}

TnValores TnEFDReinfGerarEventosPeriodicosR2050::ValoresAgendamento() const {
  return {FConfiguracao.CodigoEmpresa, FConfiguracao.Competencia};
}

void TnEFDReinfGerarEventosPeriodicosR2050::MapearCursor(TnClientDataSet& cursor) {
  FMapCurR2050 = &MapaDoDataSet<TMapCurR2050>(cursor);
  FCampoEstab = FMapCurR2050->CODIGOESTAB;
}

// ---------------------------------------------------------------- R-2055

bool TnEFDReinfGerarEventosPeriodicosR2055::PodeGerar() {
  // The checks run in this order and stop at the first failure, so a month without acquisitions
  // reports only that.
  return TnEFDReinfGerarEventosPeriodicosSerie2000::PodeGerar() && ExisteAquisicaoProducaoRural() && ValidarCAEPF();
}

bool TnEFDReinfGerarEventosPeriodicosR2055::ExisteAquisicaoProducaoRural() {
  // Applies the same filters as PegarSQLAgendamento, so the answer matches what the schedule will
  // find. A filter changed in one has to change in the other.
  const std::string condicao = "LF.CODIGOEMPRESA = :pCodigoEmpresa" + FiltroEstab("LF.CODIGOESTAB") +
                               " AND LF.DATALCTOFIS BETWEEN :pCompetenciaInicial AND :pCompetenciaFinal" +
                               FilterInterval("P.CODIGOPESSOA", FConfiguracao.CodigoPessoa);
  if (PegarTemRegistro(Conexao(), ExpressaoAquisicaoRural(true), "LF.CODIGOEMPRESA", condicao, ValoresAgendamento()))
    return true;
  AdicionarErro(kMsgSemAquisicaoProducaoRural);
  return false;
}

bool TnEFDReinfGerarEventosPeriodicosR2055::ValidarCAEPF() {
  const std::string condicao = "LF.CODIGOEMPRESA = :pCodigoEmpresa" + FiltroEstab("LF.CODIGOESTAB") +
                               " AND LF.DATALCTOFIS BETWEEN :pCompetenciaInicial AND :pCompetenciaFinal"
                               " AND E.TIPOINSCR IN (1, 3) AND COALESCE(E.INSCRCAEPF, '') = ''";
  // Here a record found is the failure: an acquisition on an establishment of inscription type 1
  // or 3 whose CAEPF is null or empty. Type 2 is not examined. The condition uses only LF and E,
  // so the producer join is left out.
  if (!PegarTemRegistro(Conexao(), ExpressaoAquisicaoRural(false), "LF.CODIGOEMPRESA", condicao,
                        ValoresAgendamento()))
    return true;
  AdicionarErro(kMsgEstabSemCAEPF);
  return false;
}

std::string TnEFDReinfGerarEventosPeriodicosR2055::PegarSQLAgendamento() const {
  // The row is per inscription and not per person code, so two persons registered with the same
  // inscription share one transaction on an establishment.
  return "SELECT DISTINCT LF.CODIGOESTAB, P.INSCRFEDERAL FROM " + ExpressaoAquisicaoRural(true) +
         " WHERE LF.CODIGOEMPRESA = :pCodigoEmpresa AND LF.DATALCTOFIS BETWEEN :pCompetenciaInicial AND "
         ":pCompetenciaFinal" +
         FiltroEstab("LF.CODIGOESTAB") + FilterInterval("P.CODIGOPESSOA", FConfiguracao.CodigoPessoa) +
         " ORDER BY LF.CODIGOESTAB, P.INSCRFEDERAL";
}

void TnEFDReinfGerarEventosPeriodicosR2055::MapearCursor(TnClientDataSet& cursor) {
  FMapCurR2055 = &MapaDoDataSet<TMapCurR2055>(cursor);
}

TnChaveEventoPeriodico TnEFDReinfGerarEventosPeriodicosR2055::ChaveLinha() const {
  return {{"CODIGOEMPRESA", "INSCRFEDERAL", "COMPETENCIA", "CODIGOESTAB"},
          {FConfiguracao.CodigoEmpresa, FMapCurR2055->INSCRFEDERAL->ComoString(), FConfiguracao.Competencia,
           FMapCurR2055->CODIGOESTAB->ComoInteger()}};
}

// An earlier R-2055 recorded by the person code of one with the same inscription counts.
std::string TnEFDReinfGerarEventosPeriodicosR2055::CondicaoEventoProcessado() const {
  // The outer parentheses keep the OR from cancelling the company, competence and establishment
  // conditions around it.
  return " AND (ESD.INSCRFEDERAL = :pInscrFederal1 OR CAST(ESD.CODIGOPESSOA AS VARCHAR(10)) IN (SELECT "
         "CAST(P2.CODIGOPESSOA AS VARCHAR(10)) FROM PESSOA P2 WHERE P2.INSCRFEDERAL = :pInscrFederal2)) AND "
         "ESD.CODIGOESTAB = :pCodigoEstab";
}

TnValores TnEFDReinfGerarEventosPeriodicosR2055::ValoresEventoProcessado() const {
  const std::string inscricao = FMapCurR2055->INSCRFEDERAL->ComoString();
  // The inscription goes in twice because the condition names it as two parameters, one for the
  // recorded inscription and one for the search among persons.
  return {inscricao, inscricao, FMapCurR2055->CODIGOESTAB->ComoInteger()};
}

// ---------------------------------------------------------------- R-2060

bool TnEFDReinfGerarEventosPeriodicosR2060::PodeGerar() {
  return TnEFDReinfGerarEventosPeriodicosSerie2000::PodeGerar() && ExisteApuracaoContribuicao();
}

bool TnEFDReinfGerarEventosPeriodicosR2060::ExisteApuracaoContribuicao() {
  // Same pattern as the Funrural check, with its own tax type; the second message follows the
  // first under the event's node.
  if (ExisteApuracaoFiscal(kTipoImpostoContribuicaoPatronal)) return true;
  AdicionarErro(kMsgSemApuracaoContribuicao);
  AdicionarErro(kMsgMenuApuracaoContribuicao);
  return false;
}

// The company's establishment 1 exists and passes the filter (an empty filter lets it pass).
bool TnEFDReinfGerarEventosPeriodicosR2060::Estabelecimento1Selecionado() const {
  // With a filter of 2, the two conditions on CODIGOESTAB cannot both hold, so the answer is no
  // and the works are left out.
  return PegarTemRegistro(Conexao(), "ESTAB", "CODIGOEMPRESA",
                          "CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOESTAB = 1" + FiltroEstab("CODIGOESTAB"),
                          TnValores{FConfiguracao.CodigoEmpresa});
}

std::string TnEFDReinfGerarEventosPeriodicosR2060::PegarSQLAgendamento() const {
  // An activity row counts when at least one of its four values is nonzero. A null compared with 0
  // is not true, so a row holding only nulls is skipped like one of zeros. The constant CODIGOOBRA
  // of 0 gives these rows the same columns as the works.
  std::string s =
      "SELECT DISTINCT A.CODIGOESTAB, CAST(0 AS INTEGER) CODIGOOBRA FROM TOTALCONTPATRONALATIVIDADE A WHERE "
      "A.CODIGOEMPRESA = :pCodigoEmpresa AND A.DATATOTAL = :pCompetencia" +
      FiltroEstab("A.CODIGOESTAB") +
      " AND (A.VLRADICAO <> 0 OR A.VLREXCLUSAO <> 0 OR A.VLRBASECALCULO <> 0 OR A.VLRIMPOSTO <> 0)";
  // The works belong to the company and carry establishment 0, so their selection hangs on
  // establishment 1. This half reuses the same two parameter names, which keeps ValoresAgendamento
  // valid with or without it.
  if (Estabelecimento1Selecionado())
    s += " UNION ALL SELECT DISTINCT CAST(0 AS SMALLINT) CODIGOESTAB, O.CODIGOOBRA FROM TOTALCONTPATRONALOBRA O "
         "WHERE O.CODIGOEMPRESA = :pCodigoEmpresa AND O.DATATOTAL = :pCompetencia";
  return s;
}

TnValores TnEFDReinfGerarEventosPeriodicosR2060::ValoresAgendamento() const {
  return {FConfiguracao.CodigoEmpresa, FConfiguracao.Competencia};
}

// The construction works (establishment 0) first.
void TnEFDReinfGerarEventosPeriodicosR2060::MapearCursor(TnClientDataSet& cursor) {
  // The query has no ORDER BY, so this index alone sets the order of recording: work 77 as 0;77
  // comes before establishment 1 as 1;0.
  cursor.SetIndexFieldNames("CODIGOESTAB;CODIGOOBRA");
  FMapCurR2060 = &MapaDoDataSet<TMapCurR2060>(cursor);
}

TnChaveEventoPeriodico TnEFDReinfGerarEventosPeriodicosR2060::ChaveLinha() const {
  return {{"CODIGOEMPRESA", "COMPETENCIA", "CODIGOESTAB", "CODIGOOBRA"},
          {FConfiguracao.CodigoEmpresa, FConfiguracao.Competencia, FMapCurR2060->CODIGOESTAB->ComoInteger(),
           FMapCurR2060->CODIGOOBRA->ComoInteger()}};
}

std::string TnEFDReinfGerarEventosPeriodicosR2060::CondicaoEventoProcessado() const {
  // Both columns are needed: all works share establishment 0 and differ only by CODIGOOBRA, while
  // all activity rows have work 0 and differ only by establishment.
  return " AND ESD.CODIGOESTAB = :pCodigoEstab AND ESD.CODIGOOBRA = :pCodigoObra";
}

TnValores TnEFDReinfGerarEventosPeriodicosR2060::ValoresEventoProcessado() const {
  return {FMapCurR2060->CODIGOESTAB->ComoInteger(), FMapCurR2060->CODIGOOBRA->ComoInteger()};
}

}  // namespace ostrel
