/*
 * Writes a calculated vacation receipt to its tables through the caller's connection: pay items,
 * class-type split, income-tax details, advances, calculation memory, alimonies, the tax row and
 * the payroll debt. The usual step removes what an earlier calculation left under the receipt's
 * five-part key and then inserts the new rows, so the same receipt can be calculated again. The
 * pay items must come first, because the class-type split reads them back from the table. No
 * transaction is opened or ended here, so a failure halfway leaves the undoing to the caller. The
 * debt comes last and supplies the notices returned.
 */
#include "nGravacaoReciboFerias_U.h"

#include <map>
#include <set>
#include <string>

#include "nAulasProfessor_U.h"
#include "nGravacaoIRRFCalculo_U.h"
#include "nGravacaoItensRecibo_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTextoColuna_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr std::size_t kTamanhoDescricaoMemoria = 500;
// The receipt's identity as a condition, shared by the tables that name these five columns alike.
// Its parameter names must stay in step with ParametrosChave, which binds them.
constexpr const char* kChave =
    "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :P AND DATAINICIALFERIAS = :I AND "
    "SEQRECIBOFERIAS = :S";

TnParametros ParametrosChave(const TnChaveRecibo& c) {
  return {{"E", c.empresa}, {"C", c.contrato}, {"P", c.inicioPeriodo}, {"I", c.inicioFerias}, {"S", c.seq}};
}

// The column list and the parameter list must keep the same order, since the INSERT pairs them by
// position; the fields follow the declaration order of TnChaveItensRecibo.
void GravarItens(TnDMConexao& con, const TnChaveRecibo& c, const std::vector<TnItemCalculado>& itens, int usuario) {
  SubstituirItensCalculados(con,
                            {"FERIASEVENTO", kChave, ParametrosChave(c),
                             "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS",
                             ":E, :C, :P, :I, :S"},
                            itens, usuario);
}

// A teacher's receipt items split over the class types: the receipt's rows
// as they stand after the writing (a typed row included).
void GravarRateioTipoAulaRecibo(TnDMConexao& con, const TnChaveRecibo& c) {
  std::vector<std::pair<int, TnDecimal>> itens;
  auto ds = con.Abrir(std::string("SELECT CODIGOEVENTO, VALOREVENTO FROM FERIASEVENTO WHERE ") + kChave +
                          " ORDER BY CODIGOEVENTO",
                      ParametrosChave(c));
  // Rows that EhEventoSistema recognises and rows with a null amount stay out of the split; the
  // others enter it rounded to two decimals, in pay item order.
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!EhEventoSistema(ds->Fields(0).ComoInteger()) && !ds->Fields(1).EhNulo())
      itens.emplace_back(ds->Fields(0).ComoInteger(), ds->Fields(1).ComoDecimal().Arredondar(2));
  TnChaveReciboProf chave;
  chave.empresa = c.empresa;
  chave.contrato = c.contrato;
  chave.codigoTipoCalc = static_cast<int>(TnTipoCalculoFolha::tcFerias);
  chave.dataInicial = c.inicioPeriodo;
  chave.dataInicialFerias = c.inicioFerias;
  chave.seqReciboFerias = c.seq;
  GravarRateioTipoAula(con, chave, c.inicioFerias, itens);
}

