/*
 * Calculates the contracts of a payroll period by the regime of its calculation type: a plain run,
 * the differences of a complementary period, the sum of a grouping or the payment of a raise. The
 * constructor reads the period's links and refuses what has another run; Contratos lists who is
 * calculated; Preparar loads their figures into maps keyed by contract; Calcular, called after it,
 * works from those maps. Two periods are kept apart: periodo_ is the one asked for, with its code
 * and payment date, while dados_ is the one whose month is calculated, which may be another.
 */
#include "nCalculoPorTipo_U.h"

#include "nCargaPeriodo_U.h"
#include "nCargaTipoCalculo_U.h"
#include "nPeriodosMultiCompetencia_U.h"
#include "platform/payroll/legal/nMemoriaCalculo_U.h"
#include "platform/payroll/legal/nTabelasLegais_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kTipoComplementar = static_cast<int>(TnTipoCalculoFolha::tcComplementar);

// The raise's periods, whose salaries the raise lifts.
bool TipoDoDissidio(int tipoCalc) {
  return tipoCalc == static_cast<int>(TnTipoCalculoFolha::tcDiferencasSalariais) ||
         tipoCalc == static_cast<int>(TnTipoCalculoFolha::tcDissidioColetivo);
}
bool SaoDiferencasDoDissidio(int tipoCalc) {
  return tipoCalc == static_cast<int>(TnTipoCalculoFolha::tcDiferencasSalariais);
}

// The salary raised by a percentage, in cents.
TnDecimal SalarioComAumento(const TnDecimal& salario, const TnDecimal& percentual) {
  // The cents are rounded once, at the end, with the increase kept to 6 places. A salary of
  // 1234.56 raised by 5.5 gives 67.9008, then 1302.4608, stored as 1302.46.
  return (salario + (salario * percentual).Dividir(TnDecimal(100), 6)).Arredondar(2);
}

// TIPOINTEGRACAO of a grouping: 2 and 3 pay its sum as one complementary
// payroll; 4 and 5 take the differences into the monthly payroll.
bool AgrupadorPagaASoma(int integracao) { return integracao == 2 || integracao == 3; }
bool IntegraNaFolhaMensal(int integracao) { return integracao == 4 || integracao == 5; }

// TIPODCTOCOMPL 3: a labour claim, prior conciliation or collective agreement.
constexpr int kDescontoReclamatoria = 3;


// The year is compared too, so January of two different years does not count as the same month.
bool MesmoMes(TnData a, TnData b) { return a.Ano() == b.Ano() && a.Mes() == b.Mes(); }

}  // namespace

TnCalculoPorTipo::TnCalculoPorTipo(TnDMConexao& conexao, const TnPeriodoFolha& periodo)
    : con_(conexao), periodo_(periodo), dados_(periodo), regime_(RegimeDoTipo(periodo.tipoCalc)) {
  if (regime_ == TnRegimeCalculo::Recusado)
    throw EnTipoCalculo("Período de cálculo " + std::to_string(periodo.periodo) + ": " +
                        MensagemTipoNaoCalculado('1', periodo.tipoCalc));
  // A period of the intermittent type is paid by its receipts' own run.
  if (regime_ == TnRegimeCalculo::Intermitente)
    throw EnTipoCalculo("Período de cálculo " + std::to_string(periodo.periodo) + ": o " +
                        TextoTipoCalculo(periodo.tipoCalc) + " é calculado pelos recibos intermitentes.");
  if (regime_ == TnRegimeCalculo::Resilicao)
    throw EnTipoCalculo("Período de cálculo " + std::to_string(periodo.periodo) + ": o " +
                        TextoTipoCalculo(periodo.tipoCalc) + " é calculado pelas resilições de professores.");
  // The order matters: LerComplemento may replace dados_ with the complemented month and set
  // dissidio_ for a payment of the raise, and LerDissidio then reads the raise for the types that
  // belong to it.
  if (regime_ == TnRegimeCalculo::Complementar || regime_ == TnRegimeCalculo::Agrupador) LerComplemento();
  if (TipoDoDissidio(periodo.tipoCalc)) LerDissidio();
}

