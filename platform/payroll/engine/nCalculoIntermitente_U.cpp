/*
 * Loads, calculates and stores an intermittent worker's receipt, identified by a six-part key that
 * nearly all the queries share. The work runs in three steps: the load gathers period, worked days
 * and entries into a TnDadosContrato, the calculation turns that into a TnResultadoContrato, and
 * the write replaces the receipt's items and their split by class type. The caller passes the
 * result of each step to the next, as no state is kept between them. Two further queries list
 * receipts: one selects the keys to process, the other returns a contract's stored items for a
 * month.
 */
#include "nCalculoIntermitente_U.h"

#include <map>

#include "nCargaPeriodo_U.h"
#include "nDadosCalculo_U.h"
#include "nAulasProfessor_U.h"
#include "nGravacaoItensRecibo_U.h"
#include "nTipoCalculo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/payroll/legal/nTabelasLegais_U.h"
#include "platform/payroll/rules/nDatasConvocacao_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace payroll {

using namespace fw;

namespace {

// Shared by the reads of the receipt, its worked days and its movement, and by the replacement of
// its items, so each of those tables must have all six columns. The placeholder names must stay
// equal to those in ParametrosChave.
constexpr const char* kChave =
    "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOCONVOCACAO = :CV AND COMPET = :CP AND CODIGOTIPOCALC = :T "
    "AND SEQRECIBOINTERMITENTE = :S";

TnParametros ParametrosChave(const TnChaveReciboIntermitente& c) {
  return {{"E", c.empresa}, {"C", c.contrato}, {"CV", c.convocacao}, {"CP", c.compet}, {"T", c.tipoCalc}, {"S", c.seq}};
}

// Drops the day and its slash: "05/03/2024" becomes "03/2024". A shorter text is returned whole,
// which also keeps substr from starting past its end.
std::string MesAno(TnData d) {
  const std::string t = d.ParaTextoBR();  // dd/mm/yyyy
  return t.size() >= 10 ? t.substr(3) : t;
}

// The worked days' minutes and how many have hours.
void LerDiasTrabalhados(TnDMConexao& con, const TnChaveReciboIntermitente& c, TnReciboIntermitenteCalculo& r) {
  // Totals are added to what r already holds, so the caller passes a fresh one. Null, zero and
  // negative hours count neither as minutes nor as a day: rows of 480, null, 0 and 240 give 720
  // minutes over 2 days.
  auto ds = con.Abrir(std::string("SELECT HRSTRAB FROM DIATRABINTERMITENTEDET WHERE ") + kChave, ParametrosChave(c));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const TnField& f = ds->Fields(0);
    if (f.EhNulo() || f.ComoInt64() <= 0) continue;
    r.minutosTrabalhados += f.ComoInt64();
    ++r.diasComHoras;
  }
}

// The receipt's typed movement and the worker's variable entries of the
// convocation and competence: the receipt's variable entries.
std::vector<TnLancamento> LancamentosDoRecibo(TnDMConexao& con, const TnChaveReciboIntermitente& c) {
  // Movement rows come first, then the variable ones, with no merging: a pay item present in both
  // tables yields two entries.
  std::vector<TnLancamento> r;
  const auto ler = [&](const std::string& sql, const TnParametros& p) {
    auto ds = con.Abrir(sql, p);
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back({ds->Fields(0).ComoInteger(), DecimalDoCampo(ds->Fields(1)), DecimalDoCampo(ds->Fields(2)), true});
  };
  ler(std::string("SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM INTERMITENTEMOVIM WHERE ") + kChave +
          " ORDER BY CODIGOEVENTO, SEQ",
      ParametrosChave(c));
  // This table is filtered without calculation type or sequence, so receipts of one convocation
  // and competence that differ only in those receive the same variable entries. That is why it
  // takes four parameters and not the shared key.
  ler("SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM EVENTOINTERMITENTEVAR WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR = :C AND CODIGOCONVOCACAO = :CV AND COMPET = :CP ORDER BY CODIGOEVENTO",
      {{"E", c.empresa}, {"C", c.contrato}, {"CV", c.convocacao}, {"CP", c.compet}});
  return r;
}