// The receipt's income-tax details (the monthly save's rule): per CPF and
// eSocial IRRF incidence, the withheld tax left out as the monthly and the
// termination's details leave it, the alimony under each beneficiary's CPF
// and each dependant counted in the vacation's income (13) under its own. A termination's
// overdue vacation is untaxed: no dependant is counted in it.
void GravarIRRF(TnDMConexao& con, const TnReciboLido& recibo, const TnResultadoRecibo& r) {
  const TnChaveRecibo& c = recibo.chave;
  // The origin only borrows the lists of `recibo` and `r`, which outlive the call. Its comRetencao
  // stays false, and that is what keeps incidences 31 to 35 out of the rows.
  TnOrigemDetalhesIRRF origem;
  origem.contrato = c.contrato;
  origem.cpf = recibo.cpf;
  origem.itens = &r.contrato.itens;
  origem.pensoes = &r.contrato.pensoes;
  origem.cpfsDependentes = &recibo.cpfsDependentesIRRF;
  const TnEntradaRecibo& e = recibo.entrada;
  // Without this entry no dependant gets a row, so each condition that fails leaves them all out.
  // The table pointer is tested before it is read. With a deduction of 189,59 and two dependants,
  // each CPF gets its own row of 189,59 under incidence 13; the amount is per dependant, not the
  // total.
  if (e.tipo != kTipoCalculoFeriasRescisao && e.calculaIRRF && e.tabelaIRRF && !r.irrf.simplificado &&
      r.contrato.impostos.remuneracao.Sinal() > 0)
    origem.deducoesDependente = {{kIncidenciaIRRFFerias, e.tabelaIRRF->deducaoDependente}};
  // The writer covers a range of contracts; giving the same contract as first and last narrows
  // what it reads to this receipt's.
  TnGravacaoDetalhesIRRF(con, c.empresa, c.contrato, c.contrato)
      .Gravar("RECIBOFERIASIRRF",
              {{"CODIGOEMPRESA", c.empresa},
               {"CODIGOFUNCCONTR", c.contrato},
               {"DATAINICIAL", c.inicioPeriodo},
               {"DATAINICIALFERIAS", c.inicioFerias},
               {"SEQRECIBOFERIAS", c.seq}},
              e.dataPgto, origem);
}

// The advances deducted carry the receipt in their deduction columns; those
// an earlier calculation of the receipt deducted are released first.
void GravarAdiantamentos(TnDMConexao& con, const TnReciboLido& recibo) {
  const TnChaveRecibo& c = recibo.chave;
  const TnParametros p{{"E", c.empresa}, {"C", c.contrato}, {"P", c.inicioPeriodo}, {"I", c.inicioFerias}};
  // The release runs even when no advance is deducted now, so one dropped from the receipt becomes
  // free again. It finds rows by the deduction columns, while the update below finds them by the
  // advance's own key.
  con.Executar(
      "UPDATE ADTOFERIAS SET CODIGOEMPRESAFER = NULL, CODIGOFUNCCONTRFER = NULL, DATAINPERAQDCTO = NULL, "
      "DATAINICIALFERIAS = NULL WHERE CODIGOEMPRESAFER = :E AND CODIGOFUNCCONTRFER = :C AND DATAINPERAQDCTO = :P AND "
      "DATAINICIALFERIAS = :I",
      p);
  // :P is used twice: it is written as the deducting period and also selects the advance, so only
  // advances of the receipt's own acquisition period are tied to it.
  for (TnData data : recibo.adiantamentos) {
    TnParametros q = p;
    q.Adicionar("A", data);
    con.Executar(
        "UPDATE ADTOFERIAS SET CODIGOEMPRESAFER = :E, CODIGOFUNCCONTRFER = :C, DATAINPERAQDCTO = :P, "
        "DATAINICIALFERIAS = :I WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :P AND "
        "DATAADTO = :A",
        q);
  }
}

