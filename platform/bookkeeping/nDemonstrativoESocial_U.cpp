/*
 * Builds the pay demonstratives (dmDev) that go into eSocial remuneration events, reading them
 * from the payroll tables and writing them as XML. LerDemonstrativos selects a worker's
 * calculation periods, and for a monthly run the vacation receipts too; each one's items are
 * spread over tax rows, and the rows are then resolved to an inscription and a workplace.
 * EscreverDmDev turns one finished demonstrative into elements without reading the items again.
 * The identifier functions prefer an identifier kept from the previous system and otherwise
 * compose one, with ConferirIdeDmDev as the common last step. Bad payroll data is reported through
 * FalharCampo, and the code after such a call relies on it not returning.
 */
#include "nDemonstrativoESocial_U.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>
#include <utility>

#include "nESocialCfg_U.h"
#include "nESocialUtil_U.h"
#include "nEscritorBase_U.h"
#include "nEventoPeriodico_U.h"
#include "nTrabalhadorSemCadastro_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

// Counted on the trimmed identifier in ConferirIdeDmDev: 30 characters pass and 31 are refused.
// The composed forms have no cut of their own, so a long matricula ends in that refusal.
constexpr std::size_t kTamanhoMaximoIdeDmDev = 30;
// The calculation types of the competence's S-1200 (the monthly period)
// and of the annual one (the 13th salary).
constexpr int kTipoFolhaMensal = 1;
// LerDemonstrativos keeps a period only when its membership in this list agrees with the run: type
// 20 is left out of a monthly run and type 1 out of an annual one.
constexpr int kTipos13Anual[] = {20, 21};
// Types that never make a demonstrative of their own: the trial of salary
// differences and the internal ones; the vacation, intermittent and
// termination periods go with their receipts.
constexpr int kTiposSemDemonstrativo[] = {2, 3, 4, 5, 22, 40, 60, 61, 62, 63, 70, 71};
// EVENTO.REFEREVENTO kinds.
constexpr int kReferenciaHora = 1;
// The kind decides which element carries an item's reference: percentages go to fatorRubr, while
// hours, days and units go to qtdRubr. A kind without a constant here yields neither.
constexpr int kReferenciaPercentual = 3;
constexpr int kReferenciaDia = 4;
constexpr int kReferenciaUnidade = 5;

// Zero padding keeps the result at six digits, so March 2024 gives "202403". The buffer holds
// those six and the terminator with one byte to spare.
std::string AnoMes(const TnData& d) {
  char texto[8];
  std::snprintf(texto, sizeof texto, "%04d%02d", d.Ano(), d.Mes());
  return texto;
}

// Eight digits for a four-digit year: 5 March 2024 gives "20240305". IdeDmDevFerias appends the
// receipt number straight after it and depends on this fixed width.
std::string AnoMesDia(const TnData& d) {
  char texto[12];
  std::snprintf(texto, sizeof texto, "%04d%02d%02d", d.Ano(), d.Mes(), d.Dia());
  return texto;
}

bool Contem(const int* inicio, const int* fim, int valor) { return std::find(inicio, fim, valor) != fim; }

// The apportionment target of an item row and of a tax row.
struct TnDestinoRateio {
  // Zero stands for a null column on both sides, so an apportionment without a cost centre matches
  // a tax row without one.
  std::int64_t centroCusto = 0;
  int outraEmpresa = 0;
  // Compares both fields; the first pass of LinhaDoDestino needs this full match before it settles
  // for the company alone.
  bool operator==(const TnDestinoRateio&) const = default;
};

// One IMPOSTOCALCULO row. A non-zero codigoOutEmp takes precedence: the inscription and the
// workplace then come from the other company, and the establishment and unit serve only for
// messages. destino.outraEmpresa repeats codigoOutEmp so that the row can be compared with an
// apportionment target.
struct TnLinhaImposto {
  int codigoEstab = 0;
  std::string classifOrgan;
  int codigoOutEmp = 0;
  TnDestinoRateio destino;
};

// Null and a stored zero become the same value, which is what lets the targets read from two
// different tables be compared.
std::int64_t Int64OuZero(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? 0 : f.ComoInt64();
}

TnDecimal DecimalOuZero(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? TnDecimal(0) : f.ComoDecimal();
}

// The contract's organisation unit at the competence's end (FUNCLOCAL), for
// a tax row the calculation wrote without one.
std::string UnidadeDoContrato(const TnPedidoEvento& p, int contrato, int codigoEstab, const TnData& compet) {
  // Descending order puts the latest transfer on or before the month's last day first, and only
  // that row is read. With transfers on 10 January and 20 March, a February competence takes the
  // January unit and a March one takes the March unit.
  auto ds = p.conexao->Abrir(
      "SELECT CLASSIFORGAN FROM FUNCLOCAL WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND CODIGOESTAB = :S "
      "AND DATATRANSF <= :D ORDER BY DATATRANSF DESC",
      TnParametros{{"E", p.codigoEmpresa}, {"F", contrato}, {"S", codigoEstab}, {"D", compet.FimDoMes()}}, 1);
  return ds->IsEmpty() ? std::string() : TextoAparado(*ds, "CLASSIFORGAN");
}

// SEQ order matters to the callers: the first row receives the items that have no apportionment or
// no matching target, as well as the whole of a vacation receipt.
std::vector<TnLinhaImposto> LinhasImposto(const TnPedidoEvento& p, int periodo, int contrato, const TnData& compet) {
  auto ds = p.conexao->Abrir(
      "SELECT CODIGOESTAB, CLASSIFORGAN, CODIGOCENTROCUSTO, CODIGOOUTEMP FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = :E "
      "AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :F ORDER BY SEQ",
      TnParametros{{"E", p.codigoEmpresa}, {"P", periodo}, {"F", contrato}});
  std::vector<TnLinhaImposto> linhas;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnLinhaImposto l;
    l.codigoEstab = InteiroOuZero(*ds, "CODIGOESTAB");
    l.classifOrgan = TextoAparado(*ds, "CLASSIFORGAN");
    l.codigoOutEmp = InteiroOuZero(*ds, "CODIGOOUTEMP");
    l.destino = {Int64OuZero(*ds, "CODIGOCENTROCUSTO"), l.codigoOutEmp};
    // Without either code there is nothing to look up an inscription by, so the period is refused
    // here, while its number and contract are still at hand for the message.
    if (l.codigoEstab == 0 && l.codigoOutEmp == 0)
      FalharCampo(p, "IMPOSTOCALCULO", "CODIGOESTAB",
                  "o período " + std::to_string(periodo) + " do contrato " + std::to_string(contrato) +
                      " foi calculado sem estabelecimento (o contrato não tem local de trabalho em FUNCLOCAL)");
    // Filled in only for the company's own establishments; the workplace of another company is
    // found by its code and does not use the unit.
    if (l.classifOrgan.empty() && l.codigoOutEmp == 0) l.classifOrgan = UnidadeDoContrato(p, contrato, l.codigoEstab, compet);
    linhas.push_back(std::move(l));
  }
  return linhas;
}

