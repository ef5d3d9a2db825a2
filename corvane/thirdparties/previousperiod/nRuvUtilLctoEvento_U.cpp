/*
 * Writes posted items into the calculation tables and creates what they hang from: the calculation
 * period and the worker's row in it. Filters are pairs of condition text and bound values, built
 * once and reused by the updates, sums and deletes. The object keeps a current competence, and
 * finding or creating a period also replaces its period code and payment date, which the worker
 * rows inserted afterwards take. A period must therefore exist before the worker's row, and that
 * row is meant to precede the items. Nothing here opens a transaction, so the caller's one holds
 * the steps together.
 */
#include "nRuvUtilLctoEvento_U.h"

#include <stdexcept>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nPegarDataHistorico_U.h"
#include "platform/payroll/rules/nRuvOPrazoPgtoMensal_U.h"

namespace corvane {

using namespace fw;

namespace {


int CodigoUsuarioConexao() { return TnContextoHost::Atual().CodigoUsuario(); }

// A missing or non-positive class is stored as NULL, which is what FiltroTipoAulaLcto searches for
// when there is no class, so an entry written without one is found again.
TnValor ClasseOuNulo(std::optional<int> tipoAula) {
  return tipoAula && *tipoAula > 0 ? TnValor(*tipoAula) : TnValor();
}

// The item's four values, bound under the filter's names.
TnParametros ComFiltro(const TnFiltroLcto& filtro, std::initializer_list<TnParametro> outros) {
  // Works on a copy, so the caller's filter can serve several statements. The added names must
  // differ from those of the filter, which is why the filter uses FEmp, FPer, FCon, FEv and FAula
  // while the statements use short names such as B, R and V.
  TnParametros p = filtro.valores;
  for (const TnParametro& o : outros) {
    if (o.tipo) p.Tipado(o.nome, o.valor, *o.tipo);
    else p.Adicionar(o.nome, o.valor);
  }
  return p;
}

TnDecimal DecimalDoValor(const TnValor& v, int escala) {
  return v.EhNulo() ? TnDecimal() : v.ComoDecimal().Arredondar(escala);
}

}  // namespace

// The text begins with a space because callers append it straight after WHERE. It names no table,
// so the same filter serves CALCULOEVENTO, CALCULOPROF and EVENTOVARIAVEL.
TnFiltroLcto FiltroItemLcto(int empresa, int periodo, int contrato, int evento) {
  return {" CODIGOEMPRESA    = :FEmp AND CODIGOPERCALCULO = :FPer AND CODIGOFUNCCONTR  = :FCon"
          " AND CODIGOEVENTO     = :FEv",
          TnParametros{{"FEmp", empresa}, {"FPer", periodo}, {"FCon", contrato}, {"FEv", evento}}};
}

// Narrows a copy of the item filter to one class type. Class 3 adds a comparison with :FAula bound
// to 3; no class, or one below 1, needs IS NULL, since in SQL an equality with NULL matches no
// row, and then :FAula is neither named nor bound.
TnFiltroLcto FiltroTipoAulaLcto(const TnFiltroLcto& item, std::optional<int> tipoAulaOld) {
  TnFiltroLcto f = item;
  if (!tipoAulaOld || *tipoAulaOld < 1) {
    f.texto += " AND CODIGOPROFTIPOAULA IS NULL ";
  } else {
    f.texto += " AND CODIGOPROFTIPOAULA = :FAula";
    f.valores.Adicionar("FAula", *tipoAulaOld);
  }
  return f;
}

// The current competence starts as the initial one and stays so until SetCompet is called. The
// payment date and calculation type given here are starting values, which VerificaCriaPerCalculo
// may replace with those of a period it finds.
TnRuvUtilLctoEvento::TnRuvUtilLctoEvento(int codigoEmpresa, TnData competIni, TnData competFim, std::string ideDmDev,
                                         bool importacaoESocial, TnData dataPgtoIns, int codigoTipoCalcIns)
    : FCodigoEmpresa(codigoEmpresa),
      FCodigoTipoCalcIns(codigoTipoCalcIns),
      FCompetIni(competIni),
      FCompetFim(competFim),
      FDataPgtoIns(dataPgtoIns),
      FCompet(competIni),
      FIdeDmDev(std::move(ideDmDev)),
      FImportacaoESocial(importacaoESocial) {}

// ---------------------------------------------------------------- periods

TnData TnRuvUtilLctoEvento::DataPgtoNovoPeriodoMensal() const {
  // There are three outcomes: today when the company has no configuration row, the last day of the
  // current competence when the field holds 1, and otherwise the date worked out by the payment
  // deadline rule for that competence.
  const TnValor adiantado = PegarValorCampo("CFGEMPRESARUV", "PGTOFOLHAMENSALADTO", "CODIGOEMPRESA = :E",
                                            {{"E", FCodigoEmpresa}});
  // A null field may mean an empty column or no row at all, so the row is looked for separately;
  // only its absence leads to today's date.
  if (!PegarTemRegistro("CFGEMPRESARUV", "CODIGOEMPRESA", "CODIGOEMPRESA = :E", {{"E", FCodigoEmpresa}}))
    return TnData::Hoje();
  if (!adiantado.EhNulo() && ApararEspacos(adiantado.ComoString()) == "1") return FCompet.FimDoMes();
  payroll::TnRuvOPrazoPgtoMensal prazo;
  prazo.CodigoEmpresa = FCodigoEmpresa;
  prazo.Mensal = true;
  prazo.Compet = FCompet;
  prazo.PrazoPgto = 5;
  return prazo.Executar();
}

// Leaves the period of the company, calculation type and current competence in the object's fields
// and returns the object, so that the caller can chain the reading of the code. When several
// periods match, the one with the lowest code is used.
TnRuvUtilLctoEvento& TnRuvUtilLctoEvento::VerificaCriaPerCalculo() {
  auto achado = ExecutarSQL(
      "SELECT CODIGOPERCALCULO, CODIGOTIPOCALC, DATAPGTO FROM PERIODOCALCULO"
      " WHERE CODIGOEMPRESA = :E AND CODIGOTIPOCALC = :T AND COMPET = :C ORDER BY CODIGOPERCALCULO",
      TnParametros{{"E", FCodigoEmpresa}, {"T", FCodigoTipoCalcIns}, {"C", FCompet}}, 1);
  if (!achado->IsEmpty()) {
    FCodigoPerCalculoIns = achado->FieldByName("CODIGOPERCALCULO").ComoInteger();
    FCodigoTipoCalcIns = achado->FieldByName("CODIGOTIPOCALC").ComoInteger();
    // From here on, worker rows take the payment date of the period found, not the one passed to
    // the constructor.
    FDataPgtoIns = achado->FieldByName("DATAPGTO").ComoData();
    return *this;
  }
  FCodigoPerCalculoIns = static_cast<int>(
      PegarProximoCodigo("PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :E", {{"E", FCodigoEmpresa}}, 1, 9999));
  // Only a new period of type 1 outside an eSocial import gets a computed payment date; any other
  // keeps the date the object holds. This must precede the insert, which stores the date in both
  // DATAPGTO and DATAPGTODIRET.
  if (FCodigoTipoCalcIns == 1 && !FImportacaoESocial) FDataPgtoIns = DataPgtoNovoPeriodoMensal();
  // The competence also serves as the first day of the sheet, and the last day is its month's end:
  // 01/02/2024 gives 01/02/2024 to 29/02/2024.
  ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA,"
      " DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET, SEQ, POSSUIPARCELAMENTO)"
      " VALUES (:E, :P, :T, :C, :C, :F, :D, :D, 0, '0')",
      TnParametros{{"E", FCodigoEmpresa},
                   {"P", FCodigoPerCalculoIns},
                   {"T", FCodigoTipoCalcIns},
                   {"C", FCompet},
                   {"F", FCompet.FimDoMes()},
                   {"D", FDataPgtoIns}});
  return *this;
}

