/*
 * Builds the S-1210 event, the payments one CPF received in one month. LerPagamentosDoMes fills a
 * single list from three sources: calculation periods, vacation receipts and terminations. Each
 * source loads a receipt's net, IRRF details and health-plan amounts, then has
 * RecusarSemGruposIRRF check them, so a gap is reported before any XML is started. EscreverS1210
 * merges in the third party's payments, writes one infoPgto per payment, and passes the details of
 * the CPF's own payments, with the month's suspended-withholding processes, to infoIRComplem. The
 * month is half-open throughout: :D1 is its first day and :D2 the first day of the next.
 */
#include "nEscritorPagamentos_U.h"

#include <algorithm>
#include <optional>
#include <set>

#include "nDemonstrativoESocial_U.h"
#include "nDemonstrativoTerceiro_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nEscritorBase_U.h"
#include "nEscritoresTrabalhador_U.h"
#include "nEventoPeriodico_U.h"
#include "nPlanosIRRFPagamento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr int kEventoLiquido = 5020;
// Calculation types whose perRef is asked for as an annual period instead of a monthly one.
constexpr int kTipos13Pagamento[] = {20, 21};
// The tpPgto of each source: calculation periods and vacation receipts use 1, while a termination
// uses 2 or, when the contract's category has no employment bond, 3.
constexpr int kTpPgtoRemuneracao = 1;
constexpr int kTpPgtoDesligamento = 2;
constexpr int kTpPgtoTerminoTSV = 3;

// The complementary pensions (46 to 48, 61 to 66): previdCompl, from the
// details' amounts under the plan the contract takes part in.
constexpr const char* kCondicaoPrevidencia =
    "(E.INCIDESOCIALIRRF BETWEEN 46 AND 48 OR E.INCIDESOCIALIRRF BETWEEN 61 AND 66)";
// The health plan (67, its suspended 9067, or the rubric nature 9219):
// planSaude, from the receipt's health-plan amounts.
constexpr const char* kCondicaoPlanoSaude =
    "(E.INCIDESOCIALIRRF = 67 OR E.INCIDESOCIALIRRF = 9067 OR E.CODIGOEVENTOESOCIAL = 9219)";
// The amounts a process suspended (9XXX but 9067): infoProcRet, from the
// processes of the payment date.
constexpr const char* kCondicaoSuspensao = "(E.INCIDESOCIALIRRF >= 9000 AND E.INCIDESOCIALIRRF <> 9067)";
// The alimonies (51 to 55): penAlim, per beneficiary's CPF of the details.
constexpr const char* kCondicaoPensao = "E.INCIDESOCIALIRRF BETWEEN 51 AND 55";

// The receipt's IRRF details of the month, CPFs as digits, each marked
// whether it is of accumulated income (INDRRA "S"). `detalhes` the table,
// `condicao` the receipt's rows with :D1 and :D2 the month.
std::vector<TnDetalheIRRFPagamento> LerDetalhesIRRF(const TnPedidoEvento& p, const char* detalhes,
                                                    const std::string& condicao, const TnParametros& parametros) {
  std::vector<TnDetalheIRRFPagamento> lidos;
  // The table name and the condition become part of the SQL text, so callers pass literals there
  // and send values only as parameters. The set must hold :D1 and :D2 besides the receipt's key,
  // because the query adds the month's range itself.
  auto ds = p.conexao->Abrir(std::string("SELECT CPF, INCIDESOCIALIRRF, VALOR, INDRRA FROM ") + detalhes + " WHERE " +
                                 condicao + " AND DATAPGTO >= :D1 AND DATAPGTO < :D2",
                             parametros);
  // A null amount is kept as a zero detail rather than dropped: the row still tells
  // RecusarSemGruposIRRF that its CPF and incidence are present.
  for (ds->First(); !ds->Eof(); ds->Next())
    lidos.push_back({SoDigitos(TextoAparado(*ds, "CPF")), InteiroOuZero(*ds, "INCIDESOCIALIRRF"),
                     ds->FieldByName("VALOR").EhNulo() ? TnDecimal(0) : ds->FieldByName("VALOR").ComoDecimal(),
                     TextoAparado(*ds, "INDRRA") == "S"});
  return lidos;
}