// The raise of the period; a scratch period (6) of a month is that month
// again: it reads the monthly period it names (its entries, its dates).
void TnCalculoPorTipo::LerDissidio() {
  auto ds = con_.Abrir(
      "SELECT CODIGOSINDDISSIDIOEMP, CODIGOPERCALCCOMPL FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOPERCALCULO = :P",
      {{"E", periodo_.empresa}, {"P", periodo_.periodo}});
  if (ds->IsEmpty()) return;
  dissidio_ = InteiroOuZero(ds->Fields(0));
  const int mes = InteiroOuZero(ds->Fields(1));
  // Outside the monthly regime, or with no period named, the raise's code is all that is needed
  // and dados_ stays as it is.
  if (regime_ != TnRegimeCalculo::Mensal || mes == 0) return;
  dados_ = CarregarPeriodoFolha(con_, periodo_.empresa, mes);
  // Checked on the type of the period just loaded, since its dates and entries now stand for the
  // month to calculate.
  if (RegimeDoTipo(dados_.tipoCalc) != TnRegimeCalculo::Mensal)
    throw EnTipoCalculo("Período de cálculo " + std::to_string(periodo_.periodo) +
                        ": Período de cálculo complementar só pode referenciar períodos de cálculo do tipo mensal");
}

// Of the contract's rows of the raise in effect by the month's last day, the
// latest effect (then the latest change) holds.
void TnCalculoPorTipo::LerAumentosDissidio(const std::vector<int>& contratos) {
  // The query covers the whole range from the first to the last contract, so it may also bring
  // contracts that are not in the list. They stay in the map without being looked up. The other
  // range queries of this class work the same way.
  const auto [primeiro, ultimo] = FaixaDosContratos(contratos);
  auto ds = con_.Abrir(
      "SELECT CODIGOFUNCCONTR, PERCAUMENTO FROM FUNCSALARIO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR BETWEEN :CI "
      "AND :CF AND CODIGOSINDDISSIDIOEMP = :D AND DATAEFEITO <= :FIM AND PERCAUMENTO IS NOT NULL "
      "ORDER BY CODIGOFUNCCONTR, DATAEFEITO DESC, DATAINICIAL DESC, SEQ DESC",
      {{"E", periodo_.empresa}, {"CI", primeiro}, {"CF", ultimo}, {"D", dissidio_}, {"FIM", periodo_.compet.FimDoMes()}});
  // Rows come latest first within each contract and try_emplace keeps the first one it sees, so
  // the ORDER BY decides the result. With 4% in effect from 01/03 and 6% from 01/05, the
  // competence of May takes 6%; for April the DATAEFEITO filter leaves out the second row and 4%
  // holds.
  for (ds->First(); !ds->Eof(); ds->Next()) aumentos_.try_emplace(ds->Fields(0).ComoInteger(), DecimalDoCampo(ds->Fields(1), 6));
}

void TnCalculoPorTipo::AplicarAumentoDissidio(TnDadosContrato& dados) const {
  const auto it = aumentos_.find(dados.contrato);
  // A contract without a row of this raise keeps its salary as registered.
  if (it == aumentos_.end()) return;
  if (dados.salario) dados.salario = SalarioComAumento(*dados.salario, it->second);
  // Each stretch of the salary history gets the same percentage and is rounded by itself, so a
  // month with a salary change inside it is raised on both sides of the change.
  for (TnSalarioPeriodo& s : dados.salarios) s.valor = SalarioComAumento(s.valor, it->second);
}

TnCalculoPorTipo::~TnCalculoPorTipo() = default;

