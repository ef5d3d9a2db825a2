/*
 * Builds and runs the SQL that copies workers, calculated items and leaves of one company into the
 * staging tables LANCPERANTFUNC, LANCPERANTEV and LANCPERANTAFAST, and supplies the statements
 * that later read the staged changes and carry leaves back to AFASTAMENTO.
 * MontarParametrosLancPerAnt normalises the period and filters, SetarParametros hands them to the
 * SQL object, and PopularGrids then selects, converts and queues the rows before writing them in
 * one transaction. The parameters must be set before PopularGrids or ParametrosSelecao is called.
 * STATUS links loading and saving: rows are loaded with 1, and the later statements pick up only
 * other values.
 */
#include "nRuvLancPeriodosAnterioresSQL_U.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nMergeUpsert_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- parameters

std::string TnRuvLancPerAntParams::TextoContratoFiltro() const {
  // The alias FC stands for a different table in each selection, but each of them has
  // CODIGOFUNCCONTR, so the same text fits all three. Zero or a negative contract means no filter.
  return contrato_ > 0 ? " AND FC.CODIGOFUNCCONTR = :ContratoFiltro" : "";
}

std::string TnRuvLancPerAntParams::TextoEstabFiltro() const {
  // FL is the workplace joined by JuncaoLocal. That is a left join, so workers without a workplace
  // row are normally kept, but this condition drops them because their FL.CODIGOESTAB is null.
  return estab_ > 0 ? " AND FL.CODIGOESTAB = :EstabFiltro" : "";
}

// Uses the same tests as the two text methods, so a parameter is bound exactly when its
// placeholder is in the statement. Change a condition in both places or the two will disagree.
void TnRuvLancPerAntParams::AdicionarFiltros(TnParametros& parametros) const {
  if (contrato_ > 0) parametros.Adicionar("ContratoFiltro", contrato_);
  if (estab_ > 0) parametros.Adicionar("EstabFiltro", estab_);
}

// Reduces the period to whole months. With type 1, 15/01/2024 to 10/03/2024 gives CompetInicial
// 01/01, CompetFinal 01/03 and FimCompetFinal 31/03.
std::unique_ptr<TnRuvLancPerAntParams> MontarParametrosLancPerAnt(int codigoEmpresa, int codigoTipoCalc,
                                                                  TnData competIni, TnData competFim,
                                                                  TnData dataPgto, int codigoFuncContr,
                                                                  int codigoEstab, std::string ideDmDev) {
  auto p = std::make_unique<TnRuvLancPerAntParams>();
  p->CodigoEmpresa = codigoEmpresa;
  p->CodTipoCalculo = codigoTipoCalc;
  p->CompetInicial = competIni.EhZero() ? competIni : competIni.InicioDoMes();
  // Only type 1 keeps a separate end; other types, or a zero end date, collapse the range to the
  // starting month. For type 2 the same dates give 01/01/2024 to 31/01/2024. Zero dates pass
  // through without month arithmetic.
  const TnData fim = codigoTipoCalc != 1 || competFim.EhZero() ? p->CompetInicial : competFim;
  p->CompetFinal = fim.EhZero() ? fim : fim.InicioDoMes();
  p->FimCompetFinal = p->CompetFinal.EhZero() ? p->CompetFinal : p->CompetFinal.FimDoMes();
  p->DataPgto = dataPgto;
  p->IdeDmDev = std::move(ideDmDev);
  p->SetContratoFiltro(codigoFuncContr);
  p->SetEstabFiltro(codigoEstab);
  return p;
}

// Runs the work between StartTransaction and Commit on the host's current connection. An exception
// from the work or from Commit itself rolls back and is rethrown, so the caller still sees the
// failure.
void EmTransacaoLancPerAnt(const std::function<void()>& trabalho) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  conexao.StartTransaction();
  try {
    trabalho();
    conexao.Commit();
  } catch (...) {
    conexao.RollBack();
    throw;
  }
}