// A receipt paying an item the groups detail needs what they are written
// from (else the group would go empty, a silent gap in the worker's
// income-tax information): an alimony a beneficiary's row of its incidence,
// a complementary pension its amounts in the details, a health plan the
// receipt's health-plan amounts (`temPlanoSaude`). `itens` selects the
// receipt's items (C) joined with their pay item (E).
void RecusarSemGruposIRRF(const TnPedidoEvento& p, const std::string& itens, const char* detalhes,
                          const TnParametros& parametros, const std::string& recibo, const std::string& cpf,
                          const std::vector<TnDetalheIRRFPagamento>& lidos, bool temPlanoSaude) {
  // Finds the receipt's item with the lowest code that meets the condition. `itens` must already
  // end in a WHERE clause, since the condition is joined to it with AND; an empty result means the
  // receipt pays nothing of that kind and the check does not apply.
  const auto primeiro = [&](const char* condicao) {
    return p.conexao->Abrir("SELECT C.CODIGOEVENTO, E.DESCREVENTO, E.INCIDESOCIALIRRF " + itens + " AND " + condicao +
                                " ORDER BY C.CODIGOEVENTO",
                            parametros, 1);
  };
  // The start of each refusal: the receipt, then the code, description and incidence of the item,
  // so that the user can find what lacks its details. It reads the dataset's current row, so it is
  // called only after IsEmpty was ruled out.
  const auto item = [&](const auto& ds) {
    return recibo + " paga o evento " + std::to_string(InteiroOuZero(ds, "CODIGOEVENTO")) + " (" +
           TextoAparado(ds, "DESCREVENTO") + "), de incidência de IRRF " +
           std::to_string(InteiroOuZero(ds, "INCIDESOCIALIRRF"));
  };
  const std::string semDetalhes = ", e o cálculo não tem os detalhes de IRRF que as informações de IRRF do S-1210 "
                                  "(infoIRComplem) pedem";
  auto pensao = primeiro(kCondicaoPensao);
  if (!pensao->IsEmpty()) {
    bool beneficiario = false;
    // The row must be under a CPF other than the worker's, because an alimony is reported by
    // beneficiary. One such row is enough to pass: the check proves that details exist, not that
    // their sum equals the item paid.
    for (const TnDetalheIRRFPagamento& d : lidos)
      beneficiario = beneficiario || (TipoRendimentoPensao(d.incidencia) != 0 && d.cpf != cpf);
    if (!beneficiario)
      FalharCampo(p, detalhes, "INCIDESOCIALIRRF",
                  item(*pensao) + semDetalhes + " (o CPF de cada beneficiário com o valor da sua pensão)");
  }
  // The process is looked up by contract and exact payment date, not by receipt, so `parametros`
  // must carry :E, :F and :DP. A process recorded for another day of the same month does not
  // satisfy this check.
  auto suspenso = primeiro(kCondicaoSuspensao);
  if (!suspenso->IsEmpty() &&
      p.conexao
          ->Abrir("SELECT 1 FROM IRRFFOLHAINFOPROCRET WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
                  "DATAPGTO = :DP",
                  parametros, 1)
          ->IsEmpty())
    FalharCampo(p, "IRRFFOLHAINFOPROCRET", "NRPROCRET",
                item(*suspenso) + ", e o pagamento não tem o processo que suspendeu a retenção, que as informações de "
                                  "IRRF do S-1210 (infoProcRet) pedem");
  auto previdencia = primeiro(kCondicaoPrevidencia);
  if (!previdencia->IsEmpty() &&
      std::none_of(lidos.begin(), lidos.end(), [&](const TnDetalheIRRFPagamento& d) {
        // The opposite of the alimony rule: the pension contribution is the worker's own, so only
        // a detail under the worker's CPF counts.
        return d.cpf == cpf && TipoPrevidenciaComplementar(d.incidencia) != 0;
      }))
    FalharCampo(p, detalhes, "INCIDESOCIALIRRF",
                item(*previdencia) + semDetalhes + " (o valor da contribuição sob o CPF do trabalhador)");
  auto saude = primeiro(kCondicaoPlanoSaude);
  // The caller has already read the health-plan amounts, so this check needs no query of its own,
  // only the result of PlanosSaudeDoRecibo.
  if (!saude->IsEmpty() && !temPlanoSaude)
    FalharCampo(p, "CALCULOFUNCPLANOSAUDE", "VALOR",
                item(*saude) + ", e o pagamento não tem o detalhamento do plano de saúde (o valor do titular e o de "
                               "cada dependente por operadora) que as informações de IRRF do S-1210 (planSaude) pedem");
}

// The receipt's net, its item 5020 in the items table under the condition
// (the receipt's key); 0 for none or a net that is a debt.
TnDecimal LiquidoDoRecibo(const TnPedidoEvento& p, const char* tabela, const std::string& condicao,
                          TnParametros parametros) {
  // `parametros` is taken by value so that adding :V here leaves the caller's set unchanged;
  // callers go on to use the same key for other queries.
  parametros.Adicionar("V", kEventoLiquido);
  auto ds = p.conexao->Abrir(std::string("SELECT VALOREVENTO FROM ") + tabela + " WHERE " + condicao +
                                 " AND CODIGOEVENTO = :V",
                             parametros);
  if (ds->IsEmpty() || ds->FieldByName("VALOREVENTO").EhNulo()) return TnDecimal(0);
  const TnDecimal v = ds->FieldByName("VALOREVENTO").ComoDecimal();
  // A net of -150.00 is reported as 0, since a receipt that leaves the worker in debt paid
  // nothing.
  return v.Sinal() < 0 ? TnDecimal(0) : v;
}

// The company, the CPF's forms and the month.
TnParametros ParametrosDoMes(const TnPedidoEvento& p, const std::string& cpf, const TnData& inicio, const TnData& fim) {
  // D2 is exclusive: for March, D1 is 1 March and D2 is 1 April, so a payment on 31 March is in
  // and one on 1 April is out. The CPF is added in both forms because the queries compare CPFFUNC
  // with :CPF and :CPFMASCARA.
  TnParametros parametros{{"E", p.codigoEmpresa}, {"D1", inicio}, {"D2", fim}};
  AdicionarCPF(parametros, cpf);
  return parametros;
}