// ---------------------------------------------------------------- the worker's period row

namespace {
// The tables the history dates are read from, with the condition each takes.
enum class TnTipoHistorico { Contrato, Salario, Contribuicao, Convencao };

// The order of the tests matters: FUNCSALARIO also contains FUNC, so it is compared whole first.
// FUNCSINDICATO falls under the contract tables, SINDCONTRIB under the contributions and
// SINDCONVENCAO under the conventions; an unknown name throws.
TnTipoHistorico TipoHistorico(std::string_view tabela) {
  const std::string t = EmMaiusculas(tabela);
  if (t == "FUNCSALARIO") return TnTipoHistorico::Salario;
  if (t.find("FUNC") != std::string::npos) return TnTipoHistorico::Contrato;
  if (t.find("CONTRIB") != std::string::npos) return TnTipoHistorico::Contribuicao;
  if (t.find("CONV") != std::string::npos) return TnTipoHistorico::Convencao;
  throw std::invalid_argument("histórico desconhecido: " + t);
}

// Table and column names cannot be bound as parameters and are joined to the SQL text, so only
// ASCII letters, digits and the underscore pass, and an empty name fails.
bool EhNome(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}
}  // namespace

// Gives the highest value of the column among the history rows that count at the limit date, or
// null when there is none. The contribution code matters only for the contribution tables; other
// calls pass 0.
TnValor TnRuvUtilLctoEvento::PegarDataUltimoHistorico(int codigoFuncContr, std::string_view tabela,
                                                      int codContribSind, std::string_view campo) {
  if (!EhNome(tabela) || !EhNome(campo)) throw std::invalid_argument("histórico inválido");
  const std::string col(campo);
  const TnData limite = DataLimiteHistorico();
  switch (TipoHistorico(tabela)) {
    case TnTipoHistorico::Contrato:
      // The column asked for is itself compared with the limit, so it must be a date. Only the
      // salary case can return another kind of column, such as SEQ, because there the limit
      // applies to DATAINICIAL.
      return PegarValorCampo(tabela, "MAX(" + col + ")",
                             "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND " + col + " <= :D",
                             {{"E", FCodigoEmpresa}, {"C", codigoFuncContr}, {"D", limite}});
    case TnTipoHistorico::Salario:
      // The row in force: the latest start on or before the limit, and of
      // that date the highest sequence.
      return PegarValorCampo(
          "FUNCSALARIO FS", "MAX(FS." + col + ")",
          "FS.CODIGOEMPRESA = :E AND FS.CODIGOFUNCCONTR = :C AND FS.DATAINICIAL = (SELECT MAX(FD.DATAINICIAL)"
          " FROM FUNCSALARIO FD WHERE FD.CODIGOEMPRESA = FS.CODIGOEMPRESA AND FD.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR"
          " AND FD.DATAINICIAL <= :D) AND EXISTS (SELECT 1 FROM FUNCSALARIO FI WHERE FI.CODIGOEMPRESA = FS.CODIGOEMPRESA"
          " AND FI.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND FI.DATAINICIAL = FS.DATAINICIAL"
          " HAVING MAX(FI.SEQ) = FS.SEQ)",
          {{"E", FCodigoEmpresa}, {"C", codigoFuncContr}, {"D", limite}});
    case TnTipoHistorico::Contribuicao: {
      // These rows belong to a union, not to a contract, so the worker's union at the limit date
      // is found first; a worker without one gets null.
      const std::string sind = PegarCodigoSidicatoFunc(codigoFuncContr);
      if (sind.empty()) return TnValor();
      return PegarValorCampo(tabela, "MAX(" + col + ")", "CODIGOSIND = :S AND CONTRIBSIND = :K AND " + col + " <= :D",
                             {{"S", std::stoi(sind)}, {"K", codContribSind}, {"D", limite}});
    }
    case TnTipoHistorico::Convencao: {
      const std::string sind = PegarCodigoSidicatoFunc(codigoFuncContr);
      if (sind.empty()) return TnValor();
      return PegarValorCampo(tabela, "MAX(" + col + ")", "CODIGOSIND = :S AND " + col + " <= :D",
                             {{"S", std::stoi(sind)}, {"D", limite}});
    }
  }
  return TnValor();
}