// The tax row an apportioned part goes to: the one of its cost centre and
// other company, else of its other company, else the first.
std::size_t LinhaDoDestino(const std::vector<TnLinhaImposto>& linhas, const TnDestinoRateio& destino) {
  // Example with rows (centre 10, company 0), (20, 0) and (30, 7): target (20, 0) finds index 1
  // here. Target (99, 7) matches no row in full and gets index 2 from the second pass.
  for (std::size_t i = 0; i < linhas.size(); ++i)
    if (linhas[i].destino == destino) return i;
  // Row order decides between several rows of the same company. With the rows above, target (99,
  // 0) takes index 0, the first one with company 0.
  for (std::size_t i = 0; i < linhas.size(); ++i)
    if (linhas[i].destino.outraEmpresa == destino.outraEmpresa) return i;
  // Index 0 is valid only if there is at least one row; ItensDoPeriodo refuses items without tax
  // rows before it calls this.
  return 0;
}

// The establishment's or other company's inscription and the workplace in
// force at the competence of a tax row.
TnEstabLotacaoDemonstrativo EstabLotacaoDaLinha(const TnPedidoEvento& p, const TnLinhaImposto& l, const TnData& compet) {
  // Resolves the row in two steps, the inscription first and the workplace second, each from the
  // other company or from the own establishment. The itens list stays empty; ItensDoPeriodo fills
  // it afterwards.
  TnEstabLotacaoDemonstrativo e;
  std::optional<TnLinhaLotacao> lotacao;
  if (l.codigoOutEmp != 0) {
    const auto inscricao = InscricaoOutraEmpresa(p, l.codigoOutEmp);
    if (!inscricao)
      FalharCampo(p, "IMPOSTOCALCULO", "CODIGOOUTEMP", "outra empresa " + std::to_string(l.codigoOutEmp) + " não cadastrada");
    std::tie(e.tpInsc, e.nrInsc) = *inscricao;
    lotacao = LotacaoDaOutraEmpresa(p, l.codigoOutEmp, compet);
  } else {
    auto estab = p.conexao->Abrir(
        "SELECT TIPOINSCR, INSCRFEDERAL, INSCRCAEPF FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
        TnParametros{{"E", p.codigoEmpresa}, {"S", l.codigoEstab}});
    if (estab->IsEmpty())
      FalharCampo(p, "IMPOSTOCALCULO", "CODIGOESTAB", "estabelecimento " + std::to_string(l.codigoEstab) + " não cadastrado");
    std::tie(e.tpInsc, e.nrInsc) = InscricaoEstabelecimento(p, *estab);
    lotacao = LotacaoDaUnidade(p, l.codigoEstab, l.classifOrgan, compet);
  }
  // Both branches may end without a workplace in force, so the check is shared, and the message
  // blames the column that led to the lookup. The dereferences below depend on it.
  if (!lotacao)
    FalharCampo(p, "IMPOSTOCALCULO", l.codigoOutEmp != 0 ? "CODIGOOUTEMP" : "CLASSIFORGAN",
                "sem lotação tributária em vigor em " + compet.ParaTextoMesAno() + " (estabelecimento " +
                    std::to_string(l.codigoEstab) + ", unidade " + l.classifOrgan + ")");
  e.codLotacao = CodigoLotacao(p, lotacao->codigoLotacao);
  e.tipoLotacao = lotacao->tipoLotacao;
  e.atividadeSimples = lotacao->atividadeSimples;
  return e;
}

// Items are the same when event and service codes both agree. Description and reference kind stay
// those of the first one added, so only the reference and the value accumulate.
void SomarItem(std::vector<TnItemDemonstrativo>& itens, const TnItemDemonstrativo& item) {
  for (TnItemDemonstrativo& i : itens)
    if (i.codigoEvento == item.codigoEvento && i.codigoServico == item.codigoServico) {
      // The reference is summed along with the value: 10 days worth 500 and 5 days worth 250
      // become 15 days worth 750.
      i.referencia = i.referencia + item.referencia;
      i.valor = i.valor + item.valor;
      return;
    }
  itens.push_back(item);
}

// The items a period paid the contract, split over its establishments and
// workplaces by the calculation's apportionment. A negative value is refused
// naming the item: the layout takes only positive amounts.
// A vacation receipt a period integrates (FERIASEVDCTO).
struct TnReciboFeriasIntegrado {
  // Together with the contract and seq, these two dates identify the receipt; the FERIASEVENTO
  // query filters on all of them.
  TnData inicioPeriodo, inicioFerias;
  int seq = 1;
};