// The calculation periods' receipts the month pays.
void PagamentosDosPeriodos(const TnPedidoEvento& p, const std::string& cpf, const TnData& inicio, const TnData& fim,
                           std::vector<TnPagamentoDemonstrativo>& lista) {
  // A receipt is a candidate when its own pay date falls in the month or when at least one of its
  // instalments does; without the second test, an instalment paid months after the main date would
  // be missed. Periods that belong to a grouping period (CODIGOPERCALCULOAGRUPADOR) and rows not
  // marked for eSocial stay out.
  auto ds = p.conexao->Abrir(
      "SELECT F.CODIGOFUNCCONTR, F.CODIGOPERCALCULO, F.DATAPGTOFOLHA, P.COMPET, P.CODIGOTIPOCALC, S.CPFFUNC "
      "FROM FUNCPERCALCULO F JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
      "P.CODIGOPERCALCULO = F.CODIGOPERCALCULO JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
      "C.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR JOIN FUNCPESSOA S ON S.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
      "WHERE F.CODIGOEMPRESA = :E AND S.CPFFUNC IN (:CPF, :CPFMASCARA) AND F.GERARESOCIAL = 1 AND "
      "P.CODIGOPERCALCULOAGRUPADOR IS NULL AND "
      "((F.DATAPGTOFOLHA >= :D1 AND F.DATAPGTOFOLHA < :D2) OR EXISTS (SELECT 1 FROM FUNCPERCALCULOPGTO G WHERE "
      "G.CODIGOEMPRESA = F.CODIGOEMPRESA AND G.CODIGOPERCALCULO = F.CODIGOPERCALCULO AND G.CODIGOFUNCCONTR = "
      "F.CODIGOFUNCCONTR AND G.DATAPGTO >= :D1 AND G.DATAPGTO < :D2)) "
      "ORDER BY F.CODIGOFUNCCONTR, F.CODIGOPERCALCULO",
      ParametrosDoMes(p, cpf, inicio, fim));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnPagamentoDemonstrativo pg;
    pg.tpPgto = kTpPgtoRemuneracao;
    pg.codigoFuncContr = InteiroOuZero(*ds, "CODIGOFUNCCONTR");
    pg.codigoPerCalculo = InteiroOuZero(*ds, "CODIGOPERCALCULO");
    const int tipo = InteiroOuZero(*ds, "CODIGOTIPOCALC");
    const bool anual = std::find(std::begin(kTipos13Pagamento), std::end(kTipos13Pagamento), tipo) !=
                       std::end(kTipos13Pagamento);
    // perRef follows the period's competence, not the payment date: a March payroll paid on 5
    // April is listed in April's event with March as its reference.
    pg.perRef = PeriodoApuracao(ds->FieldByName("COMPET").ComoData(), anual);
    pg.ideDmDev = IdeDmDevDoPeriodo(p, pg.codigoFuncContr, pg.codigoPerCalculo);
    // The receipt's key alone, with no dates: it reads all the instalments, including those of
    // other months, which the choice below between instalments and a single payment depends on.
    const TnParametros chave{{"E", p.codigoEmpresa}, {"P", pg.codigoPerCalculo}, {"F", pg.codigoFuncContr}};
    // Instalments: each pays its own net on its date; the month's summed on
    // the latest of them.
    auto parcelas = p.conexao->Abrir(
        "SELECT DATAPGTO, VALORLIQUIDO FROM FUNCPERCALCULOPGTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P "
        "AND CODIGOFUNCCONTR = :F ORDER BY DATAPGTO",
        chave);
    // Once a receipt has instalments, DATAPGTOFOLHA and the item 5020 no longer count. With 600 on
    // 5 March, 400 on 20 March and 300 on 5 April, March reports 1000 dated 20 March, and April
    // reports 300 dated 5 April.
    if (!parcelas->IsEmpty()) {
      bool noMes = false;
      TnDecimal soma(0);
      for (parcelas->First(); !parcelas->Eof(); parcelas->Next()) {
        const TnData data = parcelas->FieldByName("DATAPGTO").ComoData();
        if (data < inicio || !(data < fim)) continue;
        noMes = true;
        // The rows come in date order, so the last assignment leaves the latest date of the month;
        // changing the query's ORDER BY would change the date reported.
        pg.dtPgto = data;
        soma = soma + parcelas->FieldByName("VALORLIQUIDO").ComoDecimal();
      }
      // The receipt was selected by its DATAPGTOFOLHA, but its instalments all fall in other
      // months, so this month paid nothing of it.
      if (!noMes) continue;
      pg.vrLiq = soma.Sinal() < 0 ? TnDecimal(0) : soma;
    } else {
      pg.dtPgto = ds->FieldByName("DATAPGTOFOLHA").ComoData();
      pg.vrLiq = LiquidoDoRecibo(p, "CALCULOEVENTO",
                                 "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :F", chave);
    }
    // Built only now because :DP needs the date settled above. It serves the three reads that
    // follow: :D1 and :D2 limit the IRRF details to the month, and :DP picks the version of the
    // pay items and the suspending process.
    const TnParametros doRecibo{{"E", p.codigoEmpresa}, {"P", pg.codigoPerCalculo}, {"F", pg.codigoFuncContr},
                                {"DP", pg.dtPgto},         {"D1", inicio},           {"D2", fim}};
    pg.detalhesIRRF = LerDetalhesIRRF(
        p, "CALCULOIRRF", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :F", doRecibo);
    // Health-plan rows of vacation receipts are kept apart by the test on DATAINICIALFERIAS, so
    // their amounts do not enter the period's payment as well.
    const bool temPlanoSaude = PlanosSaudeDoRecibo(
        p,
        "H.CODIGOEMPRESA = :E AND H.CODIGOFUNCCONTR = :F AND H.CODIGOPERCALCULO = :P AND H.DATAINICIALFERIAS IS NULL",
        doRecibo, pg.planosSaude);
    // EVENTO holds versions of a pay item by DATAINICIAL, and the subquery takes the one in force
    // on the payment date. With versions from 1 January 2023 and 1 May 2024, a payment on 30 April
    // 2024 uses the incidence of the first. Items of zero value are ignored, so they demand no
    // details.
    RecusarSemGruposIRRF(
        p,
        "FROM CALCULOEVENTO C JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO AND E.DATAINICIAL = (SELECT "
        "MAX(X.DATAINICIAL) FROM EVENTO X WHERE X.CODIGOEVENTO = C.CODIGOEVENTO AND X.DATAINICIAL <= :DP) WHERE "
        "C.CODIGOEMPRESA = :E AND C.CODIGOPERCALCULO = :P AND C.CODIGOFUNCCONTR = :F AND C.VALOREVENTO <> 0",
        "CALCULOIRRF", doRecibo,
        "o pagamento de " + pg.dtPgto.ParaTextoBR() + " do contrato " + std::to_string(pg.codigoFuncContr) +
            " (período " + std::to_string(pg.codigoPerCalculo) + ")",
        cpf, pg.detalhesIRRF, temPlanoSaude);
    lista.push_back(std::move(pg));
  }
}