// The name returned here serves both the INSERT text and the dictionary lookup in TnLinhaStaging,
// so the two always refer to the same table.
const char* TabelaLancPerAnt(TnTabela tabela) {
  switch (tabela) {
    case TnTabela::tnFuncionarios:
      return "LANCPERANTFUNC";
    case TnTabela::tnEventos:
      return "LANCPERANTEV";
    case TnTabela::tnAfastamentos:
      return "LANCPERANTAFAST";
  }
  return "";
}

// ---------------------------------------------------------------- statements

namespace {

// The two places PopularGrids fills with the filters.
constexpr std::string_view kLugarContrato = "/*ContratoFiltro*/";
// Both markers are written as SQL comments, so a statement whose markers are not replaced still
// parses and simply runs unfiltered.
constexpr std::string_view kLugarEstab = "/*EstabFiltro*/";

// The workplace in force at :limite, as FL.
std::string JuncaoLocal(const char* contrato, const char* limite) {
  // Picks the latest transfer on or before the limit. With transfers on 01/01 and 15/03, a limit
  // of 28/02 selects the 01/01 row. The limit argument is a parameter name without its colon, and
  // the calling statement must bind it.
  return std::string(" LEFT JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = ") + contrato +
         ".CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = " + contrato +
         ".CODIGOFUNCCONTR AND FL.DATATRANSF = (SELECT MAX(L.DATATRANSF) FROM FUNCLOCAL L"
         " WHERE L.CODIGOEMPRESA = " +
         contrato + ".CODIGOEMPRESA AND L.CODIGOFUNCCONTR = " + contrato +
         ".CODIGOFUNCCONTR AND L.DATATRANSF <= :" + limite + ")";
}

// Selects contracts that overlap the range. For January to March 2024, a dismissal on 31/12/2023
// is left out, one on 05/01/2024 is kept, and an admission on 20/03/2024 is kept because
// :CompetFim is bound here to the last day of the final month.
const std::string kSQLFuncionarios =
    "SELECT FC.CODIGOEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR, FP.CPFFUNC, FP.NOMEFUNC, FC.DATAADM, FC.DATADEM"
    " FROM FUNCCONTRATO FC"
    " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA" +
    JuncaoLocal("FC", "CompetFim") +
    " WHERE FC.CODIGOEMPRESA = :CodigoEmpresa"
    " AND (FC.DATADEM >= :CompetIni OR FC.DATADEM IS NULL)"
    " AND FC.DATAADM <= :CompetFim" +
    std::string(kLugarContrato) + std::string(kLugarEstab) + " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR";

// The workers are those of the worker selection: admitted by the last day of
// the range (:FimCompetFinal), so that a worker admitted inside it comes with
// his items.
const std::string kSQLEventos =
    "SELECT DISTINCT PC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, PC.CODIGOPERCALCULO, PC.COMPET,"
    " CE.CODIGOEVENTO,"
    " COALESCE(CP.BASEEVENTO, CE.BASEEVENTO) AS BASEEVENTO,"
    " COALESCE(CP.REFEREVENTO, CE.REFEREVENTO) AS REFEREVENTO,"
    " COALESCE(CP.VALOREVENTO, CE.VALOREVENTO) AS VALOREVENTO,"
    " CASE WHEN EVV.CODIGOEMPRESA IS NULL THEN '0' ELSE '1' END AS VARIAVEL,"
    " CP.CODIGOPROFTIPOAULA"
    " FROM PERIODOCALCULO PC"
    " JOIN FUNCPERCALCULO FC ON FC.CODIGOEMPRESA = PC.CODIGOEMPRESA AND FC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO"
    " JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = FC.CODIGOPERCALCULO"
    " AND CE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
    " LEFT JOIN CALCULOPROF CP ON CP.CODIGOEMPRESA = CE.CODIGOEMPRESA AND CP.CODIGOPERCALCULO = CE.CODIGOPERCALCULO"
    " AND CP.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR AND CP.CODIGOEVENTO = CE.CODIGOEVENTO"
    " LEFT JOIN EVENTOVARIAVEL EVV ON EVV.CODIGOEMPRESA = CE.CODIGOEMPRESA"
    " AND EVV.CODIGOPERCALCULO = CE.CODIGOPERCALCULO AND EVV.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR"
    " AND EVV.CODIGOEVENTO = CE.CODIGOEVENTO"
    " AND (EVV.CODIGOPROFTIPOAULA = CP.CODIGOPROFTIPOAULA OR EVV.CODIGOPROFTIPOAULA IS NULL)"
    " JOIN FUNCCONTRATO B ON B.CODIGOEMPRESA = FC.CODIGOEMPRESA AND B.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR" +
    JuncaoLocal("FC", "FimCompetFinal") +
    " WHERE PC.CODIGOEMPRESA = :CodigoEmpresa"
    " AND (B.DATADEM >= :CompetIni OR B.DATADEM IS NULL)"
    " AND B.DATAADM <= :FimCompetFinal"
    " AND PC.COMPET BETWEEN :CompetIni AND :CompetFim"
    " AND PC.CODIGOTIPOCALC = :TipoCalc"
    " AND CE.CODIGOEVENTO < 5000" +
    std::string(kLugarContrato) + std::string(kLugarEstab) +
    " ORDER BY PC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, PC.CODIGOPERCALCULO, PC.COMPET, CE.CODIGOEVENTO,"
    " CP.CODIGOPROFTIPOAULA";

// Likewise the workers admitted by the last day of the range (:CompetFim).
const std::string kSQLAfastamentos =
    "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.DATAAFAST, FC.SEQ, FC.CODIGOSIT, FC.DATATERMINO,"
    " FC.PERDEFERIAS, FC.PERDEDSR"
    " FROM AFASTAMENTO FC"
    " JOIN FUNCCONTRATO B ON B.CODIGOEMPRESA = FC.CODIGOEMPRESA AND B.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR" +
    JuncaoLocal("FC", "CompetFim") +
    " WHERE FC.CODIGOEMPRESA = :CodigoEmpresa"
    " AND (B.DATADEM >= :CompetIni OR B.DATADEM IS NULL)"
    " AND B.DATAADM <= :CompetFim"
    " AND NOT FC.CODIGOSIT IN (2,7)"
    " AND ((FC.DATAAFAST <= :CompetFim) AND (FC.DATATERMINO >= :CompetIni))" +
    std::string(kLugarContrato) + std::string(kLugarEstab) +
    " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.DATAAFAST, FC.SEQ";

// Each list drives both the INSERT text and the copy loop in PopularGrids, so its names must match
// the staging columns and, for copied values, the columns of the selection.
const std::vector<std::string> kColunasFuncionarios = {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR", "CPFFUNC",
                                                       "NOMEFUNC", "DATAADM", "DATADEM"};
// SEQ, CODIGOEVENTORELAC, STATUS and the three OLD columns are not in the selection; PopularGrids
// sets them itself. A new column here needs a source in one of the two places, or its INSERT
// placeholder gets no value.
const std::vector<std::string> kColunasEventos = {
    "CODIGOEMPRESA", "CODIGOFUNCCONTR", "SEQ",      "CODIGOPERCALCULO",   "COMPET",
    "CODIGOEVENTORELAC", "CODIGOEVENTO", "BASEEVENTO", "REFEREVENTO",     "VALOREVENTO",
    "VARIAVEL",      "CODIGOPROFTIPOAULA", "CODIGOPROFTIPOAULAOLD", "STATUS", "CODIGOEVENTOOLD", "COMPETOLD"};
const std::vector<std::string> kColunasAfastamentos = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAAFAST",
                                                       "SEQ",           "CODIGOSIT",       "DATATERMINO",
                                                       "PERDEFERIAS",   "PERDEDSR",        "STATUS"};

