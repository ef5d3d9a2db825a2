/*
 * Turns the calculated items of a raise into instalment rows, first in memory and then as one
 * block of database commands. InserirPagamento reads the plan, collects the items of every
 * instalment, spreads the payment period's items and writes the result. Two maps carry the data
 * between the steps: Coletar fills both, Ratear reads the net values from one and appends items to
 * the other, and Gravar writes only the latter. The request fields must be set before the call,
 * because they go into the queries and the map keys alike.
 */
#include "nRuvDissidioUtilPgto_U.h"

#include <stdexcept>

#include "nItensDissidio_U.h"
#include "nSelecaoDissidio_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kTipoCalcProvisorio = 5;  // the raise's differences periods
constexpr int kTipoCalcPagamento = 7;   // the raise's payment period
// This code lies above 4999, the bound that drops other items in Coletar, so it needs its own
// exception there.
constexpr int kEventoLiquidoDissidio = 5020;
constexpr int kLimiteItensColetados = 9000;
constexpr int kLimiteItensRateados = 5000;
// Decimal places kept in a share. One third is held as 0.3333333333, which gives 3333.33 of
// 10000.00; with two places it would give 3300.00.
constexpr int kEscalaParticipacao = 10;

// Goes at the end of a WHERE clause whose query names EVENTO as E. The outer parentheses keep the
// ORs from escaping the conditions before them. Both queries of Ratear use it, so the terminations
// are matched on the same structure codes as the items being spread.
constexpr const char* kEstruturasRateadas =
    " AND (E.CODIGOESTRUT IN ('01.01.16.01', '01.01.16.02', '01.01.16.03', '01.01.16.04') OR E.CODIGOESTRUT LIKE "
    "'97.02%' OR E.CODIGOESTRUT LIKE '98.03%')";

// Only "1" counts as on, after trimming: " 1 " is on, while an empty value or "true" is off.
bool Ligado(std::string_view nome) { return ApararEspacos(PegarValorExternalVar(nome)) == "1"; }

bool MesmoDestino(const TnMapCalculoConf& linha, const TRecValorEv& item) {
  return linha.CodigoOutEmp == item.CodigoOutEmp && linha.CodigoCentroCusto == item.CodigoCentroCusto &&
         linha.CodigoProfTipoAula == item.CodigoProfTipoAula;
}

// Codes of zero or less become an empty value, so an absent code is not stored as 0: 12 stays 12,
// 0 becomes empty.
TnValor NuloSeNaoPositivo(std::int64_t v) { return v > 0 ? TnValor(v) : TnValor(); }

}  // namespace

TnRuvDissidioUtilPgto::TnRuvDissidioUtilPgto() = default;
TnRuvDissidioUtilPgto::~TnRuvDissidioUtilPgto() = default;

TnParametros TnRuvDissidioUtilPgto::Parametros(int tipoCalc, int limite) const {
  // Works on a copy, so repeated queries do not pile parameters up in the caller's request.
  TnParametros p = FParametrosFuncionario;
  p.Adicionar("pItensEmpresa", TnValor(FCodigoEmpresa));
  p.Adicionar("pItensDissidio", TnValor(FCodigoSindDissidio));
  p.Adicionar("pItensTipo", TnValor(tipoCalc));
  p.Adicionar("pItensLimite", TnValor(limite));
  return p;
}

// The period in the key is the payment period of the request, not the row's own. Rows from several
// differences periods of one contract therefore meet in one list per instalment. The percentage is
// rounded to two places here (33.333 becomes 33.33), and Gravar writes it from the key.
TRecChaveList TnRuvDissidioUtilPgto::ChaveAtual(const TnMapCalculoConf& l, const TnMapDissidioParcela& parcela) const {
  return {l.CodigoEmpresa,      FCodigoPerCalculoDissidio, l.CodigoFuncContr, FCodigoSindDissidio, parcela.NumParcela,
          parcela.Percentual.Arredondar(2), FDataPagamento};
}

TRecChaveListLiq TnRuvDissidioUtilPgto::ChaveLiquidoAtual(const TnMapCalculoConf& l,
                                                          const TnMapDissidioParcela& parcela) const {
  return {l.CodigoEmpresa, FCodigoPerCalculoDissidio, l.CodigoFuncContr, FCodigoSindDissidio, l.CodigoTipoCalc,
          parcela.NumParcela};
}

