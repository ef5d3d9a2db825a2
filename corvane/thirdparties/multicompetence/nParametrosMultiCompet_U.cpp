/*
 * Turns the panel's loosely typed values into one typed parameter record, and reads from the
 * database the rows that the preparation and the run work on. Bad or empty input does not stop the
 * reading: numbers fall back to a default and dates to the zero date. The interval filters are
 * different, since they are parsed when a statement is built and a malformed one is reported
 * against its panel field. The lookups return plain structs, so no dataset outlives its function.
 */
#include "nParametrosMultiCompet_U.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nTipoCalculo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

using namespace fw;

namespace {

// Accepts a text only if all of it, once trimmed, is a number: " 12 " gives 12, while an empty
// text, "12a", "+5" and a number too large for int give no value. The caller then applies its own
// default.
std::optional<int> Inteiro(std::string_view texto) {
  const std::string t(ApararEspacos(texto));
  int v = 0;
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), v);
  // from_chars stops at the first character it cannot use and reports no error for it, so "12a"
  // would pass as 12 without the comparison with the end of the text.
  if (t.empty() || erro != std::errc() || fim != t.data() + t.size()) return std::nullopt;
  return v;
}

// An unreadable date and an absent one both come out as the zero date, which callers test with
// EhZero.
TnData DataOuZero(std::string_view texto) {
  const auto d = TnData::Ler(ApararEspacos(texto));
  return d ? *d : TnData();
}

// A null column must not reach the date conversion; it becomes the zero date, as in the panel's
// reading.
TnData DataDe(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }

}  // namespace

TnParametrosMultiCompet LerParametrosMultiCompet(const report::TnDMPowerParam& processo) {
  // Because the default is applied to whatever Inteiro refuses, an empty field and a malformed one
  // end up the same, while a typed 0 is kept as 0.
  const auto texto = [&](const char* alias) { return std::string(ApararEspacos(processo.GetControlValues(alias))); };
  const auto inteiro = [&](const char* alias, int padrao) { return Inteiro(texto(alias)).value_or(padrao); };
  const auto data = [&](const char* alias) {
    // The parameter's own value is tried first. Null means no date, and a value that does not
    // convert is read again from the control's text, which at worst gives the zero date. No date
    // field can therefore make the reading throw over its format.
    const TnValor& v = processo.Params().Param(alias).Valor();
    if (v.EhNulo()) return TnData();
    try {
      return v.ComoData();
    } catch (const std::exception&) {
      return DataOuZero(texto(alias));
    }
  };
  TnParametrosMultiCompet p;
  p.FCodigoEmpresa = inteiro(kParamMCEmpresa, 0);
  p.FCodigoPerCalculoAgrupador = inteiro(kParamMCAgrupador, -1);
  p.FCodigoPerCalculoIni = inteiro(kParamMCPerCalculoIni, -1);
  p.FDataPgto = data(kParamMCDataPgto);
  p.FDataPgtoDiret = data(kParamMCDataPgtoDiret);
  p.FCompetIni = data(kParamMCCompetIni);
  p.FCompetFim = data(kParamMCCompetFim);
  p.FEstabs = texto(kParamMCEstabs);
  p.FOrgans = texto(kParamMCOrgans);
  p.FFuncs = texto(kParamMCFuncs);
  p.FSinds = texto(kParamMCSinds);
  p.FTiposContrs = texto(kParamMCTiposContrs);
  // The defaults from here on repeat the initialisers of the struct's members (document type 3,
  // recalculate 1, integration 1). Change both together, or an empty panel and a default-built
  // record will disagree.
  p.FTipoDctoCompl = inteiro(kParamMCTipoDctoCompl, 3);
  p.FPossuiComplAdto = inteiro(kParamMCPossuiComplAdto, 0);
  p.FPgtoDissidioNaRescisao = inteiro(kParamMCPgtoNaRescisao, 0);
  p.FRecalcular = inteiro(kParamMCRecalcular, 1);
  p.FTipoIntegracao = inteiro(kParamMCTipoIntegracao, 1);
  p.FTipoApuracaoAnterior = inteiro(kParamMCTipoApuracaoAnterior, 1);
  p.FProcesso = texto(kParamMCProcesso);
  p.FVara = texto(kParamMCVara);
  p.FObservacao = texto(kParamMCObservacao);
  // The year: as typed, or of a date typed, or the current one.
  const std::string ano = texto(kParamMCProcessoAno);
  // A number outside 1 to 9999, such as 0 or 12345, is not taken as a year and goes on to be read
  // as a date. "2019" gives 2019, a date typed in 2019 gives 2019 as well, and an empty field
  // gives today's year.
  if (const auto n = Inteiro(ano); n && *n > 0 && *n <= 9999) {
    p.FProcessoAno = *n;
  } else {
    const TnData d = DataOuZero(ano);
    p.FProcessoAno = (d.EhZero() ? TnData::Hoje() : d).Ano();
  }
  p.FDataHomolg = data(kParamMCDataHomolg);
  // The basis is off (empty) for discount types 1 and 2: the change date.
  p.FConsiderarHistoricoSalario = static_cast<short>(inteiro(kParamMCHistoricoSalario, 0));
  // No alias feeds this field; it is set from the engine's own enumeration on each reading.
  p.FCodigoTipoCalcCompl = static_cast<int>(payroll::TnTipoCalculoFolha::tcComplementar);
  return p;
}