// The vacation receipts the month pays that a period integrates: perRef
// the integrating period's competence, the S-1200 that declares them.
void PagamentosDasFerias(const TnPedidoEvento& p, const std::string& cpf, const TnData& inicio, const TnData& fim,
                         std::vector<TnPagamentoDemonstrativo>& lista) {
  // COMPETINTEGRACAO is the earliest competence among the periods that integrate the receipt. A
  // vacation integrated by both March and April therefore has the single reference March.
  auto ds = p.conexao->Abrir(
      "SELECT R.CODIGOFUNCCONTR, R.DATAINICIAL, R.DATAINICIALFERIAS, R.SEQRECIBOFERIAS, R.DATAPGTO, S.CPFFUNC, "
      "(SELECT MIN(P.COMPET) FROM FERIASEVDCTO V JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = V.CODIGOEMPRESA AND "
      "P.CODIGOPERCALCULO = V.CODIGOPERCALCULO WHERE V.CODIGOEMPRESA = R.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = "
      "R.CODIGOFUNCCONTR AND V.DATAINICIAL = R.DATAINICIAL AND V.DATAINICIALFERIAS = R.DATAINICIALFERIAS AND "
      "V.SEQRECIBOFERIAS = R.SEQRECIBOFERIAS) AS COMPETINTEGRACAO FROM RECIBOFERIAS R JOIN FUNCCONTRATO C ON "
      "C.CODIGOEMPRESA = R.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR JOIN FUNCPESSOA S ON "
      "S.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE R.CODIGOEMPRESA = :E AND S.CPFFUNC IN (:CPF, :CPFMASCARA) AND "
      "R.DATAPGTO >= :D1 AND R.DATAPGTO < :D2 ORDER BY R.CODIGOFUNCCONTR, R.DATAINICIALFERIAS, R.SEQRECIBOFERIAS",
      ParametrosDoMes(p, cpf, inicio, fim));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // No period has integrated this receipt yet, so there is no competence to refer to and the
    // payment is left out of the list.
    if (ds->FieldByName("COMPETINTEGRACAO").EhNulo()) continue;
    TnPagamentoDemonstrativo pg;
    pg.tpPgto = kTpPgtoRemuneracao;
    pg.codigoFuncContr = InteiroOuZero(*ds, "CODIGOFUNCCONTR");
    pg.perRef = MesAno(ds->FieldByName("COMPETINTEGRACAO").ComoData());
    pg.dtPgto = ds->FieldByName("DATAPGTO").ComoData();
    const TnData inicioPeriodo = ds->FieldByName("DATAINICIAL").ComoData();
    const TnData inicioFerias = ds->FieldByName("DATAINICIALFERIAS").ComoData();
    const int seq = InteiroOuZero(*ds, "SEQRECIBOFERIAS");
    pg.ideDmDev = IdeDmDevDoReciboFerias(p, pg.codigoFuncContr, inicioPeriodo, inicioFerias, seq);
    const char* doRecibo =
        "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND DATAINICIAL = :DI AND DATAINICIALFERIAS = :DF AND "
        "SEQRECIBOFERIAS = :S";
    // A vacation receipt is identified by contract, start of the acquisition row (DATAINICIAL),
    // start of the vacation and sequence; all of them are needed to keep two receipts of the same
    // vacation apart. D1 and D2 are there for LerDetalhesIRRF.
    const TnParametros chave{{"E", p.codigoEmpresa}, {"F", pg.codigoFuncContr}, {"DI", inicioPeriodo},
                             {"DF", inicioFerias},   {"S", seq},               {"D1", inicio},
                             {"D2", fim}};
    pg.vrLiq = LiquidoDoRecibo(p, "FERIASEVENTO", doRecibo, chave);
    pg.detalhesIRRF = LerDetalhesIRRF(p, "RECIBOFERIASIRRF", doRecibo, chave);
    // The key is copied to gain :DP, which the pay item's version and the process lookup need.
    TnParametros doPagamento = chave;
    doPagamento.Adicionar("DP", pg.dtPgto);
    const bool temPlanoSaude = PlanosSaudeDoRecibo(
        p,
        "H.CODIGOEMPRESA = :E AND H.CODIGOFUNCCONTR = :F AND H.DATAINICIAL = :DI AND H.DATAINICIALFERIAS = :DF AND "
        "H.SEQRECIBOFERIAS = :S",
        doPagamento, pg.planosSaude);
    RecusarSemGruposIRRF(
        p,
        "FROM FERIASEVENTO C JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO AND E.DATAINICIAL = (SELECT "
        "MAX(X.DATAINICIAL) FROM EVENTO X WHERE X.CODIGOEVENTO = C.CODIGOEVENTO AND X.DATAINICIAL <= :DP) WHERE "
        "C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :F AND C.DATAINICIAL = :DI AND C.DATAINICIALFERIAS = :DF AND "
        "C.SEQRECIBOFERIAS = :S AND C.VALOREVENTO <> 0",
        "RECIBOFERIASIRRF", doPagamento,
        "o recibo de férias de " + inicioFerias.ParaTextoBR() + " do contrato " + std::to_string(pg.codigoFuncContr),
        cpf, pg.detalhesIRRF, temPlanoSaude);
    lista.push_back(std::move(pg));
  }
}

