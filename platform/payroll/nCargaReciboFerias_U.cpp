/*
 * Finds the vacation receipts a request refers to and gathers from the database what their
 * calculation needs; the receipt's own pay items are not worked out here. RecibosDoPedido turns
 * the request into keys, and CarregarRecibo turns one key into a filled input: the receipt row
 * first, then the contract on the first vacation day, the averages, the advances and the legal
 * tables. A receipt that cannot be loaded raises EnCalculoContrato with the receipt's name in
 * front. The input refers to the table cache instead of owning the tables, so the cache must
 * outlive it.
 */
#include "nCargaReciboFerias_U.h"

#include <algorithm>
#include <set>

#include "nCargaPeriodo_U.h"
#include "nEventosPadrao_U.h"
#include "nTabelasLegais_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"

namespace fw::folha {

namespace {

// The value of TIPORECIBO in the table, a different code from the tipo character of the request.
constexpr int kTipoReciboRescisao = 3;
// The value of EVENTO.REFEREVENTO for items whose reference is a time, held in minutes.
constexpr int kReferenciaHora = 1;

// Months of the period up to the day before the vacation (a period ended
// early by a termination or a collective vacation has fewer), at most 12.
int MesesDoPeriodo(TnData inicio, TnData fim) {
  int meses = 0;
  // The caller passes the first day of a month, so a month just begun already counts: 01/06/2024
  // to 31/05/2025 gives 12, 01/06/2024 to 10/01/2025 gives 8. An end before the start gives 0.
  for (TnData m = inicio; m <= fim && meses < 12; m = m.SomarMeses(1)) ++meses;
  return meses;
}

// Twelfths of the year's 13th salary: the months with 15 days of work or
// more since the admission, all 12 for a worker admitted in an earlier year.
int Avos13DoAno(TnData admissao, TnData inicioFerias) {
  // A missing admission date is treated like an admission in an earlier year.
  if (admissao.EhZero() || admissao.Ano() < inicioFerias.Ano()) return 12;
  // Both ends count: admitted on 16/06, 30 - 16 + 1 = 15 days, so June enters and the result is 12
  // - 6 + 1 = 7; admitted on 17/06 there are 14 days and the result is 6.
  const int diasNoMes = admissao.FimDoMes().Dia() - admissao.Dia() + 1;
  return 12 - admissao.Mes() + (diasNoMes >= 15 ? 1 : 0);
}

// Brings the contract's salary to a monthly amount. Type 5 is a rate per hour and the load is in
// minutes: 10,00 x 13.200 / 60 = 2.200,00. Type 4 is a rate per day, times 30; other types are
// taken as monthly already. The check comes first because the salary is optional and is
// dereferenced below.
TnDecimal SalarioMensal(const TnDadosContrato& d, const TnChaveRecibo& chave) {
  if (!d.salario) throw EnCalculoContrato(chave.Nome() + ": contrato sem salário em vigor no início das férias (FUNCSALARIO).");
  if (d.tipoSalario == 5) return (*d.salario * TnDecimal(d.cargaHorariaMensal)).Dividir(60, kEscalaCalculo);
  if (d.tipoSalario == 4) return *d.salario * 30;
  return *d.salario;
}

// The pay items marked as additional salary, whose fixed entries join the remuneration.
std::set<int> EventosAdicionais(TnDMConexao& con) {
  std::set<int> r;
  auto ds = con.Abrir("SELECT CODIGOEVENTO FROM EVENTO WHERE SALADIC = 1");
  for (ds->First(); !ds->Eof(); ds->Next()) r.insert(ds->Fields(0).ComoInteger());
  return r;
}

// The variable pay of the monthly calculations whose competences fall in
// the acquisition period, per pay item marked for overtime or as variable:
// hour items (minutes in the calculation) by their procedure's percentage.
std::vector<TnMediaEvento> Medias(TnDMConexao& con, const TnChaveRecibo& c, TnData fimPeriodo) {
  // Stops at the day before the vacation when the period is still running by then. The same limits
  // serve the divisor and the query, so the months summed and the months divided by stay in step.
  const TnData ate = std::min(fimPeriodo, c.inicioFerias.SomarDias(-1));
  const int divisor = MesesDoPeriodo(c.inicioPeriodo.InicioDoMes(), ate);
  // The start goes back to the first day of its month because competences are compared as dates: a
  // period from 17/06 would otherwise miss the competence 01/06. Type 1 keeps 13th-salary and
  // other calculations out, and the limit of 5000 leaves out totals such as the net.
  auto ds = con.Abrir(
      "SELECT C.CODIGOEVENTO, E.REFEREVENTO, E.CODIGOPROCED, E.VALORCALCULO, SUM(C.REFEREVENTO) AS REF, "
      "SUM(C.VALOREVENTO) AS VAL FROM CALCULOEVENTO C JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
      "P.CODIGOPERCALCULO = C.CODIGOPERCALCULO JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO WHERE "
      "C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C AND P.CODIGOTIPOCALC = 1 AND P.COMPET BETWEEN :I AND :F AND "
      "(E.SALHORAEXTRA = 1 OR E.SALCOMIS = 1 OR E.SALADIC = 1) AND C.CODIGOEVENTO < 5000 "
      "GROUP BY C.CODIGOEVENTO, E.REFEREVENTO, E.CODIGOPROCED, E.VALORCALCULO ORDER BY C.CODIGOEVENTO",
      {{"E", c.empresa}, {"C", c.contrato}, {"I", c.inicioPeriodo.InicioDoMes()}, {"F", ate}});
  std::vector<TnMediaEvento> r;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnMediaEvento m;
    m.codigoEvento = ds->Fields(0).ComoInteger();
    m.divisor = divisor;
    const int proced = ds->Fields(2).EhNulo() ? 0 : ds->Fields(2).ComoInteger();
    const TnDecimal percentual = DecimalDoCampo(ds->Fields(3));
    // Hours are averaged instead of the amounts once paid, so that they can be priced at the
    // present salary. 5.760 minutes become 96 hours; overtime at 50% gets the factor 1,5, as the
    // hour itself is due, while a night premium of 20% gets only 0,2.
    if (ds->Fields(1).ComoInteger() == kReferenciaHora && (proced == kProcHoraExtra || proced == kProcAdicionalNoturno)) {
      m.somaHoras = DecimalDoCampo(ds->FieldByName("REF")).Dividir(60, kEscalaCalculo);
      m.fator = (proced == kProcHoraExtra ? percentual + 100 : percentual).Dividir(100, kEscalaCalculo);
    } else {
      m.somaValores = DecimalDoCampo(ds->FieldByName("VAL"));
    }
    r.push_back(m);
  }
  return r;
}

}  // namespace