std::string TnRuvUtilLctoEvento::PegarCodigoSidicatoFunc(int codigoFuncContr) {
  // The union of the row in force (the latest start on or before the limit).
  auto ds = ExecutarSQL(
      "SELECT CODIGOSIND FROM FUNCSINDICATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL <= :D"
      " ORDER BY DATAINICIAL DESC",
      TnParametros{{"E", FCodigoEmpresa}, {"C", codigoFuncContr}, {"D", DataLimiteHistorico()}}, 1);
  // An empty text means either no row by the limit or a latest row without a union; an older row
  // is not used in its place.
  if (ds->IsEmpty() || ds->Fields(0).EhNulo()) return {};
  return std::to_string(ds->Fields(0).ComoInteger());
}

void TnRuvUtilLctoEvento::InserirFuncPerCalculo(int codigoFuncContr, int codigoPerCalculo) {
  // The key of the worker's row. When that row exists, nothing is written, not even the
  // ESOCIALIDEDMDEVS1210 row at the end: the two are inserted together, so a second call cannot
  // duplicate either.
  const TnParametros chave{{"E", FCodigoEmpresa}, {"P", codigoPerCalculo}, {"C", codigoFuncContr}};
  if (PegarTemRegistro("FUNCPERCALCULO", "CODIGOEMPRESA",
                       "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C", chave))
    return;
  // Fills each finder with the same company, contract and limit date, so the position, schedule,
  // workplace and salary dates all describe the same moment.
  auto dataHistorico = [&](payroll::TnPegarDataHistorico&& finder) {
    finder.CodigoEmpresa = FCodigoEmpresa;
    finder.CodigoFuncContr = codigoFuncContr;
    finder.Data = DataLimiteHistorico();
    return finder.PegarDataInicial();
  };
  // CODIGOPERCALCIMP points to this period only if the worker already has tax calculated in it;
  // otherwise it is stored as NULL.
  const bool temImposto =
      PegarTemRegistro("IMPOSTOCALCULO", "CODIGOEMPRESA",
                       "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C", chave);
  const std::string sind = PegarCodigoSidicatoFunc(codigoFuncContr);
  const TnValor seqSalario = PegarDataUltimoHistorico(codigoFuncContr, "FUNCSALARIO", 0, "SEQ");
  TnParametros p;
  // Values that may be null are bound through Tipado with their column type, since a null value
  // does not tell its type by itself.
  p.Adicionar("E", FCodigoEmpresa)
      .Adicionar("P", codigoPerCalculo)
      .Adicionar("C", codigoFuncContr)
      .Adicionar("DCARGO", dataHistorico(payroll::TnPegarDataCargo()))
      .Adicionar("DESCALA", dataHistorico(payroll::TnPegarDataEscala()))
      .Adicionar("DLOCAL", dataHistorico(payroll::TnPegarDataLocal()))
      .Adicionar("DSAL", dataHistorico(payroll::TnPegarDataSalario()))
      .Adicionar("DPGTO", FDataPgtoIns)
      .Tipado("PIMP", temImposto ? TnValor(codigoPerCalculo) : TnValor(), TnTipoCampo::SmallInt)
      .Adicionar("U", CodigoUsuarioConexao())
      .Adicionar("AGORA", TnDataHora::Agora())
      .Tipado("DFSIND", PegarDataUltimoHistorico(codigoFuncContr, "FUNCSINDICATO", 0, "DATAINICIAL"),
              TnTipoCampo::Date)
      .Tipado("DCONV", PegarDataUltimoHistorico(codigoFuncContr, "SINDCONVENCAO", 0, "DATAINICIAL"),
              TnTipoCampo::Date);
  // The counter is both the contribution code and the parameter's suffix: 3 reads the latest start
  // of contribution 3 and binds it as :DC3, which goes to DATASINDCONTRIB3.
  for (int k = 1; k <= 6; ++k)
    p.Tipado("DC" + std::to_string(k), PegarDataUltimoHistorico(codigoFuncContr, "SINDCONTRIB", k, "DATAINICIAL"),
             TnTipoCampo::Date);
  // The two absences are stored differently: no union gives NULL, no salary history gives sequence
  // 0.
  p.Tipado("SIND", sind.empty() ? TnValor() : TnValor(std::stoi(sind)), TnTipoCampo::SmallInt)
      .Adicionar("SEQSAL", seqSalario.EhNulo() ? 0 : seqSalario.ComoInteger());
  ExecutarSQLDireto(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATACARGO, DATAESCALA,"
      " DATALOCAL, DATASALARIO, DATAPGTOFOLHA, SEQCALCULO, EMITEENVEL, CODIGOEMPRESAIMP, CODIGOPERCALCIMP,"
      " CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO, DATAFUNCSINDICATO, DATASINDCONVENCAO, DATASINDCONTRIB1,"
      " DATASINDCONTRIB2, DATASINDCONTRIB3, DATASINDCONTRIB4, DATASINDCONTRIB5, DATASINDCONTRIB6, CODIGOSIND,"
      " GERARESOCIAL, SEQFUNCSALARIO)"
      " VALUES (:E, :P, :C, :DCARGO, :DESCALA, :DLOCAL, :DSAL, :DPGTO, 0, '1', :E, :PIMP, :U, :AGORA, 3, :DFSIND,"
      " :DCONV, :DC1, :DC2, :DC3, :DC4, :DC5, :DC6, :SIND, 1, :SEQSAL)",
      p);
  ExecutarSQLDireto(
      "INSERT INTO ESOCIALIDEDMDEVS1210 (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, IDEDMDEVMENSAL)"
      " VALUES (:E, :C, :P, :IDE)",
      TnParametros{{"E", FCodigoEmpresa}, {"C", codigoFuncContr}, {"P", codigoPerCalculo}, {"IDE", FIdeDmDev}});
}