// The terminations the month pays.
void PagamentosDasRescisoes(const TnPedidoEvento& p, const std::string& cpf, const TnData& inicio, const TnData& fim,
                            std::vector<TnPagamentoDemonstrativo>& lista) {
  // COMPLEMENTAR is part of a termination's key, so a contract's original termination and its
  // complementary ones come out as separate payments, each with its own net and ideDmDev.
  auto ds = p.conexao->Abrir(
      "SELECT R.CODIGOFUNCCONTR, R.COMPLEMENTAR, R.DATARESC, R.DATAPGTORESC, C.MATRICULAESOCIAL, S.CPFFUNC "
      "FROM RESCISAO R JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = R.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = "
      "R.CODIGOFUNCCONTR JOIN FUNCPESSOA S ON S.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
      "WHERE R.CODIGOEMPRESA = :E AND S.CPFFUNC IN (:CPF, :CPFMASCARA) AND R.DATAPGTORESC >= :D1 AND "
      "R.DATAPGTORESC < :D2 ORDER BY R.CODIGOFUNCCONTR, R.COMPLEMENTAR",
      ParametrosDoMes(p, cpf, inicio, fim));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnPagamentoDemonstrativo pg;
    pg.codigoFuncContr = InteiroOuZero(*ds, "CODIGOFUNCCONTR");
    const int complementar = InteiroOuZero(*ds, "COMPLEMENTAR");
    // The category is asked for on each termination because one CPF may hold contracts of
    // different kinds in the same month.
    pg.tpPgto = EhCategoriaSemVinculo(CategoriaDoContrato(p, pg.codigoFuncContr)) ? kTpPgtoTerminoTSV
                                                                                  : kTpPgtoDesligamento;
    // The reference is the month of the termination, not of its payment: a contract ended on 28
    // March and paid on 5 April gives March.
    pg.perRef = MesAno(ds->FieldByName("DATARESC").ComoData());
    pg.dtPgto = ds->FieldByName("DATAPGTORESC").ComoData();
    pg.ideDmDev = IdeDmDevDaRescisao(p, pg.codigoFuncContr, complementar);
    pg.vrLiq = LiquidoDoRecibo(p, "RESCISAOEVENTO", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND COMPLEMENTAR = :R",
                               TnParametros{{"E", p.codigoEmpresa}, {"F", pg.codigoFuncContr}, {"R", complementar}});
    const TnParametros doRecibo{{"E", p.codigoEmpresa}, {"F", pg.codigoFuncContr}, {"R", complementar},
                                {"DP", pg.dtPgto},         {"D1", inicio},           {"D2", fim}};
    pg.detalhesIRRF = LerDetalhesIRRF(
        p, "RESCISAOIRRF", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND COMPLEMENTAR = :R", doRecibo);
    // The contract alone would also match the health-plan rows of its payrolls and vacations, so
    // both of their keys must be null here.
    const bool temPlanoSaude = PlanosSaudeDoRecibo(
        p,
        "H.CODIGOEMPRESA = :E AND H.CODIGOFUNCCONTR = :F AND H.COMPLEMENTAR = :R AND H.CODIGOPERCALCULO IS NULL AND "
        "H.DATAINICIALFERIAS IS NULL",
        doRecibo, pg.planosSaude);
    RecusarSemGruposIRRF(
        p,
        "FROM RESCISAOEVENTO C JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO AND E.DATAINICIAL = (SELECT "
        "MAX(X.DATAINICIAL) FROM EVENTO X WHERE X.CODIGOEVENTO = C.CODIGOEVENTO AND X.DATAINICIAL <= :DP) WHERE "
        "C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :F AND C.COMPLEMENTAR = :R AND C.VALOREVENTO <> 0",
        "RESCISAOIRRF", doRecibo,
        "a rescisão " + std::to_string(complementar) + " do contrato " + std::to_string(pg.codigoFuncContr), cpf,
        pg.detalhesIRRF, temPlanoSaude);
    lista.push_back(std::move(pg));
  }
}