void TnCalculoPorTipo::LerComplemento() {
  auto ds = con_.Abrir(
      "SELECT P.CODIGOPERCALCCOMPL, P.TIPODCTOCOMPL, P.CODIGOPERCALCULOAGRUPADOR, P.TIPOINTEGRACAO, "
      "P.CODIGOSINDDISSIDIOEMP, A.TIPOINTEGRACAO AS INTEGRACAOAGRUPADOR FROM PERIODOCALCULO P LEFT JOIN PERIODOCALCULO A ON "
      "A.CODIGOEMPRESA = P.CODIGOEMPRESA AND A.CODIGOPERCALCULO = P.CODIGOPERCALCULOAGRUPADOR "
      "WHERE P.CODIGOEMPRESA = :E AND P.CODIGOPERCALCULO = :P",
      {{"E", periodo_.empresa}, {"P", periodo_.periodo}});
  if (ds->IsEmpty()) return;
  const std::string nome = "Período de cálculo " + std::to_string(periodo_.periodo);
  if (regime_ == TnRegimeCalculo::Agrupador) {
    integracaoAgrupador_ = InteiroOuZero(ds->FieldByName("TIPOINTEGRACAO"));
    // Integration 4 or 5 means the monthly payroll takes the differences in, so a run of the
    // grouping as well would pay them twice. The other integrations go on, and a grouping
    // complements no month, hence the return before those fields are read.
    if (IntegraNaFolhaMensal(integracaoAgrupador_))
      throw EnTipoCalculo(nome + ": o agrupador integra as diferenças na folha mensal (tipo de integração " +
                          std::to_string(integracaoAgrupador_) + ") e não tem cálculo próprio");
    return;
  }
  codigoComplementado_ = InteiroOuZero(ds->FieldByName("CODIGOPERCALCCOMPL"));
  tipoDesconto_ = InteiroOuZero(ds->FieldByName("TIPODCTOCOMPL"));
  agrupador_ = InteiroOuZero(ds->FieldByName("CODIGOPERCALCULOAGRUPADOR"));
  integracaoAgrupador_ = InteiroOuZero(ds->FieldByName("INTEGRACAOAGRUPADOR"));
  // A complementary period that names a raise but no month is the payment of that raise. It is
  // worked out from its own entries, so dados_ stays the period itself and the check for a
  // complemented month below does not apply.
  if (codigoComplementado_ == 0 && periodo_.tipoCalc == kTipoComplementar &&
      InteiroOuZero(ds->FieldByName("CODIGOSINDDISSIDIOEMP")) > 0) {
    pagamentoDissidio_ = true;
    dissidio_ = InteiroOuZero(ds->FieldByName("CODIGOSINDDISSIDIOEMP"));
    return;
  }
  if (codigoComplementado_ == 0)
    throw EnTipoCalculo(nome + ": informe o período de cálculo mensal que ele complementa");
  // From here on dados_ is the complemented month, whose contracts, dates and data are
  // recalculated, while periodo_ still gives the code and payment date of the complementary
  // period.
  dados_ = CarregarPeriodoFolha(con_, periodo_.empresa, codigoComplementado_);
  if (RegimeDoTipo(dados_.tipoCalc) != TnRegimeCalculo::Mensal)
    throw EnTipoCalculo(nome + ": Período de cálculo complementar só pode referenciar períodos de cálculo do tipo mensal");
  // For a claim or agreement inside a grouping, looks for the raise's own run of the same month.
  // When one is found, its saved items are used in Calcular in place of a new calculation of the
  // month.
  if (tipoDesconto_ == kDescontoReclamatoria && agrupador_ > 0 && periodo_.tipoCalc == kTipoComplementar)
    folhaDissidio_ = PeriodoDissidioDoMes(con_, periodo_.empresa, agrupador_, codigoComplementado_);
}