// The receipt's items of pay items typed with a class type (the movement's
// and the variable entries' CODIGOPROFTIPOAULA) split over those class types
// by the entries' values (else references), the last class type taking the
// rounding: CALCULOPROF rows of CODIGOPERCALCULO 0 keyed by the receipt,
// replacing its earlier calculated ones.
void GravarTiposAulaRecibo(TnDMConexao& con, const TnChaveReciboIntermitente& c, const TnResultadoContrato& resultado) {
  const TnParametros recibo{{"E", c.empresa}, {"C", c.contrato}, {"CV", c.convocacao}, {"CP", c.compet},
                            {"T", c.tipoCalc}, {"S", c.seq}};
  // Runs before anything is read, so a receipt whose entries no longer carry a class type also
  // loses its earlier rows. Rows with another ORIGEMDADO are kept.
  con.Executar(
      "DELETE FROM CALCULOPROF WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = 0 AND CODIGOFUNCCONTR = :C AND "
      "CODIGOCONVOCACAO = :CV AND COMPET = :CP AND CODIGOTIPOCALC = :T AND SEQRECIBOINTERMITENTE = :S AND ORIGEMDADO = 1",
      recibo);
  struct TnParte {
    int tipoAula = 0;
    TnDecimal peso;
  };
  // Within a pay item the parts keep reading order, movement before variable entries, and that
  // order decides which one is last and takes the rounding.
  std::map<int, std::vector<TnParte>> partes;  // pay item -> its class types
  const auto ler = [&](const std::string& sql, const TnParametros& p) {
    auto ds = con.Abrir(sql, p);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const TnDecimal valor = DecimalDoCampo(ds->Fields(3));
      // The weight is the entry's value, or its reference when the value is zero: value 0 with
      // reference 12 weighs 12.
      partes[ds->Fields(0).ComoInteger()].push_back(
          {ds->Fields(1).ComoInteger(), valor.Sinal() != 0 ? valor : DecimalDoCampo(ds->Fields(2))});
    }
  };
  ler(std::string("SELECT CODIGOEVENTO, CODIGOPROFTIPOAULA, REFEREVENTO, VALOREVENTO FROM INTERMITENTEMOVIM WHERE ") +
          kChave + " AND CODIGOPROFTIPOAULA IS NOT NULL ORDER BY CODIGOEVENTO, SEQ",
      ParametrosChave(c));
  ler("SELECT CODIGOEVENTO, CODIGOPROFTIPOAULA, REFEREVENTO, VALOREVENTO FROM EVENTOINTERMITENTEVAR WHERE "
      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOCONVOCACAO = :CV AND COMPET = :CP AND "
      "CODIGOPROFTIPOAULA IS NOT NULL ORDER BY CODIGOEVENTO",
      {{"E", c.empresa}, {"C", c.contrato}, {"CV", c.convocacao}, {"CP", c.compet}});
  for (const auto& [evento, tipos] : partes) {
    const TnItemCalculado* item = resultado.Item(evento);
    // A pay item that was typed but not calculated, or came out at zero, has nothing to split and
    // gets no rows.
    if (!item || item->valor.Sinal() == 0) continue;
    TnDecimal pesoTotal;
    for (const TnParte& t : tipos) pesoTotal = pesoTotal + t.peso;
    TnDecimal distribuido;
    for (std::size_t i = 0; i < tipos.size(); ++i) {
      const bool ultimo = i + 1 == tipos.size();
      // With 100.00 over three equal weights, the first two get 33.33 each and the last gets
      // 100.00 - 66.66 = 33.34, so the rows always add up to the item. When the weights add up to
      // zero there is nothing to divide by: the earlier parts get zero and the last takes the
      // whole value.
      const TnDecimal valor =
          ultimo ? item->valor - distribuido
          : pesoTotal.Sinal() == 0
              ? TnDecimal()
              : (item->valor * tipos[i].peso).Dividir(pesoTotal, 2);
      distribuido = distribuido + valor;
      // A fresh copy of the key for each row, so the values added below don't pile up from one
      // insert to the next.
      TnParametros p = recibo;
      p.Adicionar("SEQ", PegarProximaSequence(con, kGeradorCalculoProf));
      p.Adicionar("EV", evento);
      p.Adicionar("TA", tipos[i].tipoAula);
      // Base and reference are repeated whole on every row; only the value is split, so adding up
      // the other two across class types would count them more than once.
      p.Adicionar("B", item->base.Arredondar(9));
      p.Adicionar("R", item->referencia.Arredondar(2));
      p.Adicionar("V", valor);
      p.Adicionar("O", kOrigemAutomatico);
      con.Executar(
          "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, "
          "CODIGOPROFTIPOAULA, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO, CODIGOTIPOCALC, "
          "SEQRECIBOINTERMITENTE, CODIGOCONVOCACAO, COMPET) VALUES (:E, 0, :C, :SEQ, :EV, :TA, :B, :R, :V, :O, :T, :S, "
          ":CV, :CP)",
          p);
    }
  }
}

}  // namespace