void TnRuvDissidioUtilPgto::InserirPagamento() {
  // The instance is reused between calls, so lists left from an earlier company would be written
  // again with this one.
  FListaEventoCalculado.clear();
  FListaEventoLiquido.clear();
  // Any one of the three switches turns apportionment on. It is read on each call and decides
  // which termination table and which cursor Ratear and SomaRescisoes use.
  rateio_ = Ligado("gUtilRateio") || Ligado("gRateioGerencial") || Ligado("gUtilRateioProf");
  CarregarParcelas();
  // Collecting must finish for all instalments before spreading starts, because Ratear totals a
  // contract's net values across every instalment. With an empty plan both loops do nothing, yet
  // Gravar still removes the rows of an earlier run.
  for (const TnMapDissidioParcela& parcela : FCurSindDissidioParcela) Coletar(parcela);
  for (const TnMapDissidioParcela& parcela : FCurSindDissidioParcela) Ratear(parcela);
  Gravar();
}

void TnRuvDissidioUtilPgto::CarregarParcelas() {
  FCurSindDissidioParcela.clear();
  auto ds = ExecutarSQL(
      "SELECT NUMPARCELA, COMPET, PERCENTUAL, DATALIMITEPGTO FROM SINDDISSIDIOPARCELA WHERE CODIGOSINDDISSIDIO = :D "
      "ORDER BY COMPET, NUMPARCELA",
      {{"D", TnValor(FCodigoSindDissidio)}});
  for (ds->First(); !ds->Eof(); ds->Next()) FCurSindDissidioParcela.push_back(TnMapDissidioParcela::DaLinha(*ds));
}

// The differences and typed entries of the raise's periods, then the items
// of its complementary terminations, into the contract's instalment list
// (its net values apart).
void TnRuvDissidioUtilPgto::Coletar(const TnMapDissidioParcela& parcela) {
  const std::string provisorios = SQLItensDissidio(
      {.contratos = FListaFuncionario, .comDigitados = true, .semMesDaRescisao = true, .estrutura = ""});
  const std::string rescisoes = SQLItensRescisoesDissidio(FListaFuncionario);
  for (const std::string& sql : {provisorios, rescisoes}) {
    // The query does not depend on the instalment, so each one collects the same items with their
    // full values. The percentage only goes into the key; it is not applied to the values here.
    auto ds = ExecutarSQL(sql, Parametros(kTipoCalcProvisorio, kLimiteItensColetados));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const TnMapCalculoConf linha = TnMapCalculoConf::DaLinha(*ds);
      // The index operator creates the list even when the row is a net value or is skipped below.
      // Such a contract still gets its instalment row, just without details. The reference stays
      // valid, since inserting into a std::map does not move its elements.
      std::vector<TRecValorEv>& calculado = FListaEventoCalculado[ChaveAtual(linha, parcela)];
      const TRecChaveListLiq chaveLiquido = ChaveLiquidoAtual(linha, parcela);
      auto liquido = FListaEventoLiquido.find(chaveLiquido);
      const bool ehLiquido = linha.CodigoEvento == kEventoLiquidoDissidio;
      // Only a net value from outside the payment period opens a net list. One of the payment
      // period joins a list that already exists, and is otherwise dropped two lines down.
      if (liquido == FListaEventoLiquido.end() && ehLiquido && linha.CodigoTipoCalc != kTipoCalcPagamento)
        liquido = FListaEventoLiquido.emplace(chaveLiquido, std::vector<TRecValorEv>{}).first;
      // Code 4999 passes and 5019 is dropped, while 5020 goes on to the net list.
      if (linha.CodigoEvento > 4999 && !ehLiquido) continue;
      if (ehLiquido && liquido == FListaEventoLiquido.end()) continue;
      std::vector<TRecValorEv>& destino = ehLiquido ? liquido->second : calculado;
      TRecValorEv item;
      // Numbering runs from 1 within each list, so net values and ordinary items count separately.
      // Ratear continues from the last number.
      item.SEQ = static_cast<int>(destino.size()) + 1;
      item.Complementar = linha.Complementar;
      item.CodigoPerCalculo = linha.CodigoPerCalculo;
      item.CodigoTipoCalc = linha.CodigoTipoCalc;
      item.CodigoEvento = linha.CodigoEvento;
      item.CodigoOutEmp = linha.CodigoOutEmp;
      item.CodigoCentroCusto = linha.CodigoCentroCusto;
      item.CodigoProfTipoAula = linha.CodigoProfTipoAula;
      item.BaseEvento = linha.BaseEvento;
      item.ReferEvento = linha.ReferEvento;
      item.Valor = linha.ValorEvento;
      destino.push_back(item);
    }
  }
}