// The last enumerator breaks out to the final return, so every path yields a list.
const std::vector<std::string>& ColunasDe(TnTabela tabela) {
  switch (tabela) {
    case TnTabela::tnFuncionarios:
      return kColunasFuncionarios;
    case TnTabela::tnEventos:
      return kColunasEventos;
    case TnTabela::tnAfastamentos:
      break;
  }
  return kColunasAfastamentos;
}

// Names each placeholder after its column, for example "(SEQ, STATUS) VALUES (:SEQ, :STATUS)" for
// a two-column list. TnLinhaStaging binds by those same names, so binding does not depend on
// position.
std::string InsertDe(TnTabela tabela) {
  std::string colunas, valores;
  for (const std::string& c : ColunasDe(tabela)) {
    colunas += (colunas.empty() ? "" : ", ") + c;
    valores += (valores.empty() ? ":" : ", :") + c;
  }
  return std::string("INSERT INTO ") + TabelaLancPerAnt(tabela) + " (" + colunas + ") VALUES (" + valores + ")";
}

// Replaces only the first occurrence, which is enough because each selection holds each marker
// once. An absent marker leaves the text unchanged.
void Substituir(std::string& texto, std::string_view lugar, const std::string& por) {
  const std::size_t pos = texto.find(lugar);
  if (pos != std::string::npos) texto.replace(pos, lugar.size(), por);
}