// ---------------------------------------------------------------- items

void TnRuvUtilLctoEvento::AtualizaInsereCalculoEvento(const TnFiltroLcto& filtro, int codigoPerCalculo,
                                                      int codigoFuncContr, int codigoEvento,
                                                      const TnValoresLcto& valores, bool somarValor) {
  // The filter compares CODIGOEMPRESA by equality, so a matching row cannot hold null there; a
  // null answer means that the item is not stored yet. In that case the values are inserted as
  // given and somarValor plays no part.
  const TnValor existe = PegarValorCampo("CALCULOEVENTO", "CODIGOEMPRESA", filtro.texto, filtro.valores);
  if (existe.EhNulo()) {
    ExecutarSQLDireto(
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO,"
        " REFEREVENTO, VALOREVENTO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO)"
        " VALUES (:E, :P, :C, :EV, :B, :R, :V, :U, :AGORA, 3)",
        TnParametros{{"E", FCodigoEmpresa},
                     {"P", codigoPerCalculo},
                     {"C", codigoFuncContr},
                     {"EV", codigoEvento},
                     {"B", valores.base},
                     {"R", valores.refer},
                     {"V", valores.valor},
                     {"U", CodigoUsuarioConexao()},
                     {"AGORA", TnDataHora::Agora()}});
    return;
  }
  // With 100 stored and 50 received, adding gives 150 and replacing gives 50. COALESCE makes a
  // stored null count as 0, as null plus 50 would stay null. Only the value can add up; base and
  // reference are replaced either way.
  const std::string novoValor = somarValor ? "COALESCE(VALOREVENTO, 0) + :V" : ":V";
  ExecutarSQLDireto("UPDATE CALCULOEVENTO SET BASEEVENTO = :B, REFEREVENTO = :R, VALOREVENTO = " + novoValor +
                        ", CODIGOUSUARIO = :U, DATAHORALCTO = :AGORA, ORIGEMDADO = 3 WHERE" + filtro.texto,
                    ComFiltro(filtro, {{"B", valores.base},
                                       {"R", valores.refer},
                                       {"V", valores.valor},
                                       {"U", CodigoUsuarioConexao()},
                                       {"AGORA", TnDataHora::Agora()}}));
}