void GravarMemoria(TnDMConexao& con, const TnChaveRecibo& c, const TnResultadoRecibo& r) {
  con.Executar(std::string("DELETE FROM MEMORIACALCULO WHERE ") + kChave, ParametrosChave(c));
  // SEQ runs over all of the contract's memory rows, so the maximum is read after the receipt's
  // old rows are gone. If 12 remains the highest, the first new line gets SEQ 13 and IDEVENTO 1;
  // with no rows left, COALESCE makes it start at 1.
  auto ds = con.Abrir("SELECT COALESCE(MAX(SEQ), 0) AS SEQ FROM MEMORIACALCULO WHERE CODIGOEMPRESA = :E AND "
                      "CODIGOFUNCCONTR = :C",
                      {{"E", c.empresa}, {"C", c.contrato}});
  int seq = static_cast<int>(ds->FieldByName("SEQ").ComoInt64());
  int id = 0;
  for (const TnLinhaMemoria& linha : r.contrato.memoria) {
    TnParametros p = ParametrosChave(c);
    p.Adicionar("SQ", ++seq);
    // The memory is filed under the month the vacation starts, unlike the tax and alimony rows,
    // which use the payment month.
    p.Adicionar("CP", c.inicioFerias.InicioDoMes());
    p.Adicionar("EV", linha.codigoEvento);
    p.Adicionar("ID", ++id);
    p.Adicionar("V", linha.valor.Arredondar(9));
    p.Adicionar("DF", CortarCaracteresUTF8(linha.descricao, kTamanhoDescricaoMemoria));
    con.Executar(
        "INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATAINICIAL, DATAINICIALFERIAS, "
        "SEQRECIBOFERIAS, COMPET, CODIGOEVENTO, IDEVENTO, VALOREVENTO, DESCFORMULA) VALUES (:E, :C, :SQ, :P, :I, :S, "
        ":CP, :EV, :ID, :V, :DF)",
        p);
  }
}

// The receipt's income tax, in the payment month: a row whenever the
// receipt has a taxable base or a tax (an exempt vacation is reported too);
// a termination's overdue vacation is untaxed and writes none.
void GravarIRRFFolha(TnDMConexao& con, const TnReciboLido& recibo, const TnResultadoRecibo& r) {
  const TnChaveRecibo& c = recibo.chave;
  // The delete precedes both early returns, so a recalculation that no longer has tax to report
  // also clears the row written before.
  con.Executar(std::string("DELETE FROM IRRFFOLHA WHERE ") + kChave, ParametrosChave(c));
  const TnImpostosContrato& imp = r.contrato.impostos;
  if (recibo.entrada.tipo == kTipoCalculoFeriasRescisao) return;
  // Either amount is enough: a base of 1.800 with tax 0 still writes a row, while base 0 with tax
  // 0 writes none.
  if (imp.baseIRRF.Sinal() <= 0 && imp.valorIRRF.Sinal() <= 0) return;
  const int origem =
      recibo.entrada.tipo == kTipoCalculoFeriasColetivas ? kOrigemIRRFFeriasColetivas : kOrigemIRRFFeriasNormais;
  // Normal and collective vacations are numbered apart, because the origin is part of the
  // condition; the number is asked for within 1 to 9999.
  const std::int64_t seq =
      PegarProximoCodigo(con, "IRRFFOLHA", "SEQ", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND ORIGEMIRRF = :O",
                         {{"E", c.empresa}, {"C", c.contrato}, {"O", origem}}, 1, 9999);
  const TnData pgto = recibo.entrada.dataPgto;
  TnParametros p = ParametrosChave(c);
  p.Adicionar("O", origem);
  p.Adicionar("SQ", static_cast<int>(seq));
  p.Adicionar("ES", recibo.codigoEstab);
  // A vacation starting on 01/07 and paid on 28/06 is filed under 01/06.
  p.Adicionar("CP", pgto.InicioDoMes());
  p.Adicionar("TI", kTipoIRRFFerias);
  p.Adicionar("DP", pgto);
  // The simplified discount replaces the dependants' deduction, so the row then reports none.
  p.Adicionar("ND", r.irrf.simplificado ? 0 : recibo.entrada.dependentesIRRF);
  p.Adicionar("B", imp.baseIRRF);
  p.Adicionar("V", imp.valorIRRF);
  p.Adicionar("IM", kCodigoImpostoIRRFFerias);
  p.Adicionar("VI", kVariacaoImpostoIRRFFerias);
  p.Adicionar("OD", kOrigemAutomatico);
  con.Executar(
      "INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, ORIGEMIRRF, SEQ, CODIGOESTAB, COMPET, TIPOIRRF, "
      "DATAPGTO, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, NUMERODEPEND, BASEIRRF, VALORIRRF, CODIGOIMPOSTO, "
      "VARIACAOIMPOSTO, ORIGEMDADO) VALUES (:E, :C, :O, :SQ, :ES, :CP, :TI, :DP, :P, :I, :S, :ND, :B, :V, :IM, :VI, "
      ":OD)",
      p);
}