// The alimony beneficiaries of the CPF's contracts the dependant registry
// does not carry, among those the details name.
std::vector<TnBeneficiarioIR> BeneficiariosSemCadastro(const TnPedidoEvento& p, const std::string& cpf,
                                                       const std::vector<TnDetalheIRRFPagamento>& detalhes) {
  std::set<std::string> nomeados;
  // Only alimony rows under another CPF name a beneficiary; as a set, a CPF repeated over several
  // payments counts once.
  for (const TnDetalheIRRFPagamento& d : detalhes)
    if (TipoRendimentoPensao(d.incidencia) != 0 && d.cpf != cpf) nomeados.insert(d.cpf);
  std::vector<TnBeneficiarioIR> r;
  // Nobody to look for, so the registry query is spared.
  if (nomeados.empty()) return r;
  TnParametros parametros{{"E", p.codigoEmpresa}};
  AdicionarCPF(parametros, cpf);
  auto ds = p.conexao->Abrir(
      "SELECT B.CPFBENEF, B.NOMEBENEF, B.DATANASC FROM PENSAOJUD B JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = "
      "B.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = B.CODIGOFUNCCONTR JOIN FUNCPESSOA S ON S.CODIGOFUNCPESSOA = "
      "C.CODIGOFUNCPESSOA WHERE B.CODIGOEMPRESA = :E AND S.CPFFUNC IN (:CPF, :CPFMASCARA) AND NOT EXISTS (SELECT 1 "
      "FROM DEPENDENTE D WHERE D.CODIGOEMPRESA = B.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = B.CODIGOFUNCCONTR AND "
      "D.CPFDEPEND = B.CPFBENEF) ORDER BY B.CODIGOFUNCCONTR, B.CODIGOBENEF",
      parametros);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string cpfBenef = SoDigitos(TextoAparado(*ds, "CPFBENEF"));
    // erase both tests and consumes the name: it returns 0 for a CPF the details do not mention or
    // one already taken. A beneficiary found under two contracts is thus listed once, with the
    // name and birth date of the first row in contract order.
    if (!nomeados.erase(cpfBenef)) continue;
    r.push_back({cpfBenef, TextoAparado(*ds, "NOMEBENEF"),
                 ds->FieldByName("DATANASC").EhNulo() ? TnData() : ds->FieldByName("DATANASC").ComoData()});
  }
  return r;
}

// A nullable amount added to what the month already holds.
void SomarValorSuspenso(std::optional<TnDecimal>& soma, const TnField& campo) {
  // A null leaves the sum as it was, so an amount that is null in every row stays absent instead
  // of becoming zero. Null, 100 and 50 give 150; null and null give no value.
  if (campo.EhNulo()) return;
  soma = soma.value_or(TnDecimal(0)) + campo.ComoDecimal();
}