std::vector<int> TnCalculoPorTipo::Contratos(std::string_view intervalo) const {
  if (pagamentoDissidio_) {
    // A payment of the raise has no monthly population to start from: whoever has an entry in the
    // period is calculated.
    std::string sql =
        "SELECT DISTINCT V.CODIGOFUNCCONTR FROM EVENTOVARIAVEL V WHERE V.CODIGOEMPRESA = :E AND V.CODIGOPERCALCULO = :P" +
        FilterInterval("V.CODIGOFUNCCONTR", intervalo, true, kInclusaoInteiro, con_.PegarTipoCon());
    // Leaves out the contracts that have a termination of type 5 for this same raise; terminations
    // of other types or other raises do not exclude anyone.
    if (dissidioNaRescisao_)
      sql += " AND NOT EXISTS (SELECT 1 FROM RESCISAO R WHERE R.CODIGOEMPRESA = V.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = "
             "V.CODIGOFUNCCONTR AND R.TIPORESCISAO = 5 AND R.CODIGOSINDDISSIDIOEMP = :D)";
    auto ds = con_.Abrir(sql + " ORDER BY V.CODIGOFUNCCONTR",
                         {{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"D", dissidio_}});
    std::vector<int> r;
    for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0).ComoInteger());
    return r;
  }
  // Passing dados_ rather than periodo_ makes a complementary period take its contracts from the
  // month it complements.
  if (regime_ != TnRegimeCalculo::Agrupador) return ContratosDoPeriodo(con_, dados_, intervalo);
  // Who has differences in the grouping's complementary periods, dismissed or not.
  auto ds = con_.Abrir(
      std::string("SELECT DISTINCT CE.CODIGOFUNCCONTR") + kItensDosPeriodos +
          " WHERE CE.CODIGOEMPRESA = :E AND P.CODIGOPERCALCULOAGRUPADOR = :G AND P.CODIGOTIPOCALC = :T" +
          FilterInterval("CE.CODIGOFUNCCONTR", intervalo, true, kInclusaoInteiro, con_.PegarTipoCon()) +
          " ORDER BY CE.CODIGOFUNCCONTR",
      {{"E", periodo_.empresa}, {"G", periodo_.periodo}, {"T", kTipoComplementar}});
  std::vector<int> r;
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0).ComoInteger());
  return r;
}

// Fills the maps that Calcular reads, for the contracts given. The entries of a complementary
// period and the sums of earlier years are added to what the maps hold, so a contract should pass
// through here once per object; a second pass would count them twice.
void TnCalculoPorTipo::Preparar(const TnCatalogoCalculo& catalogo, const std::vector<int>& contratos) {
  carga_ = std::make_unique<TnCargaTipoCalculo>(con_, dados_, catalogo, contratos);

  avisos_ = carga_->Avisos();
  // An empty list has no first and last contract to query between. The loader is built before this
  // point, so its warnings are available even then.
  if (contratos.empty()) return;
  if (pagamentoDissidio_) {
    LerPagamentoDissidio(catalogo, contratos);
    return;
  }
  if (regime_ == TnRegimeCalculo::Complementar || regime_ == TnRegimeCalculo::Agrupador) LerPagos(contratos);
  if (regime_ == TnRegimeCalculo::Complementar) LerLancamentosDoPeriodo(contratos);
  if (dissidio_ > 0) LerAumentosDissidio(contratos);
  if (folhaDissidio_ > 0) itensFolhaDissidio_ = ItensCalculadosDoPeriodo(con_, periodo_.empresa, folhaDissidio_, contratos);
  // Salaries by effect date are read when the period names no raise, while LerAumentosDissidio
  // runs when it names one. The two sources therefore exclude each other, and the replacement of
  // salaries in Calcular cannot discard a percentage already applied.
  if (dissidio_ == 0 && historicoSalario_ == 1 &&
      periodo_.tipoCalc == static_cast<int>(TnTipoCalculoFolha::tcDissidioColetivo))
    salariosPorEfeito_ = SalariosPorDataEfeito(con_, periodo_.empresa, contratos, dados_.inicio, dados_.fim);
}