// The items of a period (CALCULOEVENTO), or of a vacation receipt it
// integrates (FERIASEVENTO, on the period's tax rows, not apportioned).
std::vector<TnEstabLotacaoDemonstrativo> ItensDoPeriodo(const TnPedidoEvento& p, int periodo, int contrato,
                                                        const TnData& compet,
                                                        const TnReciboFeriasIntegrado* ferias = nullptr) {
  // The tax rows are those of the period even when the items come from a vacation receipt, because
  // the receipt is reported on the establishment and workplace of the period that integrates it.
  const std::vector<TnLinhaImposto> linhas = LinhasImposto(p, periodo, contrato, compet);
  const char* tabelaItens = ferias ? "FERIASEVENTO" : "CALCULOEVENTO";
  TnParametros parametros{{"E", p.codigoEmpresa}, {"P", periodo}, {"F", contrato}, {"D", compet.FimDoMes()}};
  // Only the part of the filter that picks the source rows changes between the two tables. Its
  // text is fixed here and the values go in as bound parameters.
  std::string recibo = "C.CODIGOPERCALCULO = :P";
  if (ferias) {
    recibo = "C.DATAINICIAL = :DI AND C.DATAINICIALFERIAS = :DF AND C.SEQRECIBOFERIAS = :S";
    parametros.Adicionar("DI", ferias->inicioPeriodo).Adicionar("DF", ferias->inicioFerias).Adicionar("S", ferias->seq);
  }
  // The event is joined in the version in force at the month's end: with versions starting in
  // January and July, a March competence takes January's. C.REFEREVENTO is the amount of the
  // reference and E.REFEREVENTO its kind, hence the alias. Zero values and events not marked for
  // eSocial drop out here.
  auto ds = p.conexao->Abrir(
      std::string("SELECT C.CODIGOEVENTO, C.REFEREVENTO, C.VALOREVENTO, E.REFEREVENTO AS TIPOREFERENCIA, "
                  "E.DESCREVENTO FROM ") + tabelaItens +
          " C JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO AND E.DATAINICIAL = "
          "(SELECT MAX(X.DATAINICIAL) FROM EVENTO X WHERE X.CODIGOEVENTO = C.CODIGOEVENTO AND X.DATAINICIAL <= :D) "
          "WHERE C.CODIGOEMPRESA = :E AND " + recibo + " AND C.CODIGOFUNCCONTR = :F AND E.GERARESOCIAL = '1' "
          "AND C.VALOREVENTO <> 0 ORDER BY C.CODIGOEVENTO",
      parametros);
  // Having neither items nor tax rows is normal and gives an empty result. Items without tax rows
  // must stop here, since the code below puts amounts in porLinha[0].
  if (!ds->IsEmpty() && linhas.empty())
    FalharCampo(p, "IMPOSTOCALCULO", "CODIGOESTAB",
                "o período " + std::to_string(periodo) + " do contrato " + std::to_string(contrato) +
                    " não tem impostos calculados (estabelecimento e lotação)");
  // Runs parallel to linhas: porLinha[i] collects what falls on linhas[i], and the grouping step
  // below pairs them by index.
  std::vector<std::vector<TnItemDemonstrativo>> porLinha(linhas.size());
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnItemDemonstrativo item;
    item.codigoEvento = InteiroOuZero(*ds, "CODIGOEVENTO");
    item.tipoReferencia = InteiroOuZero(*ds, "TIPOREFERENCIA");
    item.descricao = TextoAparado(*ds, "DESCREVENTO");
    item.referencia = DecimalOuZero(*ds, "REFEREVENTO");
    item.valor = DecimalOuZero(*ds, "VALOREVENTO");
    // Tested on each source row before any summing, so a negative amount cannot be hidden by a
    // positive one of the same event.
    if (item.valor.Sinal() < 0)
      FalharCampo(p, tabelaItens, "VALOREVENTO",
                  "negativo no evento " + std::to_string(item.codigoEvento) + " (" + item.descricao +
                      ") do contrato " + std::to_string(contrato) +
                      ": o leiaute aceita apenas valores positivos, o sinal é o tipo da rubrica");
    // CALCULORATEIO is keyed by the period, not by the receipt, so a receipt goes whole to the
    // first tax row.
    if (ferias) {
      SomarItem(porLinha[0], item);
      continue;
    }
    // Read once per item. When there are apportionment rows, their references and values take the
    // place of the item's own; the total is not added as well.
    auto rateio = p.conexao->Abrir(
        "SELECT CODIGOCENTROCUSTO, CODIGOOUTEMP, REFEREVENTO, VALOREVENTO FROM CALCULORATEIO WHERE CODIGOEMPRESA = :E "
        "AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :F AND CODIGOEVENTO = :V ORDER BY SEQ",
        TnParametros{{"E", p.codigoEmpresa}, {"P", periodo}, {"F", contrato}, {"V", item.codigoEvento}});
    if (rateio->IsEmpty()) {
      SomarItem(porLinha[0], item);
      continue;
    }
    for (rateio->First(); !rateio->Eof(); rateio->Next()) {
      // The copy keeps the event, description and reference kind; just the two amounts are
      // replaced by the part's.
      TnItemDemonstrativo parte = item;
      parte.referencia = DecimalOuZero(*rateio, "REFEREVENTO");
      parte.valor = DecimalOuZero(*rateio, "VALOREVENTO");
      // A part worth nothing is left out, so it cannot by itself bring a tax row, and with it an
      // establishment, into the result.
      if (parte.valor.EhZero()) continue;
      if (parte.valor.Sinal() < 0)
        FalharCampo(p, "CALCULORATEIO", "VALOREVENTO",
                    "negativo no evento " + std::to_string(item.codigoEvento) + " (" + item.descricao + ")");
      const TnDestinoRateio destino{Int64OuZero(*rateio, "CODIGOCENTROCUSTO"), InteiroOuZero(*rateio, "CODIGOOUTEMP")};
      SomarItem(porLinha[LinhaDoDestino(linhas, destino)], parte);
    }
  }
  std::vector<TnEstabLotacaoDemonstrativo> grupos;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    // Skipped before the lookup, so a tax row that received no item does not need a registered
    // establishment or a workplace in force.
    if (porLinha[i].empty()) continue;
    TnEstabLotacaoDemonstrativo e = EstabLotacaoDaLinha(p, linhas[i], compet);
    // Different tax rows can resolve to the same inscription and workplace, for instance two cost
    // centres of one unit. They must become one group: an event with 600 on one row and 400 on the
    // other comes out as a single item of 1000.
    auto mesmo = std::find_if(grupos.begin(), grupos.end(), [&](const TnEstabLotacaoDemonstrativo& g) {
      return g.tpInsc == e.tpInsc && g.nrInsc == e.nrInsc && g.codLotacao == e.codLotacao;
    });
    if (mesmo == grupos.end()) {
      // The bucket is moved away, which is fine because index i is not visited again.
      e.itens = std::move(porLinha[i]);
      grupos.push_back(std::move(e));
    } else {
      for (const TnItemDemonstrativo& item : porLinha[i]) SomarItem(mesmo->itens, item);
    }
  }
  // Done last because merging appends items of later rows at the end of a group's list, which
  // would break the query's event order.
  for (TnEstabLotacaoDemonstrativo& g : grupos)
    std::sort(g.itens.begin(), g.itens.end(),
              [](const TnItemDemonstrativo& a, const TnItemDemonstrativo& b) { return a.codigoEvento < b.codigoEvento; });
  return grupos;
}

// The instrument kind of TIPOAPURACAOANTERIOR: 1 A ... 5 E.
std::string TipoAcordo(const TnPedidoEvento& p, int tipo) {
  // The range check keeps the arithmetic below within the letters A to E: 3 gives 'A' + 2, that is
  // "C".
  if (tipo < 1 || tipo > 5) FalharCampo(p, "PERIODOCALCULO", "TIPOAPURACAOANTERIOR", std::to_string(tipo) + " inválido");
  return std::string(1, static_cast<char>('A' + tipo - 1));
}