std::optional<TnDecimal> TnRuvDissidioUtilPgto::SomaRescisoes(const TnMapCalculoConf& linha,
                                                             const TRecValorEv& liquido) const {
  // Reads the cursor that Ratear filled under the same switch, so it gives a meaningful sum only
  // while Ratear is running.
  const std::vector<TnMapCalculoConf>& cursor = rateio_ ? FCursorRescisaoEventoDissidioRateio : FCursorRescisaoEventoDissidio;
  std::optional<TnDecimal> soma;
  for (const TnMapCalculoConf& r : cursor) {
    if (r.CodigoEmpresa != linha.CodigoEmpresa || r.CodigoFuncContr != linha.CodigoFuncContr) continue;
    // The first row of the contract turns "none" into zero, before the event is compared. A
    // contract whose terminations hold only other events thus returns 0, and one without rows
    // returns nullopt. Ratear treats both as zero.
    if (!soma) soma = TnDecimal();
    if (r.CodigoEvento != linha.CodigoEvento) continue;
    // Without apportionment the query returns these three columns as NULL, so they are compared
    // only when the switch is on.
    if (rateio_ && (r.CodigoOutEmp != liquido.CodigoOutEmp || r.CodigoCentroCusto != liquido.CodigoCentroCusto ||
                    r.CodigoProfTipoAula != liquido.CodigoProfTipoAula))
      continue;
    *soma = *soma + r.ValorEvento;
  }
  return soma;
}