// The payment's entries summed by pay item, and what the raise's differences
// periods of competences of an earlier year than the payment calculated
// (their months counted once each).
void TnCalculoPorTipo::LerPagamentoDissidio(const TnCatalogoCalculo& catalogo, const std::vector<int>& contratos) {
  const auto [primeiro, ultimo] = FaixaDosContratos(contratos);
  auto ds = con_.Abrir(
      "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, SUM(REFEREVENTO), SUM(VALOREVENTO) FROM EVENTOVARIAVEL WHERE "
      "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR BETWEEN :CI AND :CF GROUP BY "
      "CODIGOFUNCCONTR, CODIGOEVENTO",
      {{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"CI", primeiro}, {"CF", ultimo}});
  // The entries are read without a base, so the middle figure stays at its default; quantity and
  // value are summed over the rows of the same pay item.
  for (ds->First(); !ds->Eof(); ds->Next())
    lancamentosPagamento_[ds->Fields(0).ComoInteger()][ds->Fields(1).ComoInteger()] = {
        DecimalDoCampo(ds->Fields(2)), {}, DecimalDoCampo(ds->Fields(3))};
  // The limit is 1 January of the payment's year. For a payment on 15/02/2025, the competences
  // 11/2024 and 12/2024 come in and 01/2025 stays out.
  auto anteriores = con_.Abrir(
      "SELECT CE.CODIGOFUNCCONTR, P.COMPET, CE.CODIGOEVENTO, SUM(CE.REFEREVENTO), SUM(CE.BASEEVENTO), "
      "SUM(CE.VALOREVENTO) FROM CALCULOEVENTO CE JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
      "P.CODIGOPERCALCULO = CE.CODIGOPERCALCULO WHERE CE.CODIGOEMPRESA = :E AND CE.CODIGOFUNCCONTR BETWEEN :CI AND "
      ":CF AND P.CODIGOSINDDISSIDIOEMP = :D AND P.CODIGOTIPOCALC = :T AND P.COMPET < :ANO GROUP BY "
      "CE.CODIGOFUNCCONTR, P.COMPET, CE.CODIGOEVENTO ORDER BY CE.CODIGOFUNCCONTR, P.COMPET",
      {{"E", periodo_.empresa}, {"CI", primeiro}, {"CF", ultimo}, {"D", dissidio_},
       {"T", static_cast<int>(TnTipoCalculoFolha::tcDiferencasSalariais)},
       {"ANO", TnData::DeAnoMesDia(periodo_.dataPgto.Ano(), 1, 1)}});
  // Figures are gathered by contract and competence before being summed, because each key adds one
  // to the months. Two differences periods of 12/2024 are merged by the GROUP BY and count as one
  // month; 11/2024 and 12/2024 count as two.
  std::map<std::pair<int, TnData>, TnPagosContrato> porMes;
  for (anteriores->First(); !anteriores->Eof(); anteriores->Next())
    porMes[{anteriores->Fields(0).ComoInteger(), anteriores->Fields(1).ComoData()}]
          [anteriores->Fields(2).ComoInteger()] = {DecimalDoCampo(anteriores->Fields(3)),
                                                   DecimalDoCampo(anteriores->Fields(4)),
                                                   DecimalDoCampo(anteriores->Fields(5))};
  for (const auto& [chave, figuras] : porMes) {
    const TnRendimentosAcumulados mes = RendimentosDasFiguras(figuras, catalogo);
    TnRendimentosAcumulados& soma = anosAnteriores_[chave.first];
    soma.rendimentos = soma.rendimentos + mes.rendimentos;
    soma.inss = soma.inss + mes.inss;
    ++soma.meses;
  }
}

// Complementary: what the month and its complementary periods before this
// one paid. Grouping: what its complementary periods paid.
void TnCalculoPorTipo::LerPagos(const std::vector<int>& contratos) {
  const auto [primeiro, ultimo] = FaixaDosContratos(contratos);
  const std::string soma =
      std::string("SELECT CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO, SUM(CE.REFEREVENTO), SUM(CE.BASEEVENTO), "
                  "SUM(CE.VALOREVENTO)") +
      kItensDosPeriodos + " WHERE CE.CODIGOEMPRESA = :E AND CE.CODIGOFUNCCONTR BETWEEN :CI AND :CF AND ";
  const std::string porContrato = " GROUP BY CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO";
  TnParametros p{{"E", periodo_.empresa}, {"CI", primeiro}, {"CF", ultimo}, {"T", kTipoComplementar},
                 {"P", periodo_.periodo}};
  std::unique_ptr<TnClientDataSet> ds;
  if (regime_ == TnRegimeCalculo::Agrupador) {
    ds = con_.Abrir(soma + "P.CODIGOPERCALCULOAGRUPADOR = :P AND P.CODIGOTIPOCALC = :T" + porContrato, p);
  } else {
    p.Adicionar("M", codigoComplementado_);
    // "Before" goes by period code, not by date. With month 10 and complementary periods 12, 15
    // and 20, calculating 15 takes what 10 and 12 paid. The strict comparison also keeps the
    // period's own earlier results out, so running it again does not subtract them from
    // themselves.
    ds = con_.Abrir(soma +
                        "(P.CODIGOPERCALCULO = :M OR (P.CODIGOTIPOCALC = :T AND P.CODIGOPERCALCCOMPL = :M AND "
                        "P.CODIGOPERCALCULO < :P))" + porContrato,
                    p);
  }
  for (ds->First(); !ds->Eof(); ds->Next())
    pagos_[ds->Fields(0).ComoInteger()][ds->Fields(1).ComoInteger()] = {
        DecimalDoCampo(ds->Fields(2)), DecimalDoCampo(ds->Fields(3)), DecimalDoCampo(ds->Fields(4))};
}