// The differences of earlier competences a paying period carries: its
// grouped periods' items, one competence each.
std::optional<TnAcordoDemonstrativo> LerAcordo(const TnPedidoEvento& p, const TnClientDataSet& periodo, int contrato) {
  // Zero, which a null column also gives, means that the period carries no differences; the
  // optional then stays empty and no infoPerAnt is written.
  const int tipo = InteiroOuZero(periodo, "TIPOAPURACAOANTERIOR");
  if (tipo == 0) return std::nullopt;
  const int codigo = InteiroOuZero(periodo, "CODIGOPERCALCULO");
  TnAcordoDemonstrativo a;
  a.tpAcConv = TipoAcordo(p, tipo);
  // The agreement registered for the period is the first source of the date and the description.
  // The code may be absent, in which case both come from the period's own additional data.
  const int dissidio = InteiroOuZero(periodo, "CODIGOSINDDISSIDIOEMP");
  if (dissidio != 0) {
    auto ds = p.conexao->Abrir("SELECT DATAHOMOLOGACAO, OBSERVACAO FROM SINDDISSIDIO WHERE CODIGOSINDDISSIDIO = :D",
                               TnParametros{{"D", dissidio}});
    if (!ds->IsEmpty()) {
      if (!ds->FieldByName("DATAHOMOLOGACAO").EhNulo()) a.dtAcConv = ds->FieldByName("DATAHOMOLOGACAO").ComoData();
      a.dsc = TextoAparado(*ds, "OBSERVACAO");
    }
  }
  // Fills only what is still lacking: a date found in SINDDISSIDIO is kept even when the
  // description has to come from here.
  if (!a.dtAcConv || a.dsc.empty()) {
    auto ds = p.conexao->Abrir(
        "SELECT DATAHOMOLG, OBSERVACAO FROM PERIODOCALCULOOUTINF WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
        TnParametros{{"E", p.codigoEmpresa}, {"P", codigo}});
    if (!ds->IsEmpty()) {
      if (!a.dtAcConv && !ds->FieldByName("DATAHOMOLG").EhNulo()) a.dtAcConv = ds->FieldByName("DATAHOMOLG").ComoData();
      if (a.dsc.empty()) a.dsc = TextoAparado(*ds, "OBSERVACAO");
    }
  }
  // The description is required while the date is not: EscreverDmDev writes dtAcConv only when
  // there is one.
  if (a.dsc.empty())
    FalharCampo(p, "SINDDISSIDIO", "OBSERVACAO",
                "(descrição no eSocial) não informada para as diferenças do período " + std::to_string(codigo));
  // These are the periods that name the paying one as their grouper. LerDemonstrativos leaves them
  // out of its own query, so their items reach the event only through here.
  auto agrupados = p.conexao->Abrir(
      "SELECT P.CODIGOPERCALCULO, P.COMPET FROM PERIODOCALCULO P JOIN FUNCPERCALCULO F ON F.CODIGOEMPRESA = "
      "P.CODIGOEMPRESA AND F.CODIGOPERCALCULO = P.CODIGOPERCALCULO AND F.CODIGOFUNCCONTR = :F "
      "WHERE P.CODIGOEMPRESAAGRUPADOR = :E AND P.CODIGOPERCALCULOAGRUPADOR = :P ORDER BY P.COMPET, P.CODIGOPERCALCULO",
      TnParametros{{"E", p.codigoEmpresa}, {"P", codigo}, {"F", contrato}});
  for (agrupados->First(); !agrupados->Eof(); agrupados->Next()) {
    // Brought to the first of the month so that two periods of one month compare equal below,
    // whatever day COMPET holds.
    const TnData compet = agrupados->FieldByName("COMPET").ComoData().InicioDoMes();
    std::vector<TnEstabLotacaoDemonstrativo> grupos =
        ItensDoPeriodo(p, InteiroOuZero(*agrupados, "CODIGOPERCALCULO"), contrato, compet);
    // Tested before the competence is added, so no competence appears without establishments.
    if (grupos.empty()) continue;
    // Comparing with the last entry is enough because the query orders by COMPET. Two January
    // periods and one of February give two entries, the first holding the items of both January
    // periods.
    if (a.periodos.empty() || a.periodos.back().compet != compet) a.periodos.push_back({compet, {}});
    for (TnEstabLotacaoDemonstrativo& g : grupos) {
      auto& lista = a.periodos.back().estabelecimentos;
      // Two periods of one competence may pay at the same establishment and workplace; their items
      // are then summed into one group, as ItensDoPeriodo does for tax rows.
      auto mesmo = std::find_if(lista.begin(), lista.end(), [&](const TnEstabLotacaoDemonstrativo& x) {
        return x.tpInsc == g.tpInsc && x.nrInsc == g.nrInsc && x.codLotacao == g.codLotacao;
      });
      if (mesmo == lista.end()) lista.push_back(std::move(g));
      else
        for (const TnItemDemonstrativo& item : g.itens) SomarItem(mesmo->itens, item);
    }
  }
  // An agreement whose grouped periods paid this contract nothing counts as none, which lets
  // LerDemonstrativos drop a period that has no items either.
  if (a.periodos.empty()) return std::nullopt;
  return a;
}

// The previous system's identifier of the contract's period, when kept.
std::string IdeDmDevAnterior(const TnPedidoEvento& p, int periodo, int contrato) {
  auto ds = p.conexao->Abrir(
      "SELECT IDEDMDEVMENSAL FROM ESOCIALIDEDMDEVS1210 WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND "
      "CODIGOFUNCCONTR = :F",
      TnParametros{{"E", p.codigoEmpresa}, {"P", periodo}, {"F", contrato}});
  // An empty result covers both a missing row and a blank column; IdeDmDevDoPeriodo then composes
  // the identifier itself.
  return ds->IsEmpty() ? std::string() : TextoAparado(*ds, "IDEDMDEVMENSAL");
}

}  // namespace

void EscreverItensRubrica(TnNo pai, const char* elemento, const TnPedidoEvento& p, const TnCFGEmpresa& cfg,
                          const std::vector<TnItemDemonstrativo>& itens) {
  // The rubric table identifier is the same for all items of the company, so it is looked up once,
  // ahead of the loop.
  const std::string tabela = TabelaRubrica(p, cfg, "");
  for (const TnItemDemonstrativo& item : itens) {
    auto no = pai.Filho(elemento);
    no.Texto("codRubr", CodigoRubrica(item.codigoEvento, item.codigoServico)).Texto("ideTabRubr", tabela);
    // At most one of these two has text, because QuantidadeRubrica and FatorRubrica accept
    // different reference kinds.
    no.TextoOpcional("qtdRubr", QuantidadeRubrica(item));
    no.TextoOpcional("fatorRubr", FatorRubrica(item));
    no.Texto("vrRubr", ValorESocial(item.valor));
    no.Texto("indApurIR", "0");
  }
}

bool CategoriaComAgenteNocivo(int categoria) {
  // The upper bound is exclusive: 399 is in and 400 is out. Above the range only the three listed
  // categories count, so 731 is in and 732 is not.
  return (categoria >= 100 && categoria < 400) || categoria == 731 || categoria == 734 || categoria == 738;
}

std::string IdeDmDevDaRescisao(const TnPedidoEvento& p, int codigoFuncContr, int complementar) {
  // Only the first termination receipt, numbered 0 or 1, can take the kept identifier. A
  // complementary one numbered 2 or more needs its own, or two demonstratives would share the same
  // name.
  if (complementar <= 1) {
    auto anterior = p.conexao->Abrir(
        "SELECT IDEDMDEVRESCISAO FROM ESOCIALIDEDMDEVS1210 WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
        "IDEDMDEVRESCISAO IS NOT NULL ORDER BY CODIGOPERCALCULO",
        TnParametros{{"E", p.codigoEmpresa}, {"F", codigoFuncContr}}, 1);
    if (!anterior->IsEmpty() && !TextoAparado(*anterior, "IDEDMDEVRESCISAO").empty())
      return ConferirIdeDmDev(p, TextoAparado(*anterior, "IDEDMDEVRESCISAO"), "ESOCIALIDEDMDEVS1210",
                              "IDEDMDEVRESCISAO");
  }
  auto contrato = p.conexao->Abrir(
      "SELECT MATRICULAESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F",
      TnParametros{{"E", p.codigoEmpresa}, {"F", codigoFuncContr}});
  std::string matricula = contrato->IsEmpty() ? std::string() : TextoAparado(*contrato, "MATRICULAESOCIAL");
  // The contract code stands in for a blank matricula, so the identifier still tells contracts
  // apart: complementary 2 of contract 55 gives "RS2-55".
  if (matricula.empty()) matricula = std::to_string(codigoFuncContr);
  return ConferirIdeDmDev(p, IdeDmDevRescisao(complementar, matricula), "FUNCCONTRATO", "MATRICULAESOCIAL");
}