// The processes that suspended the withholding of the CPF's payments of the
// month (IRRFFOLHAINFOPROCRET and its chain), summed over the payment dates
// and the contracts: one per process, its values per assessment, their
// deductions per kind and entity, and the deductions' beneficiaries.
TnProcessosRetencao ProcessosRetencaoDoMes(const TnPedidoEvento& p, const std::string& cpf, const TnData& inicio,
                                           const TnData& fim) {
  const TnParametros parametros = ParametrosDoMes(p, cpf, inicio, fim);
  // One query shape serves the whole chain: every table read as T carries the contract, the
  // payment date and the three process keys. `colunas` must start with a comma, and `junta` may
  // bring one more table in as B.
  const auto ler = [&](const char* colunas, const char* tabela, const char* junta) {
    return p.conexao->Abrir(
        std::string("SELECT T.TPPROCRET, T.NRPROCRET, T.CODSUSP") + colunas + " FROM " + tabela + " T " + junta +
            " JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN "
            "FUNCPESSOA S ON S.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE T.CODIGOEMPRESA = :E AND S.CPFFUNC IN "
            "(:CPF, :CPFMASCARA) AND T.DATAPGTO >= :D1 AND T.DATAPGTO < :D2 ORDER BY T.CODIGOFUNCCONTR, T.DATAPGTO",
        parametros);
  };
  TnProcessosRetencao processos;
  // Creates the process on first mention and returns the same entry afterwards. This is what adds
  // up rows of different contracts and payment dates: two payments under the same type, number and
  // CODSUSP end in one process.
  const auto processo = [&](const TnClientDataSet& ds) -> TnProcessoRetencao& {
    return processos[{InteiroOuZero(ds, "TPPROCRET"), TextoAparado(ds, "NRPROCRET"), InteiroOuZero(ds, "CODSUSP")}];
  };
  auto mestre = ler("", "IRRFFOLHAINFOPROCRET", "");
  // Called only for its effect of creating the entry, so a process with no values or deductions
  // still appears in the result.
  for (mestre->First(); !mestre->Eof(); mestre->Next()) processo(*mestre);
  auto valores = ler(", T.INDAPURACAO, T.VLRNRETIDO, T.VLRDEPJUD, T.VLRCMPANOCAL, T.VLRCMPANOANT, T.VLRRENDSUSP",
                     "IRRFFOLHAINFOPROCRETINFVLR", "");
  for (valores->First(); !valores->Eof(); valores->Next()) {
    // Each INDAPURACAO of a process has its own set of amounts, so sums of different assessments
    // are not mixed.
    TnValoresSuspensos& v = processo(*valores).valores[InteiroOuZero(*valores, "INDAPURACAO")];
    SomarValorSuspenso(v.vlrNRetido, valores->FieldByName("VLRNRETIDO"));
    SomarValorSuspenso(v.vlrDepJud, valores->FieldByName("VLRDEPJUD"));
    SomarValorSuspenso(v.vlrCmpAnoCal, valores->FieldByName("VLRCMPANOCAL"));
    SomarValorSuspenso(v.vlrCmpAnoAnt, valores->FieldByName("VLRCMPANOANT"));
    SomarValorSuspenso(v.vlrRendSusp, valores->FieldByName("VLRRENDSUSP"));
  }
  // A deduction's entity only for private pension and FAPI (kinds 2, 3).
  const auto deducao = [&](const TnClientDataSet& ds) -> TnDeducaoSuspensa& {
    const int tipo = InteiroOuZero(ds, "INDTPDEDUCAO");
    // For the other kinds the CNPJ is blanked in the key, so their rows add up to one deduction
    // whatever that column holds. Two rows of kind 2 with different entities remain two
    // deductions.
    const std::string cnpj = tipo == 2 || tipo == 3 ? SoDigitos(TextoAparado(ds, "CNPJENTIDPC")) : std::string();
    return processo(ds).valores[InteiroOuZero(ds, "INDAPURACAO")].dedSusp[{tipo, cnpj}];
  };
  auto deducoes = ler(", T.INDAPURACAO, T.INDTPDEDUCAO, T.CNPJENTIDPC, T.VLRDEDSUSP, T.VLRPATROCFUNP",
                      "IRRFFOLHAINFOPROCRETDEDUSP", "");
  for (deducoes->First(); !deducoes->Eof(); deducoes->Next()) {
    TnDeducaoSuspensa& d = deducao(*deducoes);
    SomarValorSuspenso(d.vlrDedSusp, deducoes->FieldByName("VLRDEDSUSP"));
    SomarValorSuspenso(d.vlrPatrocFunp, deducoes->FieldByName("VLRPATROCFUNP"));
  }
  // Read apart from the deductions because the join repeats a deduction for each of its
  // beneficiaries: one of 300 with two beneficiaries would come twice and be summed as 600. Only
  // the beneficiary's amount is taken from these rows. SEQDEDSUSP ties each beneficiary to the
  // exact deduction row.
  auto beneficiarios = ler(
      ", T.INDAPURACAO, T.INDTPDEDUCAO, T.CNPJENTIDPC, B.CPFDEPEND, B.VLRDEPENSUSP", "IRRFFOLHAINFOPROCRETDEDUSP",
      "JOIN IRRFFOLHAINFOPROCRETBENEFPEN B ON B.CODIGOEMPRESA = T.CODIGOEMPRESA AND B.CODIGOFUNCCONTR = "
      "T.CODIGOFUNCCONTR AND B.DATAPGTO = T.DATAPGTO AND B.TPPROCRET = T.TPPROCRET AND B.NRPROCRET = T.NRPROCRET AND "
      "B.CODSUSP = T.CODSUSP AND B.INDAPURACAO = T.INDAPURACAO AND B.SEQDEDSUSP = T.SEQDEDSUSP");
  for (beneficiarios->First(); !beneficiarios->Eof(); beneficiarios->Next()) {
    // The entry is created even when the amount is null, so the beneficiary is kept, with nothing
    // added.
    TnDecimal& valor = deducao(*beneficiarios).benefPen[SoDigitos(TextoAparado(*beneficiarios, "CPFDEPEND"))];
    if (!beneficiarios->FieldByName("VLRDEPENSUSP").EhNulo())
      valor = valor + beneficiarios->FieldByName("VLRDEPENSUSP").ComoDecimal();
  }
  return processos;
}

}  // namespace