std::string TnChaveReciboIntermitente::Nome() const {
  return "Recibo intermitente do contrato " + std::to_string(contrato) + ", convocação " + std::to_string(convocacao) +
         ", " + MesAno(compet);
}

std::vector<TnChaveReciboIntermitente> RecibosIntermitentesDoPedido(TnDMConexao& con, int empresa,
                                                                    const std::string& contratos, int convocacao,
                                                                    TnData compet, int tipoCalc, int seq) {
  // Zero or negative means not given and falls back to 1, the same type and sequence the command
  // line uses.
  const int tipo = tipoCalc > 0 ? tipoCalc : 1, sequencia = seq > 0 ? seq : 1;
  TnParametros p{{"E", empresa}, {"CP", compet.InicioDoMes()}, {"T", tipo}, {"S", sequencia}};
  std::string sql =
      "SELECT CODIGOFUNCCONTR, CODIGOCONVOCACAO FROM RECIBOINTERMITENTE WHERE CODIGOEMPRESA = :E AND COMPET = :CP AND "
      "CODIGOTIPOCALC = :T AND SEQRECIBOINTERMITENTE = :S";
  if (convocacao > 0) {
    sql += " AND CODIGOCONVOCACAO = :CV";
    p.Adicionar("CV", convocacao);
  }
  // The contract filter is joined straight onto the conditions, so its text has to bring its own
  // connector. The order makes the receipts come out by contract, then convocation.
  sql += FilterInterval("CODIGOFUNCCONTR", contratos) + " ORDER BY CODIGOFUNCCONTR, CODIGOCONVOCACAO";
  auto ds = con.Abrir(sql, p);
  std::vector<TnChaveReciboIntermitente> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({empresa, ds->Fields(0).ComoInteger(), ds->Fields(1).ComoInteger(), compet.InicioDoMes(), tipo,
                 sequencia});
  return r;
}

// Checks the receipt first, then the convocation, then the days they share, so each refusal names
// the first thing that is missing. The contract's data is loaded only once the period is known to
// have days.
TnDadosContrato CarregarReciboIntermitente(TnDMConexao& con, const TnChaveReciboIntermitente& c, TnData dataPgto) {
  auto rec = con.Abrir(std::string("SELECT DIASCALCULO, DATAPGTO FROM RECIBOINTERMITENTE WHERE ") + kChave,
                       ParametrosChave(c));
  if (rec->Eof()) throw EnCalculoContrato(c.Nome() + " não cadastrado (RECIBOINTERMITENTE).");
  const auto datas = PegarDatasConvocacao(con, c.empresa, c.contrato, c.convocacao);
  if (!datas || datas->inicial.EhZero() || datas->final.EhZero())
    throw EnCalculoContrato(c.Nome() + ": o contrato não está convocado para a convocação (FUNCCONTRINTERMITENTE).");
  // The receipt pays the convocation's days inside its competence.
  TnPeriodoFolha periodo;
  periodo.empresa = c.empresa;
  // The period's type is the intermittent kind of calculation, not the tipoCalc of the key, which
  // only tells receipts apart in the tables.
  periodo.tipoCalc = static_cast<int>(TnTipoCalculoFolha::tcIntermitente);
  periodo.compet = c.compet;
  // Intersects the convocation with the month, which relies on compet being its first day. A
  // convocation from 20/03 to 10/04 gives 01/04 to 10/04 for April; for May it would start on
  // 01/05 and end on 10/04, which the next check refuses.
  periodo.inicio = std::max(datas->inicial, c.compet);
  periodo.fim = std::min(datas->final, c.compet.FimDoMes());
  if (periodo.fim < periodo.inicio)
    throw EnCalculoContrato(c.Nome() + ": a convocação não tem dias na competência.");
  const TnData doRecibo = DataDoCampo(rec->FieldByName("DATAPGTO"));
  // The caller's payment date wins, then the one stored on the receipt, then the last day of the
  // competence, so the period always gets a date from one of them.
  periodo.dataPgto = !dataPgto.EhZero() ? dataPgto : !doRecibo.EhZero() ? doRecibo : c.compet.FimDoMes();
  TnDadosContrato d;
  // Load errors are raised again with the receipt's name in front, so that in a run over many
  // receipts the message tells which one failed. Other exception types pass through unchanged.
  try {
    d = TnCargaPeriodo(con, periodo, {c.contrato}).Retirar(c.contrato);
  } catch (const EnCalculoContrato& ex) {
    throw EnCalculoContrato(c.Nome() + ": " + ex.what());
  }
  d.tipoCalc = periodo.tipoCalc;
  TnReciboIntermitenteCalculo r;
  // A null DIASCALCULO is loaded as 0, so here the two can't be told apart afterwards.
  r.diasCalculo = rec->FieldByName("DIASCALCULO").EhNulo() ? 0 : rec->FieldByName("DIASCALCULO").ComoInteger();
  LerDiasTrabalhados(con, c, r);
  d.reciboIntermitente = r;
  // Replaces whatever entries the period load left in d: the receipt is calculated from its own
  // movement and variable entries only.
  d.lancamentos = LancamentosDoRecibo(con, c);
  return d;
}