// The payment period's IRRF bases and exemptions spread over the
// contract's net values.
void TnRuvDissidioUtilPgto::Ratear(const TnMapDissidioParcela& parcela) {
  auto linhas = ExecutarSQL(SQLItensDissidio({.contratos = FListaFuncionario,
                                              .comDigitados = true,
                                              .semMesDaRescisao = true,
                                              .estrutura = kEstruturasRateadas}),
                            Parametros(kTipoCalcPagamento, kLimiteItensRateados));
  // The items of the raise's complementary terminations of the same structure codes.
  {
    TnParametros p = FParametrosFuncionario;
    p.Adicionar("pRescEmpresa", TnValor(FCodigoEmpresa));
    p.Adicionar("pRescDissidio", TnValor(FCodigoSindDissidio));
    const std::string tabela = rateio_ ? "RESCISAORATEIO" : "RESCISAOEVENTO";
    // The typed NULLs give both forms of the query the same columns, so one row reader serves
    // both.
    const std::string colunasRateio =
        rateio_ ? "C.CODIGOOUTEMP, C.CODIGOCENTROCUSTO, C.CODIGOPROFTIPOAULA"
                : "CAST(NULL AS INTEGER) AS CODIGOOUTEMP, CAST(NULL AS BIGINT) AS CODIGOCENTROCUSTO, CAST(NULL AS "
                  "INTEGER) AS CODIGOPROFTIPOAULA";
    // The aliases matter: the contract filter inside EXISTS refers to C, and the structure
    // condition refers to E. Renaming either breaks the statement.
    auto ds = ExecutarSQL(
        "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.DATAPGTORESC, C.CODIGOEVENTO, C.BASEEVENTO, "
        "C.REFEREVENTO, C.VALOREVENTO, " + colunasRateio + " FROM RESCISAO T JOIN " + tabela +
            " C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR AND C.COMPLEMENTAR = "
            "T.COMPLEMENTAR LEFT JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO WHERE T.CODIGOEMPRESA = "
            ":pRescEmpresa AND T.CODIGOSINDDISSIDIOEMP = :pRescDissidio AND T.TIPORESCISAO = 5 AND C.CODIGOEVENTO < "
            "5000 AND C.VALOREVENTO > 0" + kEstruturasRateadas + " AND EXISTS (" + FListaFuncionario +
            ") ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR",
        p);
    auto& cursor = rateio_ ? FCursorRescisaoEventoDissidioRateio : FCursorRescisaoEventoDissidio;
    cursor.clear();
    for (ds->First(); !ds->Eof(); ds->Next()) cursor.push_back(TnMapCalculoConf::DaLinha(*ds));
  }
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    const TnMapCalculoConf linha = TnMapCalculoConf::DaLinha(*linhas);
    const TRecChaveList chave = ChaveAtual(linha, parcela);
    const TRecChaveListLiq chaveLiquido = ChaveLiquidoAtual(linha, parcela);
    // The contract's total net value in the payment period's instalments.
    TnDecimal total;
    // The total covers all instalments of the contract, not just the current one. Payment period
    // values stay out because they take items whole instead of by share.
    for (const auto& [k, itens] : FListaEventoLiquido)
      if (k.CodigoEmpresa == FCodigoEmpresa && k.codigopercalculodissidio == FCodigoPerCalculoDissidio &&
          k.CodigoFuncContr == linha.CodigoFuncContr)
        for (const TRecValorEv& i : itens)
          if (i.CodigoTipoCalc != kTipoCalcPagamento) total = total + i.Valor;
    TnDecimal participacaoBase;
    TnDecimal acumulado;
    const auto adicionar = [&](const TRecValorEv& liquido, bool proporcional, bool ultimo) {
      // Uses find rather than the index operator, so a contract with nothing collected does not
      // gain a list, and with it an instalment row.
      const auto lista = FListaEventoCalculado.find(chave);
      // The last number serves as the size test: a list ending at 1 is left alone, and one ending
      // at 2 receives its first spread item as number 3.
      if (lista == FListaEventoCalculado.end() || lista->second.empty() || lista->second.back().SEQ <= 1) return;
      TRecValorEv novo;
      novo.SEQ = lista->second.back().SEQ + 1;
      // The period, calculation type and destination come from the net value, while the event and
      // reference come from the item being spread.
      novo.CodigoPerCalculo = liquido.CodigoPerCalculo;
      novo.CodigoOutEmp = liquido.CodigoOutEmp;
      novo.CodigoCentroCusto = liquido.CodigoCentroCusto;
      novo.CodigoProfTipoAula = liquido.CodigoProfTipoAula;
      novo.CodigoEvento = linha.CodigoEvento;
      novo.ReferEvento = linha.ReferEvento;
      novo.CodigoTipoCalc = liquido.CodigoTipoCalc;
      novo.BaseEvento = (linha.BaseEvento * participacaoBase).Arredondar(2);
      if (!proporcional) {
        novo.Valor = linha.ValorEvento;
      } else {
        const TnDecimal rescisoes = SomaRescisoes(linha, novo).value_or(TnDecimal());
        // The last share is a remainder, so rounding cannot lose a cent. Take an item of 100.00,
        // terminations holding 20.00 and three net values of 100.00 in a total of 300.00: the
        // first two shares are 80.00 x 0.3333333333 = 26.67 each, and the last is 100.00 - 53.34 -
        // 20.00 = 26.66, together 80.00.
        novo.Valor = ultimo ? linha.ValorEvento - acumulado - rescisoes
                            : ((linha.ValorEvento - rescisoes) * liquido.Percentual).Arredondar(2);
      }
      acumulado = acumulado + novo.Valor;
      // A zero or negative result is not stored and uses up no number, though it has already
      // counted towards the accumulated amount.
      if (novo.Valor.Sinal() > 0) lista->second.push_back(novo);
    };
    // In proportion to the differences periods' net values: every share first.
    for (auto& [k, itens] : FListaEventoLiquido) {
      if (k.Comparavel() != chaveLiquido.Comparavel()) continue;
      acumulado = TnDecimal();
      // The matching net values are gathered first because the remainder rule needs to know which
      // one is last. The pointers stay valid, as adicionar appends to the other map and not to
      // this vector.
      std::vector<TRecValorEv*> coletados;
      for (TRecValorEv& i : itens)
        if (MesmoDestino(linha, i) && i.CodigoTipoCalc == kTipoCalcProvisorio) {
          // A zero total gives zero shares instead of a division by zero. The last net value then
          // takes the whole remainder.
          i.Percentual = total.EhZero() ? TnDecimal() : i.Valor.Dividir(total, kEscalaParticipacao);
          participacaoBase = i.Percentual;
          coletados.push_back(&i);
        }
      for (std::size_t n = 0; n < coletados.size(); ++n) adicionar(*coletados[n], true, n + 1 == coletados.size());
    }
    // Whole for the payment period's own net values.
    for (auto& [k, itens] : FListaEventoLiquido) {
      if (k.Comparavel() != chaveLiquido.Comparavel()) continue;
      acumulado = TnDecimal();
      // Neither a share nor the termination deduction applies to the item's value in this pass.
      for (const TRecValorEv& i : itens)
        if (MesmoDestino(linha, i) && i.CodigoTipoCalc == kTipoCalcPagamento) adicionar(i, false, false);
    }
  }
  FCursorRescisaoEventoDissidio.clear();
  FCursorRescisaoEventoDissidioRateio.clear();
}