std::vector<TnPagamentoDemonstrativo> LerPagamentosDoMes(const TnPedidoEvento& p, const std::string& cpf,
                                                         const TnData& mesPagamento) {
  // Any day of the month may be passed; it is brought back to the first day before the range is
  // formed.
  const TnData inicio = mesPagamento.InicioDoMes();
  const TnData fim = inicio.SomarMeses(1);
  std::vector<TnPagamentoDemonstrativo> lista;
  PagamentosDosPeriodos(p, cpf, inicio, fim, lista);
  PagamentosDasFerias(p, cpf, inicio, fim, lista);
  PagamentosDasRescisoes(p, cpf, inicio, fim, lista);
  // The sort is stable, so payments of the same date keep the order in which the sources were
  // read: periods, vacations, terminations. The same data thus gives the same list each time.
  std::stable_sort(lista.begin(), lista.end(), [](const TnPagamentoDemonstrativo& a, const TnPagamentoDemonstrativo& b) {
    return a.dtPgto < b.dtPgto;
  });
  return lista;
}

TnEventoGerado EscreverS1210(const TnPedidoEvento& p) {
  const TnChavePeriodica chave = LerChavePeriodica(p, "ESOCIALDADOSS1210", false, true);
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  // Without an employer there is nothing to identify the event by, so an empty result goes back
  // before the payments are read.
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  const std::vector<TnPagamentoDemonstrativo> pagamentos = LerPagamentosDoMes(p, chave.cpf, chave.compet);
  // A third party's payments of the month go with the CPF's, by date.
  std::vector<TnPagamentoDemonstrativo> todos = pagamentos;
  for (TnPagamentoDemonstrativo& pg : LerPagamentosTerceiro(p, chave.cpf, chave.compet)) todos.push_back(std::move(pg));
  // On equal dates the CPF's own payments stay ahead of the third party's, as they were placed
  // first.
  std::stable_sort(todos.begin(), todos.end(), [](const TnPagamentoDemonstrativo& a, const TnPagamentoDemonstrativo& b) {
    return a.dtPgto < b.dtPgto;
  });
  // Tested after the merge, so a CPF with only third-party payments still gets its event. A month
  // with none is signalled as EnNadaADeclarar rather than by empty XML.
  if (todos.empty())
    throw EnNadaADeclarar("Empresa " + std::to_string(p.codigoEmpresa) + ", evento S-1210: o CPF " + chave.cpf +
                       " não tem pagamentos no mês " + chave.compet.ParaTextoMesAno() + ".");
  if (todos.size() > 999) FalharCampo(p, "FUNCPERCALCULO", "DATAPGTOFOLHA", "mais de 999 pagamentos no mês");

  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtPgtos", p.versaoLeiaute));
  // `gerado` is passed along to be filled while the event is opened; its xml is set only at the
  // end.
  auto evento = IniciarEventoPeriodico(doc, "evtPgtos", p, *empregador, cfg, chave, false, true, gerado);
  auto benef = evento.Filho("ideBenef");
  benef.Texto("cpfBenef", chave.cpf);
  // The children are written in this fixed sequence because the eSocial schema fixes the order of
  // elements.
  for (const TnPagamentoDemonstrativo& pg : todos)
    benef.Filho("infoPgto")
        .Texto("dtPgto", DataESocial(pg.dtPgto))
        .Texto("tpPgto", std::to_string(pg.tpPgto))
        .Texto("perRef", pg.perRef)
        .Texto("ideDmDev", pg.ideDmDev)
        .Texto("vrLiq", ValorESocial(pg.vrLiq));
  TnInformacoesIRRF informacoes;
  for (const TnPagamentoDemonstrativo& pg : pagamentos) {
    informacoes.detalhes.insert(informacoes.detalhes.end(), pg.detalhesIRRF.begin(), pg.detalhesIRRF.end());
    // Called once per payment, since the contract and the date change with each. The details are
    // split by their INDRRA mark, so contributions on accumulated income gather in previdenciasRRA
    // and the others in previdencias.
    PrevidenciaDoPagamento(p, pg.codigoFuncContr, pg.dtPgto, DetalhesIRRFDe(pg.detalhesIRRF, false), chave.cpf,
                           informacoes.previdencias);
    PrevidenciaDoPagamento(p, pg.codigoFuncContr, pg.dtPgto, DetalhesIRRFDe(pg.detalhesIRRF, true), chave.cpf,
                           informacoes.previdenciasRRA);
    SomarPlanosSaude(informacoes.planosSaude, pg.planosSaude);
  }
  const TnData inicio = chave.compet.InicioDoMes();
  // Read once for the CPF and the whole month, not per payment: the function already sums over
  // contracts and dates, and a call inside the loop would count them again.
  informacoes.processos = ProcessosRetencaoDoMes(p, chave.cpf, inicio, inicio.SomarMeses(1));
  // The details of all the payments must be gathered by now, because both the test and the search
  // for beneficiaries look at the whole month.
  if (TemInformacoesIRRF(informacoes.detalhes, chave.cpf))
    informacoes.semCadastro = BeneficiariosSemCadastro(p, chave.cpf, informacoes.detalhes);
  EscreverInfoIRComplem(benef, chave.cpf, informacoes);
  // Serialised last, once infoIRComplem has been added to the document.
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
// The constructor runs at load time and ties the event name to the writer, so requests for S-1210
// reach it without a direct call.
const TnRegistroEscritor kS1210("S-1210", EscreverS1210);
}  // namespace

}  // namespace bookkeeping