// Each beneficiary's alimony of the receipt, under the receipt's columns,
// with the structure of the receipt's alimony pay item; the next SEQ of the
// beneficiary's rows. Rows the user typed stay.
void GravarPensoes(TnDMConexao& con, const TnReciboLido& recibo, const TnResultadoRecibo& r) {
  const TnChaveRecibo& c = recibo.chave;
  con.Executar(std::string("DELETE FROM CALCULOPENSAO WHERE ") + kChave + " AND ORIGEMDADO = 1", ParametrosChave(c));
  // Returning only after the delete lets a recalculation without alimony remove the rows of the
  // previous one.
  if (r.contrato.pensoes.empty()) return;
  auto ev = con.Abrir("SELECT CODIGOESTRUT FROM EVENTO WHERE CODIGOEVENTO = :EV", {{"EV", kEventoFeriasPensao}});
  // When the pay item is not registered the structure stays null; it is bound below with an
  // explicit type, as a null value carries none.
  const TnValor estrutura = ev->Eof() ? TnValor() : ev->Fields(0).Valor();
  const TnData pgto = recibo.entrada.dataPgto;
  for (const TnPensaoCalculada& pensao : r.contrato.pensoes) {
    if (pensao.valor.Sinal() <= 0) continue;
    // Asked for inside the loop, after the previous insert, so two amounts for one beneficiary
    // would get successive numbers.
    const std::int64_t seq = PegarProximoCodigo(
        con, "CALCULOPENSAO", "SEQ", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOBENEF = :B",
        {{"E", c.empresa}, {"C", c.contrato}, {"B", pensao.beneficiario}}, 1, 9999);
    TnParametros p = ParametrosChave(c);
    p.Adicionar("B", pensao.beneficiario);
    p.Adicionar("SQ", static_cast<int>(seq));
    p.Tipado("ET", estrutura, TnTipoCampo::String);
    p.Adicionar("V", pensao.valor);
    p.Adicionar("DP", pgto);
    p.Adicionar("OD", kOrigemAutomatico);
    p.Adicionar("CP", pgto.InicioDoMes());
    con.Executar(
        "INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, SEQ, CODIGOESTRUT, VALORPENSAO, "
        "DATAPGTO, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, COMPLEMENTAR, ORIGEMDADO, COMPET) VALUES (:E, :C, "
        ":B, :SQ, :ET, :V, :DP, :P, :I, :S, NULL, :OD, :CP)",
        p);
  }
}

// DEBITOFOLHA names the acquisition period's column differently, hence a condition of its own; the
// parameters are still those of ParametrosChave.
constexpr const char* kChaveDebito =
    "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIALPERAQUIS = :P AND DATAINICIALFERIAS = :I AND "
    "SEQRECIBOFERIAS = :S";
// Open means situation null or 1 and no protocol; a debt in situation 1 with a protocol counts as
// settled. The expression never yields unknown, even on nulls, so it and its NOT split the rows
// with none left over.
constexpr const char* kDebitoAberto = "(SITUACAODEBITO IS NULL OR SITUACAODEBITO = 1) AND CODIGOPROTOCOLO IS NULL";