// The row's value of each staging column, typed as the column so that a null
// binds on both engines.
class TnLinhaStaging {
 public:
  // Keeps a reference to the dictionary's table definition, which therefore has to outlive the
  // row.
  explicit TnLinhaStaging(TnTabela tabela) : tabela_(TnDicionario::Instancia()->PegarTabela(TabelaLancPerAnt(tabela))) {}
  void Definir(const std::string& coluna, TnValor valor) {
    const TnColunaDef* def = tabela_.Coluna(coluna);
    // A column name missing from the dictionary stops the load here, before any staging row is
    // written.
    if (!def) throw std::invalid_argument("coluna desconhecida " + coluna);
    // A null skips the conversion but still carries the column's type.
    parametros_.Tipado(coluna, valor.EhNulo() ? valor : valor.Converter(def->tipo), def->tipo.tipo);
  }
  TnParametros Parametros() const { return parametros_; }

 private:
  const TnTabelaDef& tabela_;
  TnParametros parametros_;
};

}  // namespace

std::shared_ptr<iLancPeriodosAnterioresSQL> TnRuvLancPeriodosAnterioresSQL::New() {
  return std::make_shared<TnRuvLancPeriodosAnterioresSQL>();
}

// Takes ownership and replaces any earlier parameters, which ends the validity of references
// obtained from Parametros(). Returns the object so calls can be chained.
iLancPeriodosAnterioresSQL& TnRuvLancPeriodosAnterioresSQL::SetarParametros(
    std::unique_ptr<TnRuvLancPerAntParams> parametros) {
  FParametros = std::move(parametros);
  return *this;
}

const TnRuvLancPerAntParams& TnRuvLancPeriodosAnterioresSQL::Parametros() const {
  // Reached when SetarParametros was never called or was given a null pointer.
  if (!FParametros) throw std::logic_error("Lançamento de Períodos Anteriores sem parâmetros");
  return *FParametros;
}

// Selections are returned with their filter markers still in place; PopularGrids fills them in.
std::string TnRuvLancPeriodosAnterioresSQL::PegarSQL(TnTabela tabela, bool ehInsert) const {
  if (ehInsert) return InsertDe(tabela);
  switch (tabela) {
    case TnTabela::tnFuncionarios:
      return kSQLFuncionarios;
    case TnTabela::tnEventos:
      return kSQLEventos;
    case TnTabela::tnAfastamentos:
      break;
  }
  return kSQLAfastamentos;
}