namespace {

// The workplaces of the dock and non-dock casual workers' service takers
// (tpLotacao 08 and 09), where a monthly remuneration says the days worked.
constexpr int kLotacaoTomadorAvulsoPortuario = 8;
// Compared with tipoLotacao, which the two functions that resolve a workplace copy from the
// workplace row.
constexpr int kLotacaoTomadorAvulsoNaoPortuario = 9;

// qtdDiasAv: the days the receipt paid at the workplace, the largest days
// reference of its items (0 when none), at most 31.
std::string DiasTrabalhadosAvulso(const TnEstabLotacaoDemonstrativo& g) {
  // The largest reference is taken, not the sum, since several items may be paid for the same
  // days: items of 22 and 4 days give 22, not 26.
  TnDecimal dias(0);
  for (const TnItemDemonstrativo& item : g.itens)
    if (item.tipoReferencia == kReferenciaDia && item.referencia > dias) dias = item.referencia;
  const TnDecimal maximo(31);
  // The cap comes before the rounding, so 35 gives 31. Merging may have summed the days of several
  // tax rows, which is one way to pass 31.
  return (dias > maximo ? maximo : dias).Arredondar(0).ParaTexto();
}

// `mensal`: the monthly period's infoPerApur (qtdDiasAv goes only there).
void EscreverEstabelecimentos(TnNo pai, const TnPedidoEvento& p, const TnCFGEmpresa& cfg, const TnDemonstrativo& d,
                              const std::vector<TnEstabLotacaoDemonstrativo>& grupos, const char* grupoRemuneracao,
                              const TnData& compet, bool mensal = false) {
  for (const TnEstabLotacaoDemonstrativo& g : grupos) {
    // Counts the items after SomarItem has merged equal ones, so 200 distinct rubrics are accepted
    // however many source rows they came from.
    if (g.itens.size() > 200)
      FalharCampo(p, "CALCULOEVENTO", "CODIGOEVENTO", "mais de 200 rubricas num estabelecimento e lotação");
    auto estab = pai.Filho("ideEstabLot");
    estab.Texto("tpInsc", std::to_string(g.tpInsc)).Texto("nrInsc", g.nrInsc).Texto("codLotacao", g.codLotacao);
    if (mensal && (g.tipoLotacao == kLotacaoTomadorAvulsoPortuario || g.tipoLotacao == kLotacaoTomadorAvulsoNaoPortuario))
      estab.Texto("qtdDiasAv", DiasTrabalhadosAvulso(g));
    // The element's name comes from the caller, remunPerApur or remunPerAnt. The layout fixes the
    // order of its children, so the calls below must stay in sequence: matricula, indSimples,
    // itensRemun, infoAgNocivo.
    auto remun = estab.Filho(grupoRemuneracao);
    remun.TextoOpcional("matricula", d.matricula);
    // A Simples company taxed on both kinds of activity says which the workplace's is.
    if (cfg.classifTrib == kClassifTribSimplesConcomitante && g.atividadeSimples >= 1 && g.atividadeSimples <= 3)
      remun.Texto("indSimples", std::to_string(g.atividadeSimples));
    EscreverItensRubrica(remun, "itensRemun", p, cfg, g.itens);
    // The exposure degree is looked up by contract, so a demonstrative with contract code 0 gets
    // no infoAgNocivo, whatever its category.
    if (CategoriaComAgenteNocivo(d.codCateg) && d.codigoFuncContr != 0)
      remun.Filho("infoAgNocivo")
          .Texto("grauExp", std::to_string(GrauExposicaoNaData(p, d.codigoFuncContr, compet.FimDoMes())));
  }
}

// The company, the CPF (kept with or without its punctuation: both forms
// bound) and the competences from inicio to before fim.
TnParametros ParametrosDoCPF(const TnPedidoEvento& p, std::string_view cpf, const TnData& inicio, const TnData& fim) {
  // C2 is exclusive: for March 2024 the bounds are 1 March and 1 April, which takes in any day of
  // March without knowing the month's length.
  TnParametros parametros{{"E", p.codigoEmpresa}, {"C1", inicio}, {"C2", fim}};
  AdicionarCPF(parametros, std::string(cpf));
  return parametros;
}

// A contract without the S-2300 its category may go without: no matricula,
// and infoComplCont with the CBO of the job title at the competence's end.
void SemCadastroDoContrato(const TnPedidoEvento& p, TnDemonstrativo& d) {
  // Needs the contract, the category and the competence already set in d, and must run after the
  // matricula's fallback to the contract code, which would otherwise fill in again what is cleared
  // here.
  if (!ContratoSemCadastroESocial(p, d.codigoFuncContr, d.codCateg)) return;
  d.matricula.clear();
  d.codCBO = CBODoContrato(p, d.codigoFuncContr, d.compet.FimDoMes());
}

// The vacation receipts the competence's periods integrate: one dmDev each,
// its items those of the receipt, on the integrating period's tax rows.
void AcrescentarFerias(const TnPedidoEvento& p, std::string_view cpf, const TnData& inicio, const TnData& fim,
                       std::vector<TnDemonstrativo>& lista) {
  // DISTINCT reduces the integrated rows to one per receipt and period. The competence comes from
  // the integrating period but the payment date from the receipt, so the two may fall in different
  // months.
  auto ds = p.conexao->Abrir(
      "SELECT DISTINCT V.CODIGOFUNCCONTR, V.CODIGOPERCALCULO, V.DATAINICIAL, V.DATAINICIALFERIAS, V.SEQRECIBOFERIAS, "
      "P.COMPET, R.DATAPGTO, S.CPFFUNC FROM FERIASEVDCTO V JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = V.CODIGOEMPRESA "
      "AND P.CODIGOPERCALCULO = V.CODIGOPERCALCULO JOIN RECIBOFERIAS R ON R.CODIGOEMPRESA = V.CODIGOEMPRESA AND "
      "R.CODIGOFUNCCONTR = V.CODIGOFUNCCONTR AND R.DATAINICIAL = V.DATAINICIAL AND R.DATAINICIALFERIAS = "
      "V.DATAINICIALFERIAS AND R.SEQRECIBOFERIAS = V.SEQRECIBOFERIAS JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = "
      "V.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = V.CODIGOFUNCCONTR JOIN FUNCPESSOA S ON S.CODIGOFUNCPESSOA = "
      "C.CODIGOFUNCPESSOA WHERE V.CODIGOEMPRESA = :E AND S.CPFFUNC IN (:CPF, :CPFMASCARA) AND P.COMPET >= :C1 AND "
      "P.COMPET < :C2 ORDER BY V.CODIGOFUNCCONTR, V.DATAINICIALFERIAS, V.SEQRECIBOFERIAS",
      ParametrosDoCPF(p, cpf, inicio, fim));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Holds the receipt's key for the three uses below: the identifier, the items and the RRA
    // test.
    const TnReciboFeriasIntegrado recibo{ds->FieldByName("DATAINICIAL").ComoData(),
                                         ds->FieldByName("DATAINICIALFERIAS").ComoData(),
                                         InteiroOuZero(*ds, "SEQRECIBOFERIAS")};
    TnDemonstrativo d;
    d.origem = TnOrigemDemonstrativo::Ferias;
    d.codigoFuncContr = InteiroOuZero(*ds, "CODIGOFUNCCONTR");
    d.codigoPerCalculo = InteiroOuZero(*ds, "CODIGOPERCALCULO");
    d.codCateg = CategoriaDoContrato(p, d.codigoFuncContr);
    d.compet = ds->FieldByName("COMPET").ComoData().InicioDoMes();
    d.dataPagamento = ds->FieldByName("DATAPGTO").ComoData();
    d.ideDmDev = IdeDmDevDoReciboFerias(p, d.codigoFuncContr, recibo.inicioPeriodo, recibo.inicioFerias, recibo.seq);
    auto contrato = p.conexao->Abrir(
        "SELECT MATRICULAESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F",
        TnParametros{{"E", p.codigoEmpresa}, {"F", d.codigoFuncContr}});
    d.matricula = TextoAparado(*contrato, "MATRICULAESOCIAL");
    // Same fallback as for a period, and it has to come before SemCadastroDoContrato, which may
    // clear the matricula.
    if (d.matricula.empty()) d.matricula = std::to_string(d.codigoFuncContr);
    SemCadastroDoContrato(p, d);
    // Passing the receipt switches ItensDoPeriodo to FERIASEVENTO; the period code then serves
    // only to find the tax rows.
    d.estabelecimentos = ItensDoPeriodo(p, d.codigoPerCalculo, d.codigoFuncContr, d.compet, &recibo);
    // A receipt without reportable items makes no demonstrative, which also spares the RRA
    // lookups.
    if (d.estabelecimentos.empty()) continue;
    if (ReciboDeRRA(p, "RECIBOFERIASIRRF",
                    "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND DATAINICIAL = :DI AND DATAINICIALFERIAS = :DF AND "
                    "SEQRECIBOFERIAS = :S",
                    TnParametros{{"E", p.codigoEmpresa}, {"F", d.codigoFuncContr}, {"DI", recibo.inicioPeriodo},
                                 {"DF", recibo.inicioFerias}, {"S", recibo.seq}}))
      d.rra = LerInfoRRA(p, d.codigoFuncContr, d.dataPagamento);
    lista.push_back(std::move(d));
  }
}

}  // namespace