void TnRuvUtilLctoEvento::AtualizaInsereAulaProf(const TnValoresLcto& valores, int codigoProfTipoAula,
                                                 int codigoPerCalculo, int codigoFuncContr, int codigoEvento,
                                                 std::optional<int> codigoProfTipoAulaOld) {
  const TnFiltroLcto item = FiltroItemLcto(FCodigoEmpresa, codigoPerCalculo, codigoFuncContr, codigoEvento);
  // Without a previous class, the row is searched by the class being written, so posting the same
  // class again updates its row and adds no second one.
  const int anterior = codigoProfTipoAulaOld.value_or(codigoProfTipoAula);
  TnFiltroLcto f = item;
  f.texto += " AND CODIGOPROFTIPOAULA = :FAula";
  f.valores.Adicionar("FAula", anterior);
  // The class appears twice under different names: :FAula finds the row by its previous class and
  // :A sets the new one. The number of rows changed doubles as the existence test, and the insert
  // runs only when it is 0.
  const std::int64_t mudou = ExecutarSQLDireto(
      "UPDATE CALCULOPROF SET BASEEVENTO = :B, REFEREVENTO = :R, VALOREVENTO = :V, CODIGOPROFTIPOAULA = :A,"
      " ORIGEMDADO = 3 WHERE" + f.texto,
      ComFiltro(f, {{"B", valores.base}, {"R", valores.refer}, {"V", valores.valor}, {"A", codigoProfTipoAula}}));
  if (mudou > 0) return;
  // The teacher's rows are numbered by the sequence the class-type screen
  // draws from too, so that the two never meet on a key.
  ExecutarSQLDireto(
      "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO,"
      " CODIGOPROFTIPOAULA, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO)"
      " VALUES (:E, :P, :C, :S, :EV, :A, :B, :R, :V, 3)",
      TnParametros{{"E", FCodigoEmpresa},
                   {"P", codigoPerCalculo},
                   {"C", codigoFuncContr},
                   {"S", PegarProximaSequence("GEN_SEQCALCULOPROF")},
                   {"EV", codigoEvento},
                   {"A", codigoProfTipoAula},
                   {"B", valores.base},
                   {"R", valores.refer},
                   {"V", valores.valor}});
}