// Rows still at the STATUS 1 given by PopularGrids are skipped, and so are rows with a null
// STATUS, since the comparison is then not true.
std::string TnRuvLancPeriodosAnterioresSQL::PegarCurLancPerAntEv() const {
  return "SELECT *  FROM LANCPERANTEV  WHERE CODIGOEMPRESA = :CodigoEmpresa  AND STATUS <> 1"
         "  ORDER BY CODIGOEMPRESA  , CODIGOFUNCCONTR  , SEQ";
}

std::string TnRuvLancPeriodosAnterioresSQL::PegarCurLancPerAntAfast() const {
  return "SELECT *  FROM LANCPERANTAFAST  WHERE CODIGOEMPRESA = :CodigoEmpresa  AND STATUS <> 1"
         "  ORDER BY CODIGOEMPRESA  , CODIGOFUNCCONTR  , DATAAFAST  , SEQ";
}

// Copies staged leaves with STATUS 2 or 3 into AFASTAMENTO, matched on company, contract, start
// date and SEQ.
std::string TnRuvLancPeriodosAnterioresSQL::PegarUpsertAfastamentos() const {
  TMergeUpsert u;
  u.tabela = "AFASTAMENTO";
  u.chave = {{"CODIGOEMPRESA", {}}, {"CODIGOFUNCCONTR", {}}, {"DATAAFAST", {}}, {"SEQ", {}}};
  u.colunas = {{"CODIGOSIT", {}},     {"DATATERMINO", {}},  {"PERDEVALETRANSP", {}},
               {"PERDEDSR", {}},      {"PERDEFERIAS", {}},  {"EXAMERETORNO", {}},
               {"ORIGEMDADO", {}},    {"DATAHORALCTO", {}}, {"STATUSENVIOESOCIAL", {}},
               {"ENVIARDATATERMINOESOCIAL", {}}};
  // Only the four values that come from staging are listed for update. The constants and the
  // timestamp in the source query are left out of this list.
  u.atualizar = std::vector<std::string>{"CODIGOSIT", "DATATERMINO", "PERDEDSR", "PERDEFERIAS"};
  u.restricao = "PKAFASTAMENTO";
  u.origem =
      "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO,"
      " CAST('0' AS CHAR(1)) AS PERDEVALETRANSP, PERDEDSR, PERDEFERIAS, CAST('0' AS CHAR(1)) AS EXAMERETORNO,"
      " CAST(3 AS SMALLINT) AS ORIGEMDADO, CURRENT_TIMESTAMP AS DATAHORALCTO,"
      " CAST(0 AS SMALLINT) AS STATUSENVIOESOCIAL, CAST('1' AS VARCHAR(13)) AS ENVIARDATATERMINOESOCIAL"
      " FROM LANCPERANTAFAST WHERE CODIGOEMPRESA = :CodigoEmpresa AND STATUS IN (2,3)";
  // The merge text depends on the database type of the current connection, so a host context with
  // a connection must exist.
  return TMontarSQLMergeUpsert(TnContextoHost::Atual().Conexao().PegarTipoCon()).MontarSQL(u);
}

// The four conditions are the same key the upsert matches on, so one call removes a single leave
// rather than all of a worker's leaves.
std::string TnRuvLancPeriodosAnterioresSQL::PegarDeleteAfastamentos() const {
  return "DELETE FROM AFASTAMENTO  WHERE CODIGOEMPRESA   = :CodigoEmpresa  AND CODIGOFUNCCONTR = :CodigoFuncContr"
         "  AND DATAAFAST       = :DataAfast  AND SEQ             = :Seq";
}