void TnRuvDissidioUtilPgto::Gravar() {
  GravarEmBlocoDissidio(TnContextoHost::Atual().Conexao(), [&](TBlockCommand& bloco) {
    // What an earlier run wrote for the company's contracts in the payment period goes first.
    for (const char* tabela : {"SINDDISSIDIOCALCULOPARCDET", "SINDDISSIDIOCALCULOPARC"}) {
      // Details are deleted before their instalments, and further down each instalment is inserted
      // before its details, so no detail is left without its parent along the way.
      TnParametros p = FParametrosFuncionario;
      p.Adicionar("pParcEmpresa", TnValor(FCodigoEmpresa));
      p.Adicionar("pParcPeriodo", TnValor(FCodigoPerCalculoDissidio));
      p.Adicionar("pParcDissidio", TnValor(FCodigoSindDissidio));
      // The target table carries the alias C for the contract filter. Contracts outside that
      // filter keep their rows.
      bloco.Adicionar(std::string("DELETE FROM ") + tabela +
                          " C WHERE C.CODIGOEMPRESA = :pParcEmpresa AND C.CODIGOPERCALCULODISSIDIO = :pParcPeriodo AND "
                          "C.CODIGOSINDDISSIDIOEMP = :pParcDissidio AND EXISTS (" + FListaFuncionario + ")",
                      std::move(p));
    }
    for (const auto& [chave, itens] : FListaEventoCalculado) {
      const TnParametros k{{"E", TnValor(chave.CodigoEmpresa)},
                           {"P", TnValor(chave.codigopercalculodissidio)},
                           {"F", TnValor(chave.CodigoFuncContr)},
                           {"D", TnValor(chave.CodigoSindDissidioEmp)},
                           {"N", TnValor(chave.Numparcela)}};
      // A contract absent from the payment period is skipped after the deletes were queued, so it
      // loses its earlier rows and gets no new ones.
      if (!PegarTemRegistro("FUNCPERCALCULO", "CODIGOFUNCCONTR",
                            "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :F", k))
        continue;
      TnParametros parcela = k;
      parcela.Adicionar("PC", TnValor(chave.Percentual));
      parcela.Tipado("PG", TnValor(chave.Pgto), TnTipoCampo::Date);
      bloco.Adicionar(
          "INSERT INTO SINDDISSIDIOCALCULOPARC (CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR, "
          "CODIGOSINDDISSIDIOEMP, NUMPARCELA, PERCENTUAL, PAGTO) VALUES (:E, :P, :F, :D, :N, :PC, :PG)",
          std::move(parcela));
      for (const TRecValorEv& i : itens) {
        // Coletar already keeps such codes out of these lists, but Ratear copies the event code
        // from its query without testing it.
        if (i.CodigoEvento >= 5000) continue;
        TnParametros p = k;
        p.Adicionar("S", TnValor(i.SEQ));
        // The field type is given explicitly because an empty value does not show which type its
        // column has.
        p.Tipado("PCI", NuloSeNaoPositivo(i.CodigoPerCalculo), TnTipoCampo::Integer);
        p.Tipado("SRI", NuloSeNaoPositivo(i.SeqReciboIntermitente), TnTipoCampo::Integer);
        p.Tipado("CP", NuloSeNaoPositivo(i.Complementar), TnTipoCampo::Integer);
        p.Tipado("CV", NuloSeNaoPositivo(i.CodigoConvocacao), TnTipoCampo::Integer);
        p.Tipado("CT", i.compet.EhZero() ? TnValor() : TnValor(i.compet), TnTipoCampo::Date);
        p.Tipado("CC", NuloSeNaoPositivo(i.CodigoCentroCusto), TnTipoCampo::LargeInt);
        p.Tipado("OE", NuloSeNaoPositivo(i.CodigoOutEmp), TnTipoCampo::Integer);
        p.Tipado("TA", NuloSeNaoPositivo(i.CodigoProfTipoAula), TnTipoCampo::Integer);
        p.Tipado("EV", NuloSeNaoPositivo(i.CodigoEvento), TnTipoCampo::Integer);
        p.Adicionar("B", TnValor(i.BaseEvento));
        p.Adicionar("R", TnValor(i.ReferEvento));
        p.Adicionar("V", TnValor(i.Valor));
        bloco.Adicionar(
            "INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR, "
            "CODIGOSINDDISSIDIOEMP, NUMPARCELA, SEQ, CODIGOPERCALCULO, SEQRECIBOINTERMITENTE, COMPLEMENTAR, "
            "CODIGOCONVOCACAO, COMPET, CODIGOCENTROCUSTO, CODIGOOUTEMP, CODIGOPROFTIPOAULA, CODIGOEVENTO, BASEEVENTO, "
            "REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (:E, :P, :F, :D, :N, :S, :PCI, :SRI, :CP, :CV, :CT, :CC, "
            ":OE, :TA, :EV, :B, :R, :V, 1)",
            std::move(p));
      }
    }
  }, [](const std::exception& e) { throw std::runtime_error(std::string(kMsgErroInserirParcelamento) + e.what()); });
}

}  // namespace corvane