// Takes the data as CarregarReciboIntermitente left it and writes nothing; storing the result is a
// separate call to GravarReciboIntermitente.
TnResultadoContrato CalcularReciboIntermitente(const TnDadosContrato& dados, const TnCatalogoCalculo& catalogo,
                                               TnCacheTabelasLegais& tabelas, bool memoria,
                                               std::vector<std::string>& avisosDasTabelas) {
  return CalcularComTabelas(dados, catalogo, tabelas, memoria, avisosDasTabelas);
}

void GravarReciboIntermitente(TnDMConexao& con, const TnChaveReciboIntermitente& c, const TnResultadoContrato& resultado,
                              int usuario) {
  std::vector<TnItemCalculado> itens;
  // Items not marked gravar take part in the calculation but stay out of INTERMITENTEEVENTO.
  for (const TnItemCalculado& item : resultado.itens)
    if (item.gravar) itens.push_back(item);
  // The column list and the placeholder list are matched by position, so a change to one needs the
  // same change in the other, and the names must exist in ParametrosChave.
  SubstituirItensCalculados(con,
                            {"INTERMITENTEEVENTO", kChave, ParametrosChave(c),
                             "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, CODIGOTIPOCALC, "
                             "SEQRECIBOINTERMITENTE",
                             ":E, :C, :CV, :CP, :T, :S"},
                            itens, usuario);
  GravarTiposAulaRecibo(con, c, resultado);
}

std::vector<TnReciboIntermitenteNoMes> RecibosIntermitentesNoMes(TnDMConexao& con, int empresa, TnData compet,
                                                                 int contrato) {
  std::vector<TnReciboIntermitenteNoMes> r;
  auto ds = con.Abrir(
      "SELECT CODIGOCONVOCACAO, CODIGOEVENTO, VALOREVENTO FROM INTERMITENTEEVENTO WHERE CODIGOEMPRESA = :E AND "
      "COMPET = :CP AND CODIGOFUNCCONTR = :C ORDER BY CODIGOCONVOCACAO, CODIGOTIPOCALC, SEQRECIBOINTERMITENTE, "
      "CODIGOEVENTO",
      {{"E", empresa}, {"CP", compet.InicioDoMes()}, {"C", contrato}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int convocacao = ds->Fields(0).ComoInteger();
    // Comparing with the last entry is enough because the rows arrive ordered by convocation. Rows
    // for convocations 7, 7 and 9 give two entries, the first with two items. Receipts of one
    // convocation that differ in type or sequence share an entry, so a pay item can appear in it
    // more than once.
    if (r.empty() || r.back().convocacao != convocacao) r.push_back({convocacao, {}});
    r.back().itens.emplace_back(ds->Fields(1).ComoInteger(), DecimalDoCampo(ds->Fields(2)));
  }
  return r;
}

}  // namespace payroll