// The monthly period has the short form and the others add their code, which keeps two periods of
// one month apart. For March 2024, matricula 55 and period 812: "FP202403-55" if monthly,
// "FP202403-55-812" if not.
std::string IdeDmDevPeriodo(const TnData& compet, std::string_view matricula, int codigoPerCalculo, bool periodoMensal) {
  std::string id = "FP" + AnoMes(compet) + "-" + std::string(matricula);
  if (!periodoMensal) id += "-" + std::to_string(codigoPerCalculo);
  return id;
}

// Receipt 1 starting on 5 March 2024 for matricula 55 gives "FE202403051-55". The date takes eight
// digits, so what follows up to the hyphen is the receipt number.
std::string IdeDmDevFerias(const TnData& inicioFerias, int seqRecibo, std::string_view matricula) {
  return "FE" + AnoMesDia(inicioFerias) + std::to_string(seqRecibo) + "-" + std::string(matricula);
}

std::string IdeDmDevRescisao(int complementar, std::string_view matricula) {
  return "RS" + std::to_string(complementar) + "-" + std::string(matricula);
}

// Carries no matricula: convocation 7 with receipt 2 gives "IN7-2". The two numbers alone have to
// tell the receipts apart.
std::string IdeDmDevIntermitente(int convocacao, int seqRecibo) {
  return "IN" + std::to_string(convocacao) + "-" + std::to_string(seqRecibo);
}

// Does for a given establishment and unit what EstabLotacaoDaLinha does for a tax row. tabela only
// names the source table in the error messages, so the caller should pass the one its codes were
// read from. The item list is returned empty.
TnEstabLotacaoDemonstrativo EstabLotacaoDaUnidade(const TnPedidoEvento& p, const char* tabela, int codigoEstab,
                                                  const std::string& classif, const TnData& compet) {
  auto estab = p.conexao->Abrir(
      "SELECT TIPOINSCR, INSCRFEDERAL, INSCRCAEPF FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
      TnParametros{{"E", p.codigoEmpresa}, {"S", codigoEstab}});
  if (estab->IsEmpty())
    FalharCampo(p, tabela, "CODIGOESTAB", "estabelecimento " + std::to_string(codigoEstab) + " não cadastrado");
  TnEstabLotacaoDemonstrativo e;
  std::tie(e.tpInsc, e.nrInsc) = InscricaoEstabelecimento(p, *estab);
  // The workplace is looked up as of the first day of the month, so any date within the competence
  // gives the same result.
  const std::optional<TnLinhaLotacao> lotacao = LotacaoDaUnidade(p, codigoEstab, classif, compet.InicioDoMes());
  if (!lotacao)
    FalharCampo(p, tabela, "CLASSIFORGAN",
                "sem lotação tributária em vigor em " + compet.ParaTextoMesAno() + " (estabelecimento " +
                    std::to_string(codigoEstab) + ", unidade " + classif + ")");
  e.codLotacao = CodigoLotacao(p, lotacao->codigoLotacao);
  e.tipoLotacao = lotacao->tipoLotacao;
  e.atividadeSimples = lotacao->atividadeSimples;
  return e;
}

// Has only the competence and a sequence, as in "TP202403-1", so the caller must keep seq distinct
// within the month.
std::string IdeDmDevTerceiro(const TnData& compet, int seq) { return "TP" + AnoMes(compet) + "-" + std::to_string(seq); }

std::string ConferirIdeDmDev(const TnPedidoEvento& p, std::string ideDmDev, const char* tabela, const char* campo) {
  // Trimmed first, so that blanks around a kept identifier neither count towards the length nor
  // hide a forbidden prefix; the trimmed text is what callers receive.
  ideDmDev = std::string(ApararEspacos(ideDmDev));
  if (ideDmDev.empty()) FalharCampo(p, tabela, campo, "identificador do demonstrativo vazio");
  if (ideDmDev.size() > kTamanhoMaximoIdeDmDev)
    FalharCampo(p, tabela, campo, "identificador do demonstrativo \"" + ideDmDev + "\" com mais de 30 caracteres");
  // A search limited to position 0 is a prefix test: "eSocial1" is refused while "FP-eSocial"
  // passes. The comparison is case-sensitive.
  if (ideDmDev.rfind("eSocial", 0) == 0)
    FalharCampo(p, tabela, campo, "identificador do demonstrativo \"" + ideDmDev + "\" começa com \"eSocial\"");
  return ideDmDev;
}