// Extends the statement of the common worker selection and adds its values to the caller's
// `parametros`, so the text is usable only together with that same set. The addition begins with
// AND and refers to F, so the base statement has to end inside its WHERE and name the contract
// table F. Callers putting two of these into one statement need different prefixes.
std::string TnParametrosMultiCompet::Contratos(TnData inicio, TnData fim, TnParametros& parametros,
                                               const std::string& prefixo) const {
  std::string sql = Selecao().Contratos(inicio, fim, parametros, false, FCodigoEmpresa, prefixo);
  // Without a union filter, workers with no FUNCSINDICATO row stay in the selection; with one, the
  // EXISTS leaves them out.
  if (FSinds.empty()) return sql;
  // With the prefix "pContr" the date is bound as "pContrSind" and the union interval under
  // "pContrSinds", so the two do not collide.
  const std::string data = prefixo + "Sind";
  parametros.Tipado(data, TnValor(fim), TnTipoCampo::Date);
  try {
    // The union that counts is the one with the latest start not after `fim`. For a worker in
    // union 5 from 01/01 and union 8 from 01/07, a month ending 30/06 matches a filter for 5, and
    // one ending 31/07 matches only 8. Putting the union test inside the MAX subquery instead
    // would also match unions the worker has already left.
    return sql + " AND EXISTS (SELECT 1 FROM FUNCSINDICATO S WHERE S.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
                 "S.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND S.DATAINICIAL = (SELECT MAX(S2.DATAINICIAL) FROM "
                 "FUNCSINDICATO S2 WHERE S2.CODIGOEMPRESA = F.CODIGOEMPRESA AND S2.CODIGOFUNCCONTR = "
                 "F.CODIGOFUNCCONTR AND S2.DATAINICIAL <= :" + data + ")" +
           CondicaoIntervalo("S.CODIGOSIND", FSinds, kInclusaoInteiro, prefixo + "Sinds", parametros) + ")";
  } catch (const std::invalid_argument& e) {
    // Names the panel field that holds the malformed interval, which the bare exception does not
    // say.
    throw EnParam(kParamMCSinds, e.what());
  }
}