void TnRuvUtilLctoEvento::AtualizaInsereEventoVariavel(const TnDecimal& refer, const TnDecimal& valor,
                                                       std::optional<int> codigoProfTipoAula, int codigoPerCalculo,
                                                       int codigoFuncContr, int codigoEvento,
                                                       std::optional<int> codigoProfTipoAulaOld) {
  // Unlike AtualizaInsereAulaProf, a missing previous class does not fall back to the new one: the
  // entry looked for is then the one without a class.
  const TnFiltroLcto f = FiltroTipoAulaLcto(FiltroItemLcto(FCodigoEmpresa, codigoPerCalculo, codigoFuncContr, codigoEvento),
                                            codigoProfTipoAulaOld);
  TnParametros p = ComFiltro(f, {{"R", refer}, {"V", valor}});
  p.Tipado("A", ClasseOuNulo(codigoProfTipoAula), TnTipoCampo::Integer);
  const std::int64_t mudou = ExecutarSQLDireto(
      "UPDATE EVENTOVARIAVEL SET REFEREVENTO = :R, VALOREVENTO = :V, CODIGOPROFTIPOAULA = :A, ORIGEMDADO = 3 WHERE" +
          f.texto,
      p);
  // An entry that was found has its reference and value replaced, never added to.
  if (mudou > 0) return;
  TnParametros ins{{"E", FCodigoEmpresa},
                   {"P", codigoPerCalculo},
                   {"C", codigoFuncContr},
                   {"EV", codigoEvento},
                   {"R", refer},
                   {"V", valor}};
  // SEQ is numbered within the company and period, across all contracts, so it does not restart
  // for each worker.
  ins.Adicionar("S", PegarProximoCodigo("EVENTOVARIAVEL", "SEQ", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                                        {{"E", FCodigoEmpresa}, {"P", codigoPerCalculo}}, 1, 999999));
  ins.Tipado("A", ClasseOuNulo(codigoProfTipoAula), TnTipoCampo::Integer);
  ExecutarSQLDireto(
      "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOPERCALCULO, SEQ, CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO,"
      " VALOREVENTO, CODIGOPROFTIPOAULA, BUSCARULTVALORCALC, ORIGEMDADO)"
      " VALUES (:E, :P, :S, :C, :EV, :R, :V, :A, '0', 3)",
      ins);
}

// A sum without GROUP BY returns one row even when nothing matches, and COALESCE turns its nulls
// into 0, so the fields are read with no test for an empty result. The scales, 9 for the base and
// 2 for the others, are those the posted rows are rounded to.
TnValoresLcto TnRuvUtilLctoEvento::SomarCalculoProf(const TnFiltroLcto& filtro) {
  auto ds = ExecutarSQL("SELECT COALESCE(SUM(BASEEVENTO),0) AS B, COALESCE(SUM(REFEREVENTO),0) AS R,"
                        " COALESCE(SUM(VALOREVENTO),0) AS V FROM CALCULOPROF WHERE" +
                            filtro.texto,
                        filtro.valores);
  return {DecimalDoValor(ds->FieldByName("B").Valor(), 9), DecimalDoValor(ds->FieldByName("R").Valor(), 2),
          DecimalDoValor(ds->FieldByName("V").Valor(), 2)};
}

// Finding no row to delete is not treated as an error, so an item that was never stored can be
// removed without a prior test.
void TnRuvUtilLctoEvento::DelteCalculoEvento(const TnFiltroLcto& filtro) {
  ExecutarSQLDireto("DELETE FROM CALCULOEVENTO WHERE" + filtro.texto, filtro.valores);
}

// The filter alone decides the reach: an item filter removes the entries of all classes, one
// narrowed by FiltroTipoAulaLcto only those of one class or those without a class.
void TnRuvUtilLctoEvento::DeleteEventoVariavel(const TnFiltroLcto& filtro) {
  ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL WHERE" + filtro.texto, filtro.valores);
}

// Leaves CALCULOEVENTO as it is; the item's total follows the remaining classes only when the
// caller sums them again and writes the result.
void TnRuvUtilLctoEvento::DeleteCalculoProf(const TnFiltroLcto& filtro) {
  ExecutarSQLDireto("DELETE FROM CALCULOPROF WHERE" + filtro.texto, filtro.valores);
}

}  // namespace corvane