std::string QuantidadeRubrica(const TnItemDemonstrativo& item) {
  TnDecimal quantidade;
  switch (item.tipoReferencia) {
    // An hours reference is divided by 60, that is, it is held in minutes: 90 gives 1.50.
    case kReferenciaHora: quantidade = item.referencia.Dividir(TnDecimal(60), 2); break;
    case kReferenciaDia:
    case kReferenciaUnidade: quantidade = item.referencia; break;
    // Percentages and unknown kinds have no quantity; the empty text tells the caller so.
    default: return {};
  }
  // Tested after rounding to two places, so an amount such as 0.004, which would be written as
  // zero, gives no quantity at all.
  if (quantidade.Arredondar(2).Sinal() <= 0) return {};
  return ValorESocial(quantidade);
}

std::string FatorRubrica(const TnItemDemonstrativo& item) {
  if (item.tipoReferencia != kReferenciaPercentual) return {};
  const TnDecimal fator = item.referencia.Arredondar(2);
  // A factor outside the range is omitted and not refused: 50 is written, while 0 and 1000 give
  // empty text and the item goes out with its value alone.
  if (fator.Sinal() <= 0 || fator > TnDecimal::DeTexto("999.99")) return {};
  return ValorESocial(fator);
}

std::string IdeDmDevDoReciboFerias(const TnPedidoEvento& p, int codigoFuncContr, const TnData& inicioPeriodo,
                                   const TnData& inicioFerias, int seq) {
  // Looks for a kept identifier first, since the S-1210 payment refers to a demonstrative by its
  // identifier and both events must use the same one.
  auto anterior = p.conexao->Abrir(
      "SELECT IDEDMDEVFERIAS FROM ESOCIALIDEDMDEVS1210 WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
      "DATAINICIAL = :DI AND DATAINICIALFERIAS = :DF AND SEQRECIBOFERIAS = :S AND IDEDMDEVFERIAS IS NOT NULL",
      TnParametros{{"E", p.codigoEmpresa}, {"F", codigoFuncContr}, {"DI", inicioPeriodo}, {"DF", inicioFerias},
                   {"S", seq}});
  if (!anterior->IsEmpty() && !TextoAparado(*anterior, "IDEDMDEVFERIAS").empty())
    return ConferirIdeDmDev(p, TextoAparado(*anterior, "IDEDMDEVFERIAS"), "ESOCIALIDEDMDEVS1210", "IDEDMDEVFERIAS");
  auto contrato = p.conexao->Abrir(
      "SELECT MATRICULAESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F",
      TnParametros{{"E", p.codigoEmpresa}, {"F", codigoFuncContr}});
  std::string matricula = contrato->IsEmpty() ? std::string() : TextoAparado(*contrato, "MATRICULAESOCIAL");
  if (matricula.empty()) matricula = std::to_string(codigoFuncContr);
  // Only the matricula varies in length without a bound known here, so a refused identifier is
  // blamed on that column.
  return ConferirIdeDmDev(p, IdeDmDevFerias(inicioFerias, seq, matricula), "FUNCCONTRATO", "MATRICULAESOCIAL");
}

std::string IdeDmDevDoPeriodo(const TnPedidoEvento& p, int codigoFuncContr, int codigoPerCalculo) {
  const std::string anterior = IdeDmDevAnterior(p, codigoPerCalculo, codigoFuncContr);
  // A kept identifier goes through the same checks as a composed one, but an error then points to
  // the table it was kept in.
  if (!anterior.empty()) return ConferirIdeDmDev(p, anterior, "ESOCIALIDEDMDEVS1210", "IDEDMDEVMENSAL");
  // The join ties period and contract only by company, so one row brings the data of both, and an
  // empty result means that either of them is missing.
  auto periodo = p.conexao->Abrir(
      "SELECT P.COMPET, P.CODIGOTIPOCALC, C.MATRICULAESOCIAL FROM PERIODOCALCULO P JOIN FUNCCONTRATO C ON "
      "C.CODIGOEMPRESA = P.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = :F WHERE P.CODIGOEMPRESA = :E AND "
      "P.CODIGOPERCALCULO = :P",
      TnParametros{{"E", p.codigoEmpresa}, {"P", codigoPerCalculo}, {"F", codigoFuncContr}});
  if (periodo->IsEmpty())
    FalharCampo(p, "PERIODOCALCULO", "CODIGOPERCALCULO",
                "período " + std::to_string(codigoPerCalculo) + " ou contrato " + std::to_string(codigoFuncContr) +
                    " não cadastrado");
  const TnData compet = periodo->FieldByName("COMPET").ComoData().InicioDoMes();
  std::string matricula = TextoAparado(*periodo, "MATRICULAESOCIAL");
  if (matricula.empty()) matricula = std::to_string(codigoFuncContr);
  // The competence's monthly period: the first of type 1 of the month.
  auto mensal = p.conexao->Abrir(
      "SELECT MIN(CODIGOPERCALCULO) AS MENSAL FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND COMPET >= :C1 AND "
      "COMPET < :C2 AND CODIGOTIPOCALC = :T",
      TnParametros{{"E", p.codigoEmpresa}, {"C1", compet}, {"C2", compet.SomarMeses(1)}, {"T", kTipoFolhaMensal}});
  // With type 1 periods 810 and 812 in the month, 810 is the monthly one and 812 gets its code as
  // suffix. With none of type 1 the minimum is null and reads as 0, so the period at hand gets the
  // suffix.
  const bool periodoMensal = InteiroOuZero(*mensal, "MENSAL") == codigoPerCalculo;
  return ConferirIdeDmDev(p, IdeDmDevPeriodo(compet, matricula, codigoPerCalculo, periodoMensal), "FUNCCONTRATO",
                          "MATRICULAESOCIAL");
}

int CategoriaDoContrato(const TnPedidoEvento& p, int codigoFuncContr) {
  auto ds = p.conexao->Abrir(
      "SELECT C.CATEGESOCIAL, T.CATEGESOCIAL AS CATEGORIATIPO FROM FUNCCONTRATO C LEFT JOIN TIPOCONTRATO T ON "
      "T.CODIGOTIPOCONTR = C.CODIGOTIPOCONTR WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :F",
      TnParametros{{"E", p.codigoEmpresa}, {"F", codigoFuncContr}});
  int categoria = ds->IsEmpty() ? 0 : InteiroOuZero(*ds, "CATEGESOCIAL");
  // The contract's own category wins; that of its contract type is used only when the contract has
  // none.
  if (categoria == 0 && !ds->IsEmpty()) categoria = InteiroOuZero(*ds, "CATEGORIATIPO");
  // A missing contract, a category absent from both tables and one out of range all end here, so
  // callers can use the result without testing it.
  if (categoria < 101 || categoria > 999)
    FalharCampo(p, "FUNCCONTRATO", "CATEGESOCIAL", "não informado no contrato " + std::to_string(codigoFuncContr));
  return categoria;
}