TnParametros TnRuvLancPeriodosAnterioresSQL::ParametrosSelecao(TnTabela tabela) const {
  const TnRuvLancPerAntParams& p = Parametros();
  TnParametros parametros;
  switch (tabela) {
    case TnTabela::tnFuncionarios:
    case TnTabela::tnAfastamentos:
      // :CompetFim is the last day of the range here, because it is compared with admission,
      // transfer and leave dates.
      parametros.Adicionar("CompetFim", p.FimCompetFinal)
          .Adicionar("CodigoEmpresa", p.CodigoEmpresa)
          .Adicionar("CompetIni", p.CompetInicial);
      break;
    case TnTabela::tnEventos:
      // Here :CompetFim is the first day of the final month, because it bounds PC.COMPET, while
      // :FimCompetFinal takes the last day for admissions and transfers. For January to March 2024
      // they are 01/03 and 31/03.
      parametros.Adicionar("FimCompetFinal", p.FimCompetFinal)
          .Adicionar("CodigoEmpresa", p.CodigoEmpresa)
          .Adicionar("CompetIni", p.CompetInicial)
          .Adicionar("CompetFim", p.CompetFinal)
          .Adicionar("TipoCalc", p.CodTipoCalculo);
      break;
  }
  p.AdicionarFiltros(parametros);
  return parametros;
}

// Reads all three selections first and only queues the inserts, so a failing query or conversion
// leaves the staging tables as they were.
void TnRuvLancPeriodosAnterioresSQL::PopularGrids() {
  const TnRuvLancPerAntParams& p = Parametros();
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  TConvBlockCommand bloco(conexao);
  for (TnTabela tabela : {TnTabela::tnFuncionarios, TnTabela::tnEventos, TnTabela::tnAfastamentos}) {
    std::string sql = PegarSQL(tabela, false);
    Substituir(sql, kLugarContrato, p.TextoContratoFiltro());
    Substituir(sql, kLugarEstab, p.TextoEstabFiltro());
    auto cursor = ExecutarSQL(conexao, sql, ParametrosSelecao(tabela));
    const std::string insert = PegarSQL(tabela, true);
    int seq = 0;
    int contratoAnterior = -1;
    for (cursor->First(); !cursor->Eof(); cursor->Next()) {
      TnLinhaStaging linha(tabela);
      for (const std::string& coluna : ColunasDe(tabela)) {
        // Columns absent from the selection are passed over here and set below.
        if (cursor->FindField(coluna)) linha.Definir(coluna, cursor->FieldByName(coluna).Valor());
      }
      if (tabela == TnTabela::tnEventos) {
        const int contrato = cursor->FieldByName("CODIGOFUNCCONTR").ComoInteger();
        // Numbers items from 1 within each contract, so contracts 10, 10, 12 get 1, 2, 1. This
        // relies on the selection being ordered by contract; otherwise a contract met again would
        // repeat its numbers.
        seq = contrato == contratoAnterior ? seq + 1 : 1;
        contratoAnterior = contrato;
        linha.Definir("SEQ", seq);
        linha.Definir("CODIGOEVENTORELAC", TnValor());
        // The OLD columns keep the loaded class type, event and month, so the original values
        // remain available if the row's own columns are edited.
        linha.Definir("CODIGOPROFTIPOAULAOLD", cursor->FieldByName("CODIGOPROFTIPOAULA").Valor());
        linha.Definir("CODIGOEVENTOOLD", cursor->FieldByName("CODIGOEVENTO").Valor());
        linha.Definir("COMPETOLD", cursor->FieldByName("COMPET").Valor());
      }
      if (tabela != TnTabela::tnFuncionarios) linha.Definir("STATUS", 1);
      bloco.Adicionar(insert, linha.Parametros());
    }
  }
  // With nothing selected, no transaction is opened. Otherwise the rows of all three tables are
  // committed or rolled back together.
  if (!bloco.Vazio()) EmTransacaoLancPerAnt([&] { bloco.ExecutarTodos(); });
}

}  // namespace corvane