// All three lawsuit values must match exactly, and the inner join leaves out periods that have no
// PERIODOCALCULOOUTINF row. The columns are read by position, so the SELECT order and the
// push_back below have to change together.
std::vector<TnPeriodoProcessoMC> PeriodosDoProcessoMC(int empresa, const std::string& processo, int ano,
                                                      const std::string& vara) {
  auto ds = ExecutarSQL(
      "SELECT P.CODIGOPERCALCULO, P.CODIGOTIPOCALC, P.CODIGOSINDDISSIDIOEMP FROM PERIODOCALCULO P INNER JOIN "
      "PERIODOCALCULOOUTINF PO ON PO.CODIGOEMPRESA = P.CODIGOEMPRESA AND PO.CODIGOPERCALCULO = P.CODIGOPERCALCULO "
      "WHERE P.CODIGOEMPRESA = :pCodigoEmpresa AND PO.PROCESSO = :pProcesso AND PO.PROCESSOANO = :pProcessoAno AND "
      "PO.VARAJCJ = :pVaraJCJ ORDER BY P.CODIGOPERCALCULO",
      {{"pCodigoEmpresa", TnValor(empresa)},
       {"pProcesso", TnValor(processo)},
       {"pProcessoAno", TnValor(ano)},
       {"pVaraJCJ", TnValor(vara)}});
  std::vector<TnPeriodoProcessoMC> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({ds->Fields(0).ComoInteger(), InteiroOuZero(ds->Fields(1)), !ds->Fields(2).EhNulo()});
  return r;
}

// Returns false and leaves `a` untouched when no row matches. That includes a period that exists
// but has no PERIODOCALCULOOUTINF row, because of the inner join.
bool LerAgrupadorMC(int empresa, int codigo, TnAgrupadorMC& a, bool soAgrupador) {
  TnParametros p{{"pCodigoEmpresa", TnValor(empresa)}, {"pCodigoPerCalculo", TnValor(codigo)}};
  std::string sql =
      "SELECT P.CODIGOEMPRESA, P.CODIGOPERCALCULO, P.CODIGOTIPOCALC, P.COMPET, P.DATAINICIALFOLHA, P.DATAFINALFOLHA, "
      "P.DATAPGTO, P.DATAPGTODIRET, P.TIPODCTOCOMPL, P.TIPOINTEGRACAO, P.SEQ, PO.PROCESSO, PO.PROCESSOANO, "
      "PO.VARAJCJ, PO.PERIODOINICIAL, PO.PERIODOFINAL, PO.DATAHOMOLG FROM PERIODOCALCULO P INNER JOIN "
      "PERIODOCALCULOOUTINF PO ON PO.CODIGOEMPRESA = P.CODIGOEMPRESA AND PO.CODIGOPERCALCULO = P.CODIGOPERCALCULO "
      "WHERE P.CODIGOEMPRESA = :pCodigoEmpresa AND P.CODIGOPERCALCULO = :pCodigoPerCalculo";
  // The type value is bound only together with the condition that uses it, so the statement and
  // its parameters keep matching.
  if (soAgrupador) {
    sql += " AND P.CODIGOTIPOCALC = :pTipoAgrupador";
    p.Adicionar("pTipoAgrupador", TnValor(kTipoAgrupadorMC));
  }
  auto ds = ExecutarSQL(sql, p);
  if (ds->IsEmpty()) return false;
  const auto campo = [&](const char* nome) -> const TnField& { return ds->FieldByName(nome); };
  // Null numbers become 0 and null dates the zero date, so every numeric and date member is
  // assigned and none keeps a value from an earlier use of `a`.
  a.empresa = InteiroOuZero(campo("CODIGOEMPRESA"));
  a.codigo = InteiroOuZero(campo("CODIGOPERCALCULO"));
  a.tipoCalc = InteiroOuZero(campo("CODIGOTIPOCALC"));
  a.compet = DataDe(campo("COMPET"));
  a.dataInicialFolha = DataDe(campo("DATAINICIALFOLHA"));
  a.dataFinalFolha = DataDe(campo("DATAFINALFOLHA"));
  a.dataPgto = DataDe(campo("DATAPGTO"));
  a.dataPgtoDiret = DataDe(campo("DATAPGTODIRET"));
  a.tipoDctoCompl = InteiroOuZero(campo("TIPODCTOCOMPL"));
  a.tipoIntegracao = InteiroOuZero(campo("TIPOINTEGRACAO"));
  a.seq = InteiroOuZero(campo("SEQ"));
  a.processo = campo("PROCESSO").ComoString();
  a.processoAno = InteiroOuZero(campo("PROCESSOANO"));
  a.vara = campo("VARAJCJ").ComoString();
  a.periodoInicial = DataDe(campo("PERIODOINICIAL"));
  a.periodoFinal = DataDe(campo("PERIODOFINAL"));
  a.dataHomolg = DataDe(campo("DATAHOMOLG"));
  return true;
}