// The period's own entries and those of the month's complementary periods
// before it that calculated the contract: what those paid is taken off, so
// the month is recalculated with their entries too.
void TnCalculoPorTipo::LerLancamentosDoPeriodo(const std::vector<int>& contratos) {
  const auto [primeiro, ultimo] = FaixaDosContratos(contratos);
  // The EXISTS ties an earlier period's entries to its results: entries it never calculated for
  // the contract paid nothing, and bringing them in here would turn them into differences of this
  // period.
  auto ds = con_.Abrir(
      "SELECT V.CODIGOFUNCCONTR, V.CODIGOEVENTO, V.REFEREVENTO, V.VALOREVENTO FROM EVENTOVARIAVEL V JOIN PERIODOCALCULO "
      "P ON P.CODIGOEMPRESA = V.CODIGOEMPRESA AND P.CODIGOPERCALCULO = V.CODIGOPERCALCULO WHERE V.CODIGOEMPRESA = :E "
      "AND V.CODIGOFUNCCONTR BETWEEN :CI AND :CF AND (V.CODIGOPERCALCULO = :P OR (P.CODIGOTIPOCALC = :T AND "
      "P.CODIGOPERCALCCOMPL = :M AND P.CODIGOPERCALCULO < :P AND EXISTS (SELECT 1 FROM CALCULOEVENTO CE WHERE "
      "CE.CODIGOEMPRESA = V.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = V.CODIGOPERCALCULO AND CE.CODIGOFUNCCONTR = "
      "V.CODIGOFUNCCONTR))) ORDER BY V.CODIGOFUNCCONTR, V.CODIGOPERCALCULO, V.SEQ",
      {{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"T", kTipoComplementar}, {"M", codigoComplementado_},
       {"CI", primeiro}, {"CF", ultimo}});
  for (ds->First(); !ds->Eof(); ds->Next())
    lancamentosPeriodo_[ds->Fields(0).ComoInteger()].push_back(
        {ds->Fields(1).ComoInteger(), DecimalDoCampo(ds->Fields(2)), DecimalDoCampo(ds->Fields(3)), true});
}

// Where the differences' IRRF is owed: in the grouping that pays them, on
// their own for a labour claim or agreement or when paid in another month
// than the complemented payroll, else as the whole month's less what it withheld.
TnTributacaoIRRF TnCalculoPorTipo::Tributacao() const {
  // The order of the tests decides: a claim inside a grouping with integration 2 or 3 is still
  // taxed in the grouping, whereas with integration 4 or 5 it falls through to the tests below.
  if (SaoDiferencasDoDissidio(periodo_.tipoCalc)) return TnTributacaoIRRF::NoAgrupador;
  if (agrupador_ > 0 && AgrupadorPagaASoma(integracaoAgrupador_)) return TnTributacaoIRRF::NoAgrupador;
  if (tipoDesconto_ == kDescontoReclamatoria) return TnTributacaoIRRF::Propria;
  // With the monthly payroll paid on 05/04, differences paid on 28/04 are taxed together with the
  // month, and those paid on 05/05 on their own.
  return MesmoMes(periodo_.dataPgto, dados_.dataPgto) ? TnTributacaoIRRF::Diferenca : TnTributacaoIRRF::Propria;
}