// The receipt's payroll debt: its net, due on the payment date. A debt
// already settled records a payment and is kept as it is (the notice is
// returned); an open one is replaced. A termination's overdue vacation is
// paid with the termination, whose debt is the termination's.
std::vector<std::string> GravarDebito(TnDMConexao& con, const TnReciboLido& recibo, const TnResultadoRecibo& r,
                                      int usuario) {
  const TnChaveRecibo& c = recibo.chave;
  // Settled debts are looked for before anything is deleted: a single one ends the step, leaving
  // open debts of the receipt untouched as well.
  const auto baixados = con.Abrir(std::string("SELECT COUNT(*) FROM DEBITOFOLHA WHERE ") + kChaveDebito +
                                      " AND NOT (" + kDebitoAberto + ")",
                                  ParametrosChave(c));
  if (baixados->Fields(0).ComoInt64() > 0) return {c.Nome() + kAvisoDebitoFeriasBaixado};
  con.Executar(std::string("DELETE FROM DEBITOFOLHA WHERE ") + kChaveDebito + " AND " + kDebitoAberto,
               ParametrosChave(c));
  // Placed after the delete, so an open debt left by an earlier calculation goes even if no new
  // one is due.
  if (recibo.entrada.tipo == kTipoCalculoFeriasRescisao) return {};
  const TnItemCalculado* liquido = r.contrato.Item(kEventoLiquido);
  // A receipt without a net item, or with a net of zero or less, owes nothing and gets no debt.
  if (!liquido || liquido->valor.Sinal() <= 0) return {};
  TnParametros p = ParametrosChave(c);
  p.Adicionar("K", PegarProximaSequence(con, kGeradorDebitoFolhaFerias));
  p.Adicionar("ES", recibo.codigoEstab);
  p.Adicionar("TM", kTipoMovimentoDebitoFerias);
  p.Adicionar("DL", TnData::Hoje());
  p.Adicionar("DV", recibo.entrada.dataPgto);
  p.Adicionar("V", liquido->valor);
  p.Adicionar("U", usuario);
  p.Adicionar("DH", TnDataHora::Agora());
  p.Adicionar("OD", kOrigemAutomatico);
  // The new debt goes in with situation 1 and no protocol, which kDebitoAberto counts as open, so
  // the next calculation can replace it.
  con.Executar(
      "INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, TIPOMOVIMENTO, "
      "DATALCTO, DATAVENCIMENTO, DATAINICIALPERAQUIS, DATAINICIALFERIAS, SEQRECIBOFERIAS, VALORDEBITO, "
      "SITUACAODEBITO, CODIGOUSUARIO, DATAHORADEBITO, ORIGEMDADO) VALUES (:K, :E, :ES, :C, :TM, :DL, :DV, :P, :I, "
      ":S, :V, 1, :U, :DH, :OD)",
      p);
  return {};
}

}  // namespace

// Runs the steps in order and returns the debt's notices, empty when there are none. A settled
// debt holds back only the debt: by then the other tables already have the new results.
std::vector<std::string> GravarReciboFerias(TnDMConexao& con, const TnReciboLido& recibo, const TnResultadoRecibo& r,
                                            int usuario, bool gravarMemoria) {
  GravarItens(con, recibo.chave, r.contrato.itens, usuario);
  GravarRateioTipoAulaRecibo(con, recibo.chave);
  GravarIRRF(con, recibo, r);
  // The flag with an empty list only releases earlier advances; without the flag and without
  // advances, existing ties are left alone.
  if (recibo.descontaAdiantamentos || !recibo.adiantamentos.empty()) GravarAdiantamentos(con, recibo);
  // When the memory is not asked for, rows from an earlier calculation stay as they were.
  if (gravarMemoria) GravarMemoria(con, recibo.chave, r);
  GravarPensoes(con, recibo, r);
  GravarIRRFFolha(con, recibo, r);
  return GravarDebito(con, recibo, r, usuario);
}

// Replaces the pay items alone; the class-type split, taxes, alimonies and debt of the receipt are
// not rewritten.
void GravarItensFeriasEvento(TnDMConexao& con, const TnChaveRecibo& c, const std::vector<TnItemCalculado>& itens,
                             int usuario) {
  GravarItens(con, c, itens, usuario);
}

}  // namespace payroll
