/*
 * Loads one stored termination into the input of its calculation, and writes the calculated result
 * back. CarregarRescisao reads the termination row first, because its dates, type and cause code
 * drive the later reads: the contract's data, the cause's flags, vacations, typed movements, other
 * taxes of the month and the legal tables. Its helpers share one TnRescisaoLida, each reading
 * fields filled earlier and adding its own, so their order matters. GravarResultadoRescisao
 * replaces the calculated item rows, updates the totals on the termination, and then saves the
 * vacation, income-tax and class-type details. The class-type split rereads the stored item rows,
 * so it has to follow their insertion.
 */
#include "nCargaRescisao_U.h"

#include <map>
#include <set>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nAulasProfessor_U.h"
#include "nCargaPeriodo_U.h"
#include "nComplementarRescisao_U.h"
#include "nDadosCalculo_U.h"
#include "nFeriasEventoRescisao_U.h"
#include "nGravacaoIRRFCalculo_U.h"
#include "nMediasRescisao_U.h"
#include "nMovimentoRescisao_U.h"
#include "nPagosAntesRescisao_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace payroll {

using namespace fw;

namespace {

// Marks the item rows written by the calculation. A save deletes rows with this origin and leaves
// those with another, so the delete and the insert must use the same value.
constexpr int kOrigemCalculado = 1;
constexpr int kTipoReciboRescisao = 3;
constexpr int kTipoCalcMensal = 1;
// The value of FGTSMESANT that makes the load read the previous month's FGTS bases; with another
// value, or null, this file leaves them unread.
constexpr int kFGTSMesAnteriorRescisorio = 2;

TnDecimal Dec(const TnField& f) { return DecimalDoCampo(f); }
// Null reads as 0, so callers for whom null means something else test EhNulo themselves before
// calling this.
int Int(const TnField& f) { return f.EhNulo() ? 0 : f.ComoInteger(); }
// Just the text "1" counts as yes, after trimming, so a padded "1 " still matches. Null, blank or
// another text is no.
bool Sim(const TnField& f) { return !f.EhNulo() && ApararEspacos(f.ComoString()) == "1"; }

// The cause's flags, each from the column of its pair that matches the
// service length (a year completed: the "2" column).
TnCausaRescisao LerCausa(TnDMConexao& con, int causa, bool maisDeUmAno) {
  // An unknown cause stops the load, since without its flags there is no telling what is due. A
  // null CODIGOCAUSA arrives here as 0 and is looked up like another code.
  TnCausaRescisao c;
  auto ds = con.Abrir("SELECT * FROM CAUSADEMISSAO WHERE CODIGOCAUSA = :C", {{"C", causa}}, 1);
  if (ds->IsEmpty()) throw EnRegraFolha("Causa de demissão " + std::to_string(causa) + " não cadastrada.");
  // Picks one column of the pair. With a year completed, par("FERIASPROP1", "FERIASPROP2") reads
  // FERIASPROP2; before that it reads FERIASPROP1. Both names must exist in CAUSADEMISSAO, and
  // their order in the call matters.
  auto par = [&](const char* ate1, const char* mais1) { return Sim(ds->FieldByName(maisDeUmAno ? mais1 : ate1)); };
  c.saldoSalario = par("SALDOSALARIO1", "SALDOSALARIO2");
  c.avisoIndenizado = par("AVISOPREVINDEN1", "AVISOPREVINDEN2");
  c.avisoReavido = par("AVISOPREVREAV1", "AVISOPREVREAV2");
  c.decimo13Proporcional = par("DECTERCSALPROP1", "DECTERCSALPROP2");
  c.decimo13Indenizado = par("DECTERCSALINDEN1", "DECTERCSALINDEN2");
  c.feriasVencidas = Sim(ds->FieldByName("FERIASVENC2"));  // a due period needs a year of service
  c.feriasProporcionais = par("FERIASPROP1", "FERIASPROP2");
  c.estabilidade = par("ESTABILRESC", "ESTABILRESC2");
  c.gratificacao = par("GRATIFRESC1", "GRATIFRESC2");
  c.fimAntecipadoEmpregador = par("FIMCONTRANTECEMP1", "FIMCONTRANTECEMP2");
  c.fimAntecipadoEmpregado = par("FIMCONTRANTECFUNC1", "FIMCONTRANTECFUNC2");
  // The fine's percentages and the limit date have a single column each, so they don't depend on
  // the service length.
  c.percMulta = Dec(ds->FieldByName("PERCMULTAFGTS"));
  c.percAdicMulta = Dec(ds->FieldByName("PERCADICMULTAFGTS"));
  c.limiteAdicMulta = DataDoCampo(ds->FieldByName("DATALIMITEPERCADICMULTAFGTS"));
  return c;
}

// The other calculations of the month (all but the monthly one, which the
// termination's integration recalculates): their INSS base and INSS. The
// month is the INSS competence: a complementary termination of types 3 to
// 5 is taxed in its payment's.
void LerOutrosDoMes(TnDMConexao& con, TnRescisaoLida& l) {
  // Needs the type and both dates already in l. The range runs from this date to the end of its
  // month, so a payment in April for a March termination moves the search to April when the
  // payment's month is the competence.
  const TnData mes = CompetenciaImpostosRescisao(l.tipoRescisao, l.entrada.dataRescisao, l.entrada.dataPagamento);
  auto ds = con.Abrir(
      "SELECT I.BASEINSSFUNC, I.VALORINSS FROM IMPOSTOCALCULO I JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "
      "I.CODIGOEMPRESA AND P.CODIGOPERCALCULO = I.CODIGOPERCALCULO WHERE I.CODIGOEMPRESA = :E AND I.CODIGOFUNCCONTR "
      "= :C AND P.COMPET BETWEEN :A AND :B AND P.CODIGOTIPOCALC <> :T",
      {{"E", l.empresa}, {"C", l.contrato}, {"A", mes}, {"B", mes.FimDoMes()}, {"T", kTipoCalcMensal}});
  // Sums over the calculations found; with no rows both totals keep the value they had on entry.
  for (ds->First(); !ds->Eof(); ds->Next()) {
    l.entrada.outrosBaseINSS = l.entrada.outrosBaseINSS + Dec(ds->FieldByName("BASEINSSFUNC"));
    l.entrada.outrosINSS = l.entrada.outrosINSS + Dec(ds->FieldByName("VALORINSS"));
  }
}

// The previous month's FGTS remuneration, deposited with the termination.
void LerMesAnterior(TnDMConexao& con, TnRescisaoLida& l) {
  // Goes to the first of the month before stepping back, so the day of the termination has no
  // influence. A termination on 2024-03-31 gives 2024-02-01, and the query then covers February up
  // to the 29th; one in January gives December of the year before.
  const TnData mes = l.entrada.dataRescisao.InicioDoMes().SomarMeses(-1);
  auto ds = con.Abrir(
      "SELECT I.BASEFGTSNORM, I.BASEFGTS13 FROM IMPOSTOCALCULO I JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "
      "I.CODIGOEMPRESA AND P.CODIGOPERCALCULO = I.CODIGOPERCALCULO WHERE I.CODIGOEMPRESA = :E AND I.CODIGOFUNCCONTR "
      "= :C AND P.COMPET BETWEEN :A AND :B",
      {{"E", l.empresa}, {"C", l.contrato}, {"A", mes}, {"B", mes.FimDoMes()}});
  // There is no filter on the calculation type here, unlike LerOutrosDoMes: the monthly
  // calculation is part of the previous month's remuneration. Normal and 13th bases are kept apart
  // because they are also stored apart.
  for (ds->First(); !ds->Eof(); ds->Next()) {
    l.entrada.remMesAnterior = l.entrada.remMesAnterior + Dec(ds->FieldByName("BASEFGTSNORM"));
    l.entrada.remMesAnterior13 = l.entrada.remMesAnterior13 + Dec(ds->FieldByName("BASEFGTS13"));
  }
}

// Reads the vacation receipts of the termination type that start on or after the termination date,
// oldest acquisition period first. Each becomes one entry, so several periods can be owed at once.
void LerFerias(TnDMConexao& con, TnRescisaoLida& l) {
  auto ds = con.Abrir(
      "SELECT DATAINICIAL, DIASFERIAS, DIASDOBROFERIAS FROM RECIBOFERIAS WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR = :C AND TIPORECIBO = :T AND DATAINICIALFERIAS >= :D ORDER BY DATAINICIAL",
      {{"E", l.empresa}, {"C", l.contrato}, {"T", kTipoReciboRescisao}, {"D", l.entrada.dataRescisao}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnFeriasRescisao f;
    f.inicioPeriodo = DataDoCampo(ds->FieldByName("DATAINICIAL"));
    f.dias = Dec(ds->FieldByName("DIASFERIAS"));
    f.diasDobro = Dec(ds->FieldByName("DIASDOBROFERIAS"));
    // Tells a period still being earned from a completed one by its last day. A period begun on
    // 2023-03-10 ends on 2024-03-09: with a termination on 2023-08-15 it is proportional, with one
    // on 2024-06-20 it is a completed period.
    f.proporcional = f.inicioPeriodo.SomarAnos(1).SomarDias(-1) >= l.entrada.dataRescisao;
    l.entrada.ferias.push_back(f);
  }
}

// The typed movements of the sequence; a complementary termination leaves
// out those marked not to be calculated ("Zerar ou não calcular diferença").
void LerMovimentos(TnDMConexao& con, TnRescisaoLida& l) {
  // EVENTO is joined with LEFT JOIN so that a movement whose item isn't registered is still read.
  // Such a row gets null item columns, which the code below turns into an earning with no tax
  // incidence. The ordering by CODIGOEVENTO is what lets rows of one item be merged by looking at
  // the last entry alone.
  auto ds = con.Abrir(
      "SELECT M.CODIGOEVENTO, M.REFEREVENTO, M.VALOREVENTO, M.BUSCARULTVALORCALC, E.TIPOEVENTO, E.INSSMENSAL, "
      "E.IRRFMENSAL, E.FGTSMENSAL, E.INSS13, E.IRRF13, E.FGTS13, E.REFEREVENTO AS TIPOREF, E.VALORCALCULO, "
      "E.CODIGOPROCED FROM "
      "RESCISAOMOVIM M LEFT JOIN EVENTO E ON "
      "E.CODIGOEVENTO = M.CODIGOEVENTO WHERE M.CODIGOEMPRESA = :E AND M.CODIGOFUNCCONTR = :C AND M.COMPLEMENTAR = :S "
      "ORDER BY M.CODIGOEVENTO, M.SEQ",
      {{"E", l.empresa}, {"C", l.contrato}, {"S", l.sequencia}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // A normal termination ignores this mark and keeps the row.
    if (l.tipoRescisao != kTipoRescisaoNormal && Sim(ds->FieldByName("BUSCARULTVALORCALC"))) continue;
    TnMovimentoRescisao m;
    m.codigoEvento = Int(ds->FieldByName("CODIGOEVENTO"));
    m.tipoEvento = ds->FieldByName("TIPOEVENTO").EhNulo() ? tpProvento : Int(ds->FieldByName("TIPOEVENTO"));
    m.referencia = Dec(ds->FieldByName("REFEREVENTO"));
    m.valor = Dec(ds->FieldByName("VALOREVENTO"));
    // Typed by its reference alone (hours, days, a percentage): priced as
    // the month's entries are, by the item's kind of reference and rate.
    if (m.valor.EhZero() && !m.referencia.EhZero())
      m.valor = PrecificarMovimentoRescisao(
          con, {.codigoEvento = m.codigoEvento,
                .codigoProced = Int(ds->FieldByName("CODIGOPROCED")),
                .tipoReferencia = ds->FieldByName("TIPOREF").EhNulo() ? refValor : Int(ds->FieldByName("TIPOREF")),
                .valorCalculo = Dec(ds->FieldByName("VALORCALCULO")),
                .referencia = m.referencia,
                .salario = l.entrada.salario,
                .salarioHora = l.entrada.salarioHora});
    m.incideINSS = Int(ds->FieldByName("INSSMENSAL"));
    m.incideIRRF = Int(ds->FieldByName("IRRFMENSAL"));
    m.incideFGTS = Int(ds->FieldByName("FGTSMENSAL"));
    m.incideINSS13 = Int(ds->FieldByName("INSS13"));
    m.incideIRRF13 = Int(ds->FieldByName("IRRF13"));
    // Pricing happens row by row before the sum, so a typed value and a priced reference can be
    // combined: rows of one item worth 100 and 50 become one movement of 150. The references add
    // up as well. The type and incidence flags of the first row stand for the rest, as they come
    // from the same EVENTO record.
    m.incideFGTS13 = Int(ds->FieldByName("FGTS13"));
    // Several rows of one item are one item.
    if (!l.entrada.movimentos.empty() && l.entrada.movimentos.back().codigoEvento == m.codigoEvento) {
      l.entrada.movimentos.back().valor = l.entrada.movimentos.back().valor + m.valor;
      l.entrada.movimentos.back().referencia = l.entrada.movimentos.back().referencia + m.referencia;
    } else {
      l.entrada.movimentos.push_back(m);
    }
  }
}

// The tables of the termination, and the warnings of those applied to a
// year later than their newest rows, as the monthly payroll tells them.
void LerTabelas(TnRescisaoLida& l, const TnDadosContrato& d) {
  // l.tabelas must already exist, as it is dereferenced here. The table pointers stored in the
  // input come from that cache, so it has to live as long as the input is used; TnRescisaoLida
  // holds it by pointer, and moving the structure doesn't move the cache.
  TnEntradaRescisao& e = l.entrada;
  TnCacheTabelasLegais& t = *l.tabelas;
  // The contract's own INSS table is used when it has one; a code of 0 or less falls back to the
  // cache's default.
  const int tabela = d.codigoTabINSS > 0 ? d.codigoTabINSS : t.CodigoTabINSS();
  const TnData competencia = CompetenciaImpostosRescisao(l.tipoRescisao, e.dataRescisao, e.dataPagamento);
  // The tables follow different dates: INSS the tax competence, income tax the payment date, and
  // the family allowance the month of the termination. For a termination in March paid in April,
  // the income-tax table is April's while the allowance is March's.
  e.tabelaINSS = &t.TabelaINSS(tabela, competencia);
  e.tabelaIRRF = &t.TabelaIRRF(e.dataPagamento);
  e.reducoesIRRF = t.ReducaoIRRF(e.dataPagamento);
  if (e.filhosSalarioFamilia > 0) e.salarioFamilia = t.SalarioFamilia(tabela, e.dataRescisao.InicioDoMes());
  // The calculaINSS and calculaIRRF flags go along so that the warnings reflect the taxes this
  // contract is subject to.
  TnUsoTabelasLegais uso;
  uso.codigoTabINSS = tabela;
  uso.competencia = competencia;
  uso.inss = d.calculaINSS;
  uso.dataPagamento = e.dataPagamento;
  uso.irrf = d.calculaIRRF;
  l.avisos = t.AvisosDesatualizadas(uso);
  if (e.filhosSalarioFamilia == 0) return;
  // The allowance needs a query of its own because its month can differ from the INSS competence
  // above. Its warnings are appended, so this must come after the assignment to l.avisos, which
  // would discard them.
  TnUsoTabelasLegais salarioFamilia;
  salarioFamilia.codigoTabINSS = tabela;
  salarioFamilia.competencia = e.dataRescisao.InicioDoMes();
  salarioFamilia.salarioFamilia = true;
  for (std::string& aviso : t.AvisosDesatualizadas(salarioFamilia)) l.avisos.push_back(std::move(aviso));
}

// The termination's income-tax details: its items as the monthly save
// reads them, the dependants counted in the month's income and the 13th's.
void GravarIRRFRescisao(TnDMConexao& con, const TnRescisaoLida& l, const TnResultadoRescisao& r) {
  std::vector<TnItemCalculado> itens;
  for (const TnItemRescisao& i : r.itens) {
    TnItemCalculado item;
    item.codigo = i.codigoEvento;
    // Rounded to cents as in the item rows, so the tax details agree with the values stored in
    // RESCISAOEVENTO.
    item.valor = i.valor.Arredondar(2);
    item.tipoEvento = i.tipoEvento;
    itens.push_back(std::move(item));
  }
  TnGravacaoDetalhesIRRF gravacao(con, l.empresa, l.contrato, l.contrato);
  std::vector<TnPensaoCalculada> pensoes;
  // Beneficiaries are looked up just when there is alimony to assign. The reference is bound to a
  // temporary map, which the language keeps alive until the function ends.
  const TnDecimal pensao = r.Valor(kEventoPensaoAlimenticia);
  const std::map<int, std::string>& beneficiarios =
      pensao.Sinal() > 0 ? gravacao.Beneficiarios(l.contrato) : std::map<int, std::string>{};
  // The result holds one alimony total, so it can be assigned only when there is exactly one
  // beneficiary. With none or with several, the list stays empty and no share is made up.
  if (beneficiarios.size() == 1) {
    TnPensaoCalculada calculada;
    calculada.beneficiario = beneficiarios.begin()->first;
    calculada.valor = pensao.Arredondar(2);
    pensoes.push_back(calculada);
  }
  TnOrigemDetalhesIRRF origem;
  origem.contrato = l.contrato;
  origem.cpf = l.cpf;
  // The source keeps pointers to these local lists and to l, so they must outlive the call to
  // Gravar below.
  origem.itens = &itens;
  origem.pensoes = &pensoes;
  origem.cpfsDependentes = &l.cpfsDependentesIRRF;
  // A dependant deduction is passed on just for an income that has a taxable base. The month and
  // the 13th are taxed separately, so a termination can carry both, one or neither.
  if (r.baseIRRF.Sinal() > 0) origem.deducoesDependente.push_back({kIncidenciaIRRFMensal, r.deducaoDependenteIRRF});
  if (r.baseIRRF13.Sinal() > 0) origem.deducoesDependente.push_back({kIncidenciaIRRF13, r.deducaoDependenteIRRF13});
  gravacao.Gravar("RESCISAOIRRF",
                  {{"CODIGOEMPRESA", l.empresa}, {"CODIGOFUNCCONTR", l.contrato}, {"COMPLEMENTAR", l.sequencia}},
                  l.entrada.dataPagamento, origem);
}

}  // namespace

// Loads the termination identified by company, contract and sequence, and throws EnRegraFolha when
// the row or its cause isn't registered. The returned structure owns the legal-table cache that
// its table pointers depend on, so keep it alive throughout the calculation.
TnRescisaoLida CarregarRescisao(TnDMConexao& con, int empresa, int contrato, int sequencia) {
  TnRescisaoLida l;
  l.empresa = empresa;
  l.contrato = contrato;
  l.sequencia = sequencia;
  auto ds = con.Abrir(
      "SELECT * FROM RESCISAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :S",
      {{"E", empresa}, {"C", contrato}, {"S", sequencia}}, 1);
  if (ds->IsEmpty())
    throw EnRegraFolha("Rescisão " + std::to_string(sequencia) + " do contrato " + std::to_string(contrato) +
                       " da empresa " + std::to_string(empresa) + " não cadastrada.");
  TnEntradaRescisao& e = l.entrada;
  l.tipoRescisao = Int(ds->FieldByName("TIPORESCISAO"));
  l.codigoCausa = Int(ds->FieldByName("CODIGOCAUSA"));
  e.dataRescisao = DataDoCampo(ds->FieldByName("DATARESC"));
  e.dataPagamento = DataDoCampo(ds->FieldByName("DATAPGTORESC"));
  e.avisoPrevio = Int(ds->FieldByName("AVISOPREVIO"));
  e.salario = Dec(ds->FieldByName("SALFINAL"));
  e.diasTrabalhados = Int(ds->FieldByName("DIASTRAB"));
  e.diasAvisoIndenizado = Int(ds->FieldByName("DIASAVINDEN"));
  e.diasAvisoReavido = Int(ds->FieldByName("DIASAVREAV"));
  e.diasAvisoProporcional = Int(ds->FieldByName("DIASAVPROP"));
  // Null counts as yes here, unlike the other flags: a row that never had this column filled
  // includes the proportional notice in the 13th. An explicit value other than "1" turns it off.
  e.avisoProporcionalNo13 = ds->FieldByName("AVISOPREPROP13").EhNulo() || Sim(ds->FieldByName("AVISOPREPROP13"));
  e.diasEstabilidade = Int(ds->FieldByName("DIASESTABIL"));
  e.diasGratificacao = Int(ds->FieldByName("DIASGRATIF"));
  e.avosFeriasProporcionais = Int(ds->FieldByName("AVOSFERIASPROP"));
  e.avosFeriasAviso = Int(ds->FieldByName("AVOSFERIASIND"));
  e.saldoFGTS = Dec(ds->FieldByName("SALDOFGTS"));
  e.percentualPensao = Dec(ds->FieldByName("PERCPENSAOJUD"));
  e.fgtsMesAnteriorNaRescisao = Int(ds->FieldByName("FGTSMESANT")) == kFGTSMesAnteriorRescisorio;

  // The contract as it stands on the termination date.
  TnPeriodoFolha dia;
  // The period ends on the termination date instead of the month's last day. For 2024-03-15 it
  // runs from 2024-03-01 to 2024-03-15, with the month as its competence.
  dia.empresa = empresa;
  dia.tipoCalc = kTipoCalcMensal;
  dia.compet = e.dataRescisao.InicioDoMes();
  dia.inicio = e.dataRescisao.InicioDoMes();
  dia.fim = e.dataRescisao;
  dia.dataPgto = e.dataPagamento;
  TnDadosContrato d = TnCargaPeriodo(con, dia, {contrato}).Retirar(contrato);
  e.admissao = d.dataAdm;
  e.dependentesIRRF = d.dependentesIRRF;
  l.cpf = d.cpf;
  l.cpfsDependentesIRRF = d.cpfsDependentesIRRF;
  e.filhosSalarioFamilia = d.filhosSalarioFamilia;
  // A contract without FGTS gets a zero rate, which saves the calculation a separate flag.
  e.aliquotaFGTS = d.calculaFGTS ? d.percFGTS : TnDecimal(0);
  e.seguradoINSS = d.seguradoINSS;
  // Runs once the contract's data are in the input and before the movements are read, whose
  // pricing uses the salary figures in l.entrada.
  CarregarMediasEPrazoRescisao(con, d, l);

  // The year is complete on the eve of the anniversary. With admission on 2023-03-10, a
  // termination on 2024-03-09 already counts and one on 2024-03-08 doesn't. A missing admission
  // date counts as less than a year.
  const bool maisDeUmAno = !e.admissao.EhZero() && e.dataRescisao >= e.admissao.SomarAnos(1).SomarDias(-1);
  e.causa = LerCausa(con, l.codigoCausa, maisDeUmAno);
  LerFerias(con, l);
  LerMovimentos(con, l);
  LerOutrosDoMes(con, l);
  // A missing termination date is passed as year 0 instead of taking the year of an empty date.
  const TnPrimeiraParcela13 parcela = PrimeiraParcela13Paga(
      con, empresa, contrato, e.dataRescisao.EhZero() ? 0 : e.dataRescisao.Ano(), e.dataPagamento);
  e.adiantamento13Pago = parcela.valor;
  e.baseFGTS13Paga = parcela.baseFGTS;
  e.anteriores.irrf = PagosNoMesDoPagamento(con, empresa, contrato, e.dataPagamento, e.dataRescisao.InicioDoMes());
  if (e.fgtsMesAnteriorNaRescisao) LerMesAnterior(con, l);
  // The cache must be created before LerTabelas, which dereferences it.
  l.tabelas = std::make_unique<TnCacheTabelasLegais>(con);
  LerTabelas(l, d);
  CarregarComplementarRescisao(con, l);
  // A null table pointer stands for a contract not subject to that tax. It is cleared this late
  // because LerTabelas fills both pointers whatever the flags say, so clearing them earlier would
  // be undone.
  if (!d.calculaINSS) e.tabelaINSS = nullptr;
  if (!d.calculaIRRF) e.tabelaIRRF = nullptr;
  return l;
}

namespace {

// A teacher's termination items split over the class types: the
// termination's rows as they stand after the writing (a typed row included),
// weighed by the class pay of the termination's month.
void GravarRateioTipoAulaRescisao(TnDMConexao& con, const TnRescisaoLida& l) {
  // Reads the stored rows instead of the calculated result, so items kept from other origins take
  // part in the split. System items and rows without a value are left out.
  std::vector<std::pair<int, TnDecimal>> itens;
  auto ds = con.Abrir(
      "SELECT CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
      "COMPLEMENTAR = :S ORDER BY CODIGOEVENTO",
      {{"E", l.empresa}, {"C", l.contrato}, {"S", l.sequencia}});
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!EhEventoSistema(ds->Fields(0).ComoInteger()) && !ds->Fields(1).EhNulo())
      itens.emplace_back(ds->Fields(0).ComoInteger(), ds->Fields(1).ComoDecimal().Arredondar(2));
  TnChaveReciboProf chave;
  chave.empresa = l.empresa;
  chave.contrato = l.contrato;
  chave.complementar = l.sequencia;
  // The receipt key carries the calculation type, so a normal termination and a complementary one
  // are filed under different types as well as different sequences.
  chave.codigoTipoCalc = static_cast<int>(l.tipoRescisao == kTipoRescisaoNormal ? TnTipoCalculoFolha::tcRescisao
                                                                                 : TnTipoCalculoFolha::tcRescisaoComplementar);
  GravarRateioTipoAula(con, chave, l.entrada.dataRescisao, itens);
}

}  // namespace

// Saves a calculation over the previous one, so it can be repeated for the same termination. The
// calculated rows are deleted, the survivors are listed, and then the new items are inserted. If
// the list were read before the delete, the old calculated rows would count as kept and their new
// values would never be written.
void GravarResultadoRescisao(TnDMConexao& con, const TnRescisaoLida& l, const TnResultadoRescisao& r,
                             int codigoUsuario) {
  const TnParametros chave{{"E", l.empresa}, {"C", l.contrato}, {"S", l.sequencia}};
  con.Executar(
      "DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :S AND "
      "ORIGEMDADO = :O",
      {{"E", l.empresa}, {"C", l.contrato}, {"S", l.sequencia}, {"O", kOrigemCalculado}});
  std::set<int> mantidos;
  auto ds = con.Abrir(
      "SELECT CODIGOEVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :S",
      chave);
  for (ds->First(); !ds->Eof(); ds->Next()) mantidos.insert(ds->Valor(0).ComoInteger());
  const TnValor agora(TnDataHora::Agora());
  for (const TnItemRescisao& i : r.itens) {
    // A row that survived the delete takes precedence over the calculated item of the same code.
    // If item 50 was kept and the result has 50 and 60, just 60 is inserted.
    if (mantidos.count(i.codigoEvento)) continue;
    con.Executar(
        "INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (:E, :C, :S, :EV, :B, :R, :V, :O, "
        ":U, :D)",
        {{"E", l.empresa},
         {"C", l.contrato},
         {"S", l.sequencia},
         {"EV", i.codigoEvento},
         {"B", i.base.Arredondar(9)},
         {"R", i.referencia.Arredondar(2)},
         {"V", i.valor.Arredondar(2)},
         {"O", kOrigemCalculado},
         {"U", codigoUsuario},
         {"D", agora}});
  }
  const TnFGTSRescisao& f = r.fgts;
  // These totals come straight from the calculation's result and not from summing the item rows,
  // so a kept row doesn't change them.
  con.Executar(
      "UPDATE RESCISAO SET REMMESANT = :RMA, REMMESANT13 = :RMA13, VALORMESANT = :VMA, REMMES = :RM, REMMES13 = "
      ":RM13, VALORMES = :VM, REMINDEN = :RI, REMINDEN13 = :RI13, VALORINDEN = :VI, REMMULTA = :RMU, VALORMULTA = "
      ":VMU, BASEINSS = :BI, VALORINSS = :VINSS, DEDUCAO = :DED, SALFAMILIA = :SF, REMUNRESCISAO = :REM, AVOS13PROP "
      "= :AV WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :S",
      {{"RMA", f.remMesAnt},        {"RMA13", f.remMesAnt13}, {"VMA", f.valorMesAnt},
       {"RM", f.remMes},            {"RM13", f.remMes13},     {"VM", f.valorMes},
       {"RI", f.remInden},          {"RI13", f.remInden13},   {"VI", f.valorInden},
       {"RMU", f.remMulta},         {"VMU", f.valorMulta},    {"BI", r.baseINSS},
       {"VINSS", r.valorINSS},      {"DED", r.deducaoIRRF},   {"SF", r.salarioFamilia},
       {"REM", r.remuneracaoRescisao}, {"AV", r.avos13},      {"E", l.empresa},
       {"C", l.contrato},           {"S", l.sequencia}});
  // These details follow the item rows. The income-tax save works from the result in memory, while
  // the class-type split queries RESCISAOEVENTO and would see the old items if it ran before the
  // inserts.
  GravarFeriasEventoRescisao(con, l, r, codigoUsuario);
  GravarIRRFRescisao(con, l, r);
  GravarRateioTipoAulaRescisao(con, l);
}

}  // namespace payroll