// Changes `dados` in place, salaries and entries included, so it has to be given freshly loaded
// data. A second call on the same object would raise the salary again: 1000.00 at 10% becomes
// 1100.00 and then 1210.00.
TnResultadoContrato TnCalculoPorTipo::Calcular(TnDadosContrato& dados, const TnCatalogoCalculo& catalogo,
                                               TnCacheTabelasLegais& tabelas, bool memoria, TnSimulaFormula* simulador,
                                               std::vector<std::string>& avisosDasTabelas) const {
  if (pagamentoDissidio_) {
    const auto lancamentos = lancamentosPagamento_.find(dados.contrato);
    const auto anteriores = anosAnteriores_.find(dados.contrato);
    TnTabelaIRRF irrf;
    std::span<const TnFaixaReducaoIRRF> reducoes;
    try {
      irrf = tabelas.TabelaIRRF(periodo_.dataPgto);
      reducoes = tabelas.ReducaoIRRF(periodo_.dataPgto);
    } catch (const EnTabelaLegal& e) {
      // A missing legal table is reported as the contract's error, so that the message names the
      // contract.
      throw EnCalculoContrato("Contrato " + std::to_string(dados.contrato) + ": " + e.what());
    }
    return ResultadoPagamentoDissidio(dados.empresa, dados.contrato,
                                      lancamentos == lancamentosPagamento_.end() ? TnPagosContrato{} : lancamentos->second,
                                      anteriores == anosAnteriores_.end() ? TnRendimentosAcumulados{} : anteriores->second,
                                      catalogo, irrf, reducoes, memoria);
  }
  // The raise comes after the loader has completed the data, so it acts on the salaries as they
  // stand at that point.
  if (carga_) carga_->Completar(dados);
  AplicarAumentoDissidio(dados);
  if (const auto it = salariosPorEfeito_.find(dados.contrato); it != salariosPorEfeito_.end() && !it->second.empty()) {
    dados.salarios = it->second;
    // The last stretch of the list becomes the contract's current salary and salary type; the test
    // for an empty list above is what makes back() valid.
    dados.salario = it->second.back().valor;
    dados.tipoSalario = it->second.back().tipoSalario;
  }
  static const TnPagosContrato kNada;
  const auto pagos = pagos_.find(dados.contrato);
  const TnPagosContrato& pago = pagos == pagos_.end() ? kNada : pagos->second;
  // The IRRF of the period's payment date, for differences taxed on their own.
  const auto irrfDoPagamento = [&]() -> std::pair<const TnTabelaIRRF*, std::span<const TnFaixaReducaoIRRF>> {
    try {
      // The pointer refers to a table held by `tabelas`, which must keep it until TributarIRRF is
      // done. As a lambda, the lookup runs just in the branches that tax differences on their own,
      // so a missing table for the payment date does not stop the others.
      return {&tabelas.TabelaIRRF(periodo_.dataPgto), tabelas.ReducaoIRRF(periodo_.dataPgto)};
    } catch (const EnTabelaLegal& e) {
      throw EnCalculoContrato("Contrato " + std::to_string(dados.contrato) + ": " + e.what());
    }
  };
  const auto tabelasDoContrato = [&] {
    TnTabelasCalculo t = TabelasDoContrato(tabelas, dados);
    avisosDasTabelas.insert(avisosDasTabelas.end(), t.avisos.begin(), t.avisos.end());
    return t;
  };
  TnResultadoContrato r;
  // The grouping recalculates no month: the summed items are the result. It returns before
  // ApurarEncargos, which would otherwise charge the employer's part a second time.
  if (regime_ == TnRegimeCalculo::Agrupador) {
    r = ResultadoDasFiguras(dados.empresa, dados.contrato, pago, catalogo);
    if (memoria)
      for (const auto& i : r.itens)
        r.memoria.push_back({i.codigo, i.valor,
                             "Soma das complementares do evento " + std::to_string(i.codigo) + " - " + i.descricao +
                                 " = " + TextoMemoria(i.valor)});
    const auto [irrf, reducoes] = irrfDoPagamento();
    TributarIRRF(r, catalogo, TnTributacaoIRRF::Propria, irrf, reducoes, memoria);
    // The INSS, the FGTS and the employer's part are owed by competence, in
    // the complementary periods; the grouping withholds only the IRRF.
    ImpostosSoIRRF(r, catalogo);
    return r;
  }
  if (regime_ == TnRegimeCalculo::Complementar) {
    // The entries have to join the contract's data before the month is calculated, since they take
    // effect through that calculation.
    if (auto it = lancamentosPeriodo_.find(dados.contrato); it != lancamentosPeriodo_.end())
      dados.lancamentos.insert(dados.lancamentos.end(), it->second.begin(), it->second.end());
    const TnTabelasCalculo t = tabelasDoContrato();
    const auto folha = itensFolhaDissidio_.find(dados.contrato);
    // The month as its collective-agreement run calculated it, when it did.
    const TnResultadoContrato mes = folha != itensFolhaDissidio_.end()
                                        ? ResultadoDasFiguras(dados.empresa, dados.contrato, folha->second, catalogo)
                                        : TnCalculoContrato(dados, catalogo, t, memoria, simulador).Calcular();
    // An item that the recalculated month gives as 3300.00 and that was already paid as 3000.00
    // leaves a difference of 300.00.
    r = Diferencas(mes, pago, catalogo, memoria);
    if (pago.empty())
      r.avisos.push_back("Contrato " + std::to_string(dados.contrato) + " sem cálculo no período " +
                         std::to_string(codigoComplementado_) + " que o complementar complementa: as diferenças são o mês inteiro");
    const TnTributacaoIRRF tributacao = Tributacao();
    if (tributacao == TnTributacaoIRRF::Propria) {
      const auto [irrf, reducoes] = irrfDoPagamento();
      TributarIRRF(r, catalogo, tributacao, irrf, reducoes, memoria);
    } else {
      // Taxed in the grouping or as the month's difference, the period needs no table of its own
      // payment date, so none is looked up.
      TributarIRRF(r, catalogo, tributacao, nullptr, {}, memoria);
    }
    ImpostosDosItens(r, catalogo);
  } else {
    const TnTabelasCalculo t = tabelasDoContrato();
    r = TnCalculoContrato(dados, catalogo, t, memoria, simulador).Calcular();
  }
  // Comes last, on the final items. In a complementary period those are the differences, so the
  // employer's charges already due on the month are not counted again.
  ApurarEncargos(r, catalogo, dados, memoria);
  return r;
}