std::vector<TnDemonstrativo> LerDemonstrativos(const TnPedidoEvento& p, std::string_view cpf, const TnData& compet,
                                               int indApuracao) {
  const bool anual = indApuracao == kIndApuracaoAnual;
  // An annual run covers the whole calendar year of compet, whatever its month: June 2024 becomes
  // 1 January 2024 up to, but not including, 1 January 2025.
  const TnData inicio = anual ? TnData::DeAnoMesDia(compet.Ano(), 1, 1) : compet.InicioDoMes();
  const TnData fim = anual ? inicio.SomarMeses(12) : inicio.SomarMeses(1);
  // Periods that have a grouper are excluded because LerAcordo reports them inside the paying
  // period; listing them here would declare their amounts twice.
  auto ds = p.conexao->Abrir(
      "SELECT C.CODIGOFUNCCONTR, C.MATRICULAESOCIAL, P.CODIGOPERCALCULO, P.CODIGOTIPOCALC, P.COMPET, P.DATAPGTO, "
      "P.TIPOAPURACAOANTERIOR, P.CODIGOSINDDISSIDIOEMP, F.DATAPGTOFOLHA, F.INDMV, S.CPFFUNC FROM FUNCPERCALCULO F "
      "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = F.CODIGOEMPRESA AND P.CODIGOPERCALCULO = F.CODIGOPERCALCULO "
      "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = F.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
      "JOIN FUNCPESSOA S ON S.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
      "WHERE F.CODIGOEMPRESA = :E AND S.CPFFUNC IN (:CPF, :CPFMASCARA) AND F.GERARESOCIAL = 1 AND P.COMPET >= :C1 "
      "AND P.COMPET < :C2 AND P.CODIGOPERCALCULOAGRUPADOR IS NULL ORDER BY C.CODIGOFUNCCONTR, P.CODIGOPERCALCULO",
      ParametrosDoCPF(p, cpf, inicio, fim));
  std::vector<TnDemonstrativo> lista;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int contrato = InteiroOuZero(*ds, "CODIGOFUNCCONTR");
    const int tipo = InteiroOuZero(*ds, "CODIGOTIPOCALC");
    const bool de13 = Contem(std::begin(kTipos13Anual), std::end(kTipos13Anual), tipo);
    // Two filters in one: the 13th salary types pass only in an annual run and the others only in
    // a monthly one, while the types without a demonstrative fail in both.
    if (de13 != anual || Contem(std::begin(kTiposSemDemonstrativo), std::end(kTiposSemDemonstrativo), tipo)) continue;
    TnDemonstrativo d;
    d.origem = TnOrigemDemonstrativo::Periodo;
    d.codigoFuncContr = contrato;
    d.codigoPerCalculo = InteiroOuZero(*ds, "CODIGOPERCALCULO");
    d.matricula = TextoAparado(*ds, "MATRICULAESOCIAL");
    if (d.matricula.empty()) d.matricula = std::to_string(contrato);
    d.codCateg = CategoriaDoContrato(p, contrato);
    d.compet = ds->FieldByName("COMPET").ComoData().InicioDoMes();
    // Placed after the category and the competence, which it reads, and after the matricula's
    // fallback, which it may undo.
    SemCadastroDoContrato(p, d);
    // A payment date recorded for the contract itself takes precedence over the period's. The RRA
    // lookup below uses the date chosen here.
    d.dataPagamento = ds->FieldByName("DATAPGTOFOLHA").EhNulo() ? ds->FieldByName("DATAPGTO").ComoData()
                                                                : ds->FieldByName("DATAPGTOFOLHA").ComoData();
    d.indMV = InteiroOuZero(*ds, "INDMV");
    d.ideDmDev = IdeDmDevDoPeriodo(p, contrato, d.codigoPerCalculo);
    d.estabelecimentos = ItensDoPeriodo(p, d.codigoPerCalculo, contrato, d.compet);
    d.acordo = LerAcordo(p, *ds, contrato);
    // A period that only pays differences has no items of its own but still makes a demonstrative,
    // so it is dropped only when both parts are missing.
    if (d.estabelecimentos.empty() && !d.acordo) continue;
    if (ReciboDeRRA(p, "CALCULOIRRF", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :F",
                    TnParametros{{"E", p.codigoEmpresa}, {"P", d.codigoPerCalculo}, {"F", contrato}}))
      d.rra = LerInfoRRA(p, contrato, d.dataPagamento);
    lista.push_back(std::move(d));
  }
  // Vacation receipts belong to monthly runs only, and they are added after the demonstratives of
  // the periods.
  if (!anual) AcrescentarFerias(p, cpf, inicio, fim, lista);
  return lista;
}

void EscreverDmDev(TnNo pai, const TnPedidoEvento& p, const TnDemonstrativo& d, int classifTrib,
                   std::string_view perApur) {
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  auto dm = pai.Filho("dmDev");
  dm.Texto("ideDmDev", d.ideDmDev).Texto("codCateg", std::to_string(d.codCateg));
  // From here on the order of the calls is the order of the groups in the layout: infoRRA,
  // infoPerApur, infoPerAnt and infoComplCont.
  if (d.rra) EscreverInfoRRA(dm, *d.rra);
  // The length of perApur tells the kind of event: seven characters, as in "2024-03", is a month
  // and allows qtdDiasAv, while a year alone has four and does not.
  if (!d.estabelecimentos.empty())
    EscreverEstabelecimentos(dm.Filho("infoPerApur"), p, cfg, d, d.estabelecimentos, "remunPerApur", d.compet,
                             perApur.size() == 7);
  if (d.acordo) {
    const TnAcordoDemonstrativo& a = *d.acordo;
    if ((classifTrib == 4 || classifTrib == 22) && (a.tpAcConv == "E" || a.tpAcConv == "H" || a.tpAcConv == "I"))
      FalharCampo(p, "PERIODOCALCULO", "TIPOAPURACAOANTERIOR",
                  "tipo " + a.tpAcConv + " não aceito para a classificação tributária " + DoisDigitos(classifTrib));
    auto adc = dm.Filho("infoPerAnt").Filho("ideADC");
    if (a.dtAcConv) adc.Texto("dtAcConv", DataESocial(*a.dtAcConv));
    adc.Texto("tpAcConv", a.tpAcConv).Texto("dsc", a.dsc.substr(0, 255)).Texto("remunSuc", "N");
    for (const TnPeriodoAnterior& per : a.periodos) {
      // Compared as text with the year first, cut to the length of perApur. For "2024-03", a
      // perRef of "2024-03" passes and "2024-04" is refused; for an annual "2024", any month of
      // 2024 passes and "2025-01" is refused.
      const std::string perRef = MesAno(per.compet);
      if (std::string_view(perRef).substr(0, perApur.size()) > perApur)
        FalharCampo(p, "PERIODOCALCULO", "COMPET",
                    "competência " + per.compet.ParaTextoMesAno() + " das diferenças posterior ao período de apuração");
      auto periodo = adc.Filho("idePeriodo");
      periodo.Texto("perRef", perRef);
      // Leaves `mensal` at false, so earlier competences never carry qtdDiasAv, and passes the
      // earlier month so that the exposure degree is the one of that time.
      EscreverEstabelecimentos(periodo, p, cfg, d, per.estabelecimentos, "remunPerAnt", per.compet);
    }
  }
  // Here codCBO is filled by SemCadastroDoContrato, so the group accompanies the demonstratives
  // whose matricula was cleared.
  if (!d.codCBO.empty()) EscreverInfoComplCont(dm, d.codCBO, classifTrib);
}

}  // namespace bookkeeping