// Opens the error messages of a receipt; the sequence appears only from the second on, as most
// dates need none.
std::string TnChaveRecibo::Nome() const {
  return "Recibo de férias do contrato " + std::to_string(contrato) + " de " + inicioFerias.ParaTextoBR() +
         (seq > 1 ? " (sequência " + std::to_string(seq) + ")" : "");
}

// A termination request takes the termination receipts starting on or after the date, whatever
// their sequence; other requests take the exact date and sequence, with 0 or less read as 1. No
// match gives an empty list, not an error. The text from FilterInterval is appended directly to
// the condition, so it must bring its own AND.
std::vector<TnChaveRecibo> RecibosDoPedido(TnDMConexao& con, int empresa, const std::string& contratos, char tipo,
                                           TnData inicioFerias, int seq) {
  const bool rescisao = tipo == kTipoCalculoFeriasRescisao;
  const std::string sql =
      std::string("SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS FROM RECIBOFERIAS WHERE "
                  "CODIGOEMPRESA = :E AND ") +
      (rescisao ? "TIPORECIBO = :T AND DATAINICIALFERIAS >= :I" : "DATAINICIALFERIAS = :I AND SEQRECIBOFERIAS = :S") +
      FilterInterval("CODIGOFUNCCONTR", contratos) + " ORDER BY CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS";
  TnParametros p{{"E", empresa}, {"I", inicioFerias}};
  // Only the parameter named in the chosen SQL is added, so this test must follow the one that
  // builds the condition.
  if (rescisao) p.Adicionar("T", kTipoReciboRescisao);
  else p.Adicionar("S", seq > 0 ? seq : 1);
  auto ds = con.Abrir(sql, p);
  std::vector<TnChaveRecibo> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({empresa, ds->Fields(0).ComoInteger(), ds->Fields(1).ComoData(), ds->Fields(2).ComoData(),
                 ds->Fields(3).ComoInteger()});
  return r;
}