// The inner join to the complemented period supplies its calculation type and also drops any
// period that complements none. ORDER BY goes by column position: company, competence, type. A
// month's type 6 run thus comes before its type 7 period, and both come before the next month.
// Moving a column in the SELECT would silently change the order in which the engine calculates.
std::vector<TnMapPeriodoCalculo> PeriodosDoAgrupadorMC(int empresa, int agrupador) {
  auto ds = ExecutarSQL(
      "SELECT P.CODIGOEMPRESA, P.CODIGOPERCALCULO, P.COMPET, P.CODIGOTIPOCALC, P.DATAINICIALFOLHA, P.DATAFINALFOLHA, "
      "P.DATAPGTO, P.DATAPGTODIRET, P.CODIGOPERCALCCOMPL, PC.CODIGOTIPOCALC AS CODIGOTIPOCALCCOMPL, P.TIPODCTOCOMPL, "
      "P.SEQ, P.TIPOREGRATRIBCOMPL, P.CODIGOSINDDISSIDIOEMP FROM PERIODOCALCULO P INNER JOIN PERIODOCALCULO PC ON "
      "PC.CODIGOEMPRESA = P.CODIGOEMPRESACOMPL AND PC.CODIGOPERCALCULO = P.CODIGOPERCALCCOMPL WHERE "
      "P.CODIGOEMPRESA = :pCodigoEmpresa AND P.CODIGOPERCALCULOAGRUPADOR = :pCodigoPerCalculoAgrupador "
      "ORDER BY 1, 3, 4",
      {{"pCodigoEmpresa", TnValor(empresa)}, {"pCodigoPerCalculoAgrupador", TnValor(agrupador)}});
  std::vector<TnMapPeriodoCalculo> r;
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(TnMapPeriodoCalculo::DaLinha(*ds));
  return r;
}

// Goes from the grouping to the periods that name it as theirs, and from those to the terminations
// registered in them.
std::vector<TnRescisaoMC> RescisoesDoAgrupadorMC(int empresa, int agrupador, const std::string& funcs) {
  TnParametros p{{"CodigoEmpresa", TnValor(empresa)}, {"CodigoPerCalculo", TnValor(agrupador)}};
  std::string filtro;
  try {
    // Built before the query because it adds its values to `p`. Its text is appended straight
    // after the last condition and brings its own AND.
    filtro = CondicaoIntervalo("R.CODIGOFUNCCONTR", funcs, kInclusaoInteiro, "pRescFuncs", p);
  } catch (const std::invalid_argument& e) {
    throw EnParam(kParamMCFuncs, e.what());
  }
  auto ds = ExecutarSQL(
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR FROM PERIODOCALCULO PA JOIN PERIODOCALCULO PCC ON "
      "PCC.CODIGOEMPRESAAGRUPADOR = PA.CODIGOEMPRESA AND PCC.CODIGOPERCALCULOAGRUPADOR = PA.CODIGOPERCALCULO JOIN "
      "RESCISAO R ON R.CODIGOEMPRESA = PCC.CODIGOEMPRESA AND R.CODIGOPERCALCULO = PCC.CODIGOPERCALCULO WHERE "
      "PA.CODIGOEMPRESA = :CodigoEmpresa AND PA.CODIGOPERCALCULO = :CodigoPerCalculo" + filtro + " ORDER BY 1, 2, 3",
      p);
  std::vector<TnRescisaoMC> r;
  // Positions 0, 1 and 2 fill company, contract and complementary number in the struct's member
  // order, the same three values the run later uses to locate each termination.
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({ds->Fields(0).ComoInteger(), ds->Fields(1).ComoInteger(), ds->Fields(2).ComoInteger()});
  return r;
}

}  // namespace corvane