// On the base the employer's switches form: the 13th salary's in its runs,
// the month's otherwise; at the rates that fall on the insured's kind.
void TnCalculoPorTipo::ApurarEncargos(TnResultadoContrato& r, const TnCatalogoCalculo& catalogo,
                                      const TnDadosContrato& dados, bool memoria) const {
  // Without the switch or the rates, the result keeps its charges untouched and gets no memory
  // line about them.
  if (!dados.calculaINSSEmpresa || !dados.aliquotasEmpresa.definidas) return;
  const bool do13 = EhDecimoTerceiro(regime_);
  // The pointer to member chooses which incidence flag of the pay items forms the base. An item of
  // 3000.00 with the flag and one of 200.00 without it give a base of 3000.00.
  const TnDecimal base =
      SomaIncidencia(r.itens, catalogo, do13 ? &TnEventoCalculo::incideINSS13Empresa : &TnEventoCalculo::incideINSSEmpresa);
  r.impostos.encargos = CalcularEncargos(AliquotasDoSegurado(dados.aliquotasEmpresa, dados.seguradoINSS), base, memoria);
  r.impostos.encargos13 = do13;
  if (memoria)
    for (const std::string& linha : r.impostos.encargos.memoria)
      r.memoria.push_back({0, TnDecimal(), "Encargos da empresa - " + linha});
}

}  // namespace payroll