TnReciboLido CarregarRecibo(TnDMConexao& con, TnCacheTabelasLegais& tabelas, const TnChaveRecibo& c, char tipo) {
  // The LEFT JOIN keeps a receipt whose acquisition period has no row; its end then comes back
  // null and is derived below.
  auto rec = con.Abrir(
      "SELECT R.DATAFINALFERIAS, R.DIASFERIAS, R.DIASABONO, R.DATAABONO, R.PAGAUMTERCO, R.PAGAADTO13, R.DATAPGTO, "
      "R.DESCADTO, R.DIASREMUN, R.DIASDOBROFERIAS, R.DIASDOBROABONO, P.DATAFINAL FROM RECIBOFERIAS R LEFT JOIN "
      "PERIODOAQUIS P ON P.CODIGOEMPRESA = R.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND "
      "P.DATAINICIAL = R.DATAINICIAL WHERE R.CODIGOEMPRESA = :E AND R.CODIGOFUNCCONTR = :C AND R.DATAINICIAL = :P "
      "AND R.DATAINICIALFERIAS = :I AND R.SEQRECIBOFERIAS = :S",
      {{"E", c.empresa}, {"C", c.contrato}, {"P", c.inicioPeriodo}, {"I", c.inicioFerias}, {"S", c.seq}});
  if (rec->Eof()) throw EnCalculoContrato(c.Nome() + " não cadastrado (RECIBOFERIAS).");
  TnReciboLido r;
  r.chave = c;
  TnEntradaRecibo& e = r.entrada;
  e.tipo = tipo;
  e.inicioFerias = c.inicioFerias;
  e.fimFerias = DataDoCampo(rec->FieldByName("DATAFINALFERIAS"));
  e.diasFerias = DecimalDoCampo(rec->FieldByName("DIASFERIAS"));
  e.diasAbono = DecimalDoCampo(rec->FieldByName("DIASABONO"));
  e.dataAbono = DataDoCampo(rec->FieldByName("DATAABONO"));
  // Whatever is not the text "0" pays the one third, so the field has to deny it explicitly.
  e.pagaUmTerco = rec->FieldByName("PAGAUMTERCO").ComoString() != "0";
  e.pagaAdiantamento13 = SimDoCampo(rec->FieldByName("PAGAADTO13"));
  e.dataPgto = DataDoCampo(rec->FieldByName("DATAPGTO"));
  e.diasRemun = tipo == kTipoCalculoFeriasColetivas ? DecimalDoCampo(rec->FieldByName("DIASREMUN")) : TnDecimal();
  e.diasDobroFerias = DecimalDoCampo(rec->FieldByName("DIASDOBROFERIAS"));
  e.diasDobroAbono = DecimalDoCampo(rec->FieldByName("DIASDOBROABONO"));
  r.descontaAdiantamentos = SimDoCampo(rec->FieldByName("DESCADTO"));
  r.fimPeriodo = DataDoCampo(rec->FieldByName("DATAFINAL"));
  // One year less a day: a period from 01/06/2024 ends on 31/05/2025. Must be settled before
  // Medias uses it as its limit.
  if (r.fimPeriodo.EhZero()) r.fimPeriodo = c.inicioPeriodo.SomarAnos(1).SomarDias(-1);
  if (e.fimFerias.EhZero()) throw EnCalculoContrato(c.Nome() + ": sem data final das férias (DATAFINALFERIAS).");
  if (e.dataPgto.EhZero()) throw EnCalculoContrato(c.Nome() + ": sem data de pagamento (DATAPGTO).");

  // The contract as it stands on the vacation's first day.
  TnPeriodoFolha dia;
  // A monthly period of a single day, which lets the payroll's own loader be reused: start and end
  // on the same date select the data in force that day.
  dia.empresa = c.empresa;
  dia.tipoCalc = 1;
  dia.compet = c.inicioFerias.InicioDoMes();
  dia.inicio = dia.fim = c.inicioFerias;
  dia.dataPgto = e.dataPgto;
  TnDadosContrato d;
  try {
    d = TnCargaPeriodo(con, dia, {c.contrato}).Retirar(c.contrato);
  } catch (const EnCalculoContrato& ex) {
    throw EnCalculoContrato(c.Nome() + ": " + ex.what());
  }
  r.codigoEstab = d.codigoEstab;
  // Kept outside the try above because SalarioMensal already puts the receipt's name in its
  // message; inside, the name would appear twice.
  e.salarioMensal = SalarioMensal(d, c);
  const std::set<int> adicionais = EventosAdicionais(con);
  // Only fixed entries are added here; variable ones reach the receipt through the averages.
  for (const TnLancamento& l : d.lancamentos)
    if (!l.variavel && adicionais.count(l.codigoEvento)) e.salarioMensal = e.salarioMensal + l.valor;
  const TnDecimal carga = TnDecimal(d.cargaHorariaMensal > 0 ? d.cargaHorariaMensal : kCargaHorariaPadraoMinutos);
  // Starts again from the plain salary, without the additional items just added: 3.000,00 x 60 /
  // 13.200 = 13,6364 an hour.
  e.salarioHora = (SalarioMensal(d, c) * 60).Dividir(carga, kEscalaCalculo);
  e.medias = Medias(con, c, r.fimPeriodo);
  e.avos13 = Avos13DoAno(d.dataAdm, c.inicioFerias);
  e.dependentesIRRF = d.dependentesIRRF;
  e.calculaINSS = d.calculaINSS;
  e.calculaIRRF = d.calculaIRRF;

  if (r.descontaAdiantamentos && tipo != kTipoCalculoFeriasRescisao) {
    // Takes the advances not yet tied to a vacation and those tied to this one. The second group
    // is what lets a recalculation deduct the same advance again, while one tied to another
    // vacation stays out.
    auto ad = con.Abrir(
        "SELECT DATAADTO, VALORADTO FROM ADTOFERIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
        "DATAINICIAL = :P AND (DATAINICIALFERIAS IS NULL OR (CODIGOEMPRESAFER = :E AND CODIGOFUNCCONTRFER = :C AND "
        "DATAINPERAQDCTO = :P AND DATAINICIALFERIAS = :I)) ORDER BY DATAADTO",
        {{"E", c.empresa}, {"C", c.contrato}, {"P", c.inicioPeriodo}, {"I", c.inicioFerias}});
    for (ad->First(); !ad->Eof(); ad->Next()) {
      // The dates and the amounts go to two lists in the same order, so equal positions describe
      // the same advance.
      r.adiantamentos.push_back(ad->Fields(0).ComoData());
      e.adiantamentos.push_back(DecimalDoCampo(ad->Fields(1)));
    }
  }

  try {
    const int codigoTab = d.codigoTabINSS > 0 ? d.codigoTabINSS : tabelas.CodigoTabINSS();
    // The table is looked up by month when the calculation asks for it, not here. The code is
    // captured by value because it is local, the cache by reference.
    e.tabelaINSS = [&tabelas, codigoTab](TnData mes) -> const TnTabelaINSS& {
      return tabelas.TabelaINSS(codigoTab, mes);
    };
    // The payment date, not the vacation's, chooses the IRRF table and reductions. When the tax
    // does not apply the pointer is left as it was, so check before using it.
    if (e.calculaIRRF && tipo != kTipoCalculoFeriasRescisao) {
      e.tabelaIRRF = &tabelas.TabelaIRRF(e.dataPgto);
      e.reducoesIRRF = tabelas.ReducaoIRRF(e.dataPgto);
    }
  } catch (const EnTabelaLegal& ex) {
    throw EnCalculoContrato(c.Nome() + ": " + ex.what());
  }
  return r;
}

}  // namespace fw::folha
