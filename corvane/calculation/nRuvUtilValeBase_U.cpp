/*
 * Generates, replaces and guards the instalments (VALEPARCELA) of a worker's advance, and keeps
 * the header (VALE) of imported loans. A caller sets the parameters, calls PrepararPersistencia to
 * open transaction 1 and the command block, queues work with AdicionarBlock or
 * ConferirPeriodoComParcelaCalculada, and ends with ExecutarBlocoComandos; RegerarParcelas does
 * all but the first step in one call. Reads go to the database at once while writes wait in
 * FBlock, so a read doesn't see what is still queued. The parameters object is shared working
 * state: the loan lookup writes the SEQ into it, and the guards read the competence under test
 * from it.
 */
#include "nRuvUtilValeBase_U.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nSQLGenerator_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---- Texts.

std::string Substituir(std::string texto, std::string_view marca, std::string_view valor) {
  // Replaces the first occurrence only, and returns the text unchanged when the marker is missing.
  const auto pos = texto.find(marca);
  if (pos != std::string::npos) texto.replace(pos, marca.size(), valor);
  return texto;
}

// "'97.05.03', '01.02.05', '97.05.04'": program constants, never input.
std::string ListaEstruturasDesconto() {
  // Yields the quoted list that goes between the parentheses of IN in the two statements looking
  // for discounted items.
  std::string r;
  for (std::string_view codigo : kEstruturasDescontoVale) {
    if (!r.empty()) r += ", ";
    r += "'" + std::string(codigo) + "'";
  }
  return r;
}

// ---- Values as the columns take them: a zero date or moment is no value.

TnValor DataOuNulo(TnData d) { return d.EhZero() ? TnValor() : TnValor(d); }
// Stored as null, a missing moment is skipped by SQLCarregarUltAlteracao, which asks for
// DATAHORALCTO IS NOT NULL.
TnValor MomentoOuNulo(TnDataHora d) { return d.Milissegundos() == 0 ? TnValor() : TnValor(d); }

// The key of the advance (VALE and VALEPARCELA) as conditions.
void CondicoesVale(TnSQLGenerator& g, const TnRuvUtilValeParams& p) {
  // The SEQ must be settled before this is called, since it is what tells apart two advances of
  // the same worker and date.
  g.Condicao("CODIGOEMPRESA", p.CodigoEmpresa(), TnTipoCampo::SmallInt)
      .Condicao("CODIGOFUNCCONTR", p.CodigoFuncContr(), TnTipoCampo::Integer)
      .Condicao("DATAVALE", p.DataVale(), TnTipoCampo::Date)
      .Condicao("SEQ", p.Sequencia(), TnTipoCampo::SmallInt);
}

// Callers may append to the result, as ConferirPeriodoComParcelaCalculada does with pCOMPET.
TnParametros ParametrosValeUtilValeBase(const TnRuvUtilValeParams& p) {
  TnParametros r;
  r.Adicionar("pCODIGOEMPRESA", p.CodigoEmpresa())
      .Adicionar("pCODIGOFUNCCONTR", p.CodigoFuncContr())
      .Adicionar("pDATAVALE", p.DataVale())
      .Adicionar("pSEQ", p.Sequencia());
  return r;
}

// One instalment read by SQLParcela.
struct TParcelaGravada {
  // Holds just what clearing needs: the competence to delete by and the status that decides
  // whether the row may go.
  TnData compet;
  int tipoDesconto = 0;
};

// A snapshot of the stored rows, taken before the block runs; AdicionarBlock uses it both to
// choose deletes and to avoid writing over paid instalments.
std::vector<TParcelaGravada> LerParcelas(TnDMConexao& conexao, const TnRuvUtilValeParams& p) {
  std::vector<TParcelaGravada> r;
  auto ds = conexao.Abrir(TnRuvUtilValeSQL::SQLParcela(), ParametrosValeUtilValeBase(p));
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({ds->FieldByName("COMPET").ComoData(), ds->FieldByName("TIPODESCONTO").ComoInteger()});
  return r;
}

// Compares whole dates, so a competence stored as 01/03 doesn't match 15/03 of the same month.
bool TemParcelaPaga(const std::vector<TParcelaGravada>& gravadas, TnData compet) {
  for (const auto& g : gravadas)
    if (g.compet == compet && g.tipoDesconto == kParcelaPaga) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------- messages

std::string MensagemValeJaDescontado(std::string_view calculo) {
  return Substituir(kFmtValeJaDescontado, "%s", calculo);
}

// The second marker takes the contract and name together: contract 57 reads as "57 - " followed by
// the name.
std::string MensagemParcelaPagaNaImportacao(std::string_view nrDoc, int codigoFuncContr, std::string_view nome) {
  std::string texto = Substituir(kFmtParcelaPagaNaImportacao, "%0:s", nrDoc);
  return Substituir(std::move(texto), "%1:s", std::to_string(codigoFuncContr) + " - " + std::string(nome));
}

// ---------------------------------------------------------------- statements

std::string TnRuvUtilValeSQL::SQLCarregarHistCalculo() {
  // Finds the last monthly competence whose payroll dates overlap the window from pDataIni to
  // pDataFim and that includes the contract. Being a MAX without grouping, it returns a row even
  // when nothing matches, with a null in it.
  return "SELECT MAX(PC.COMPET) AS COMPET FROM PERIODOCALCULO PC "
         "JOIN FUNCPERCALCULO F ON F.CODIGOEMPRESA = PC.CODIGOEMPRESA AND F.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
         "WHERE PC.CODIGOEMPRESA = :pCodigoEmpresa AND F.CODIGOFUNCCONTR = :pCodigoFuncContr "
         "AND PC.DATAINICIALFOLHA <= :pDataFim AND PC.DATAFINALFOLHA >= :pDataIni AND PC.CODIGOTIPOCALC = 1";
}

// The latest stamp: rows without one are left out, which also keeps
// PostgreSQL's nulls (first in a descending order) away.
std::string TnRuvUtilValeSQL::SQLCarregarUltAlteracao() {
  return "SELECT {LIMIT(1)} P.CODIGOUSUARIO, P.DATAHORALCTO FROM VALEPARCELA P "
         "WHERE P.CODIGOEMPRESA = :pCODIGOEMPRESA AND P.CODIGOFUNCCONTR = :pCODIGOFUNCCONTR "
         "AND P.DATAVALE = :pDATAVALE AND P.SEQ = :pSEQ AND P.DATAHORALCTO IS NOT NULL "
         "ORDER BY P.DATAHORALCTO DESC";
}

// Covers the contracts of the whole company, newest competence first, from the advance's own
// competence on.
std::string TnRuvUtilValeSQL::SQLConfirmarDescontarValeEmFolha() {
  return "SELECT F.CODIGOEMPRESA, F.CODIGOPERCALCULO, F.CODIGOFUNCCONTR, PC.COMPET, PC.DATAINICIALFOLHA, "
         "PC.DATAFINALFOLHA FROM FUNCPERCALCULO F "
         "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = F.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = F.CODIGOPERCALCULO "
         "WHERE F.CODIGOEMPRESA = :pCodigoEmpresa AND PC.COMPET >= :pCompetVale "
         "ORDER BY PC.COMPET DESC, F.CODIGOPERCALCULO DESC, F.CODIGOFUNCCONTR";
}

std::string TnRuvUtilValeSQL::SQLParcela() {
  return "SELECT P.COMPET, P.TIPODESCONTO FROM VALEPARCELA P "
         "WHERE P.CODIGOEMPRESA = :pCODIGOEMPRESA AND P.CODIGOFUNCCONTR = :pCODIGOFUNCCONTR "
         "AND P.DATAVALE = :pDATAVALE AND P.SEQ = :pSEQ ORDER BY P.COMPET";
}

// A monthly period of the instalment's competence or a later one lists the
// contract: that payroll went by without the instalment.
std::string TnRuvUtilValeSQL::SQLValidarCalculoSemDescontoFolha() {
  // A later payroll is enough: an instalment of March is returned when only April's monthly period
  // lists the contract. Instalments whose status is neither 2 nor 3 are never returned.
  return "SELECT P.DATAVALE, P.COMPET, P.VALORPARCELA FROM VALEPARCELA P "
         "WHERE P.CODIGOEMPRESA = :pCODIGOEMPRESA AND P.CODIGOFUNCCONTR = :pCODIGOFUNCCONTR "
         "AND P.DATAVALE = :pDATAVALE AND P.COMPET = :pCOMPET AND P.TIPODESCONTO IN (2, 3) "
         "AND EXISTS (SELECT 1 FROM FUNCPERCALCULO F JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = F.CODIGOEMPRESA "
         "AND PC.CODIGOPERCALCULO = F.CODIGOPERCALCULO WHERE F.CODIGOEMPRESA = P.CODIGOEMPRESA "
         "AND F.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND PC.CODIGOTIPOCALC = 1 AND PC.COMPET >= P.COMPET) "
         "GROUP BY P.DATAVALE, P.COMPET, P.VALORPARCELA";
}

// The inner join gives no row for an advance without instalments, a case
// ValorDetalhamentoIgualMaster has to settle by itself.
std::string TnRuvUtilValeSQL::SQLValorDetalhamentoIgualMaster() {
  return "SELECT V.VALORLIQUIDO, SUM(P.VALORPARCELA) AS VALORPARCELA FROM VALE V "
         "JOIN VALEPARCELA P ON P.CODIGOEMPRESA = V.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = V.CODIGOFUNCCONTR "
         "AND P.DATAVALE = V.DATAVALE AND P.SEQ = V.SEQ "
         "WHERE V.CODIGOEMPRESA = :pCODIGOEMPRESA AND V.CODIGOFUNCCONTR = :pCODIGOFUNCCONTR "
         "AND V.DATAVALE = :pDATAVALE AND V.SEQ = :pSEQ GROUP BY V.VALORLIQUIDO";
}

// One instalment tied to a calculation period is enough to return a row, whatever its status or
// competence.
std::string TnRuvUtilValeSQL::SQLVerificarExistenciaValeParcelasCalculadas() {
  return "SELECT P.* FROM VALEPARCELA P "
         "WHERE P.CODIGOEMPRESA = :pCODIGOEMPRESA AND P.CODIGOFUNCCONTR = :pCODIGOFUNCCONTR "
         "AND P.DATAVALE = :pDATAVALE AND P.SEQ = :pSEQ AND P.CODIGOPERCALCULO IS NOT NULL";
}

// Sets no condition on the type of calculation, so a discount in any period of that exact
// competence counts.
std::string TnRuvUtilValeSQL::SQLVerificarCalculoEventoEstrutura() {
  return "SELECT DISTINCT E.CODIGOESTRUT FROM CALCULOEVENTO CE "
         "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO "
         "JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO "
         "WHERE CE.CODIGOEMPRESA = :PCODIGOEMPRESA AND PC.COMPET = :PCOMPET AND CE.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
         "AND E.CODIGOESTRUT IN (" +
         ListaEstruturasDesconto() + ")";
}

// Looks from :PDATA onwards, not at one month: a termination dated after the competence that
// discounted the advance also counts. COMPLEMENTAR is part of the join so that items stay with
// their own termination.
std::string TnRuvUtilValeSQL::SQLVerificarCalculoRescisao() {
  return "SELECT DISTINCT E.CODIGOESTRUT FROM RESCISAOEVENTO RE "
         "JOIN RESCISAO R ON R.CODIGOEMPRESA = RE.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR "
         "AND R.COMPLEMENTAR = RE.COMPLEMENTAR "
         "JOIN EVENTO E ON E.CODIGOEVENTO = RE.CODIGOEVENTO "
         "WHERE RE.CODIGOEMPRESA = :PCODIGOEMPRESA AND RE.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
         "AND R.DATARESC >= :PDATA AND E.CODIGOESTRUT IN (" +
         ListaEstruturasDesconto() + ")";
}

// ---------------------------------------------------------------- the service

std::shared_ptr<inRuvUtilValeBase> TnRuvUtilValeBase::New() { return New(TnContextoHost::Atual().Conexao()); }

// The service keeps a reference to the connection, which must therefore outlive it.
std::shared_ptr<inRuvUtilValeBase> TnRuvUtilValeBase::New(TnDMConexao& conexao) {
  return std::make_shared<TnRuvUtilValeBase>(conexao);
}

TnRuvUtilValeBase::TnRuvUtilValeBase(TnDMConexao& conexao) : conexao_(conexao) {}

// A block never executed is dropped with what it would have written.
TnRuvUtilValeBase::~TnRuvUtilValeBase() {
  // A remaining block means transaction 1 is still open. The error of a failed rollback is
  // swallowed because an exception leaving a destructor would end the program.
  if (FBlock) {
    FBlock.reset();
    try {
      conexao_.RollBack(1);
    } catch (...) {
    }
  }
}

// Takes ownership and destroys the previous set, so a reference obtained earlier from Parametros
// is no longer valid. Passing null makes the next use of Parametros throw.
inRuvUtilValeBase& TnRuvUtilValeBase::SetarParametros(std::unique_ptr<TnRuvUtilValeParams> parametros) {
  FParametros = std::move(parametros);
  return *this;
}

// Switches AdicionarBlock from a loan's single competence to the full set of instalments. No
// method here turns it off again, so it holds for the rest of the service's life.
inRuvUtilValeBase& TnRuvUtilValeBase::EhValeNormal() {
  FEhValeNormal = true;
  return *this;
}

// The error type marks a wrong order of calls by the program, unlike the runtime_error the guards
// raise about the data.
TnRuvUtilValeParams& TnRuvUtilValeBase::Parametros() {
  if (!FParametros) throw std::logic_error("Parâmetros do vale não informados");
  return *FParametros;
}

// L. The block lives from here to ExecutarBlocoComandos; its existence is
// the open level of transaction 1.
inRuvUtilValeBase& TnRuvUtilValeBase::PrepararPersistencia(bool ehImportacao) {
  // A second call before the block is executed would open another level of the transaction, which
  // a single commit wouldn't close.
  if (FBlock) throw std::logic_error("A persistência do vale já foi preparada");
  FEhImportacao = ehImportacao;
  auto bloco = std::make_unique<TConvBlockCommand>(conexao_);
  bloco->LimparCommands();
  conexao_.StartTransaction(1);
  // Assigned only after the transaction has opened. Were StartTransaction to throw with FBlock
  // already set, the destructor would roll back a level that was never begun.
  FBlock = std::move(bloco);
  return *this;
}

// Whatever the outcome, FBlock ends up empty, so the service can be prepared again and the
// destructor has nothing to undo.
inRuvUtilValeBase& TnRuvUtilValeBase::ExecutarBlocoComandos() {
  if (!FBlock) throw std::logic_error("A persistência do vale não foi preparada");
  try {
    FBlock->ExecutarTodos();
    FBlock.reset();
    // Inside the try, so a commit that fails is rolled back just like a failed statement.
    conexao_.Commit(1);
  } catch (...) {
    FBlock.reset();
    conexao_.RollBack(1);
    throw;
  }
  return *this;
}

// Works without an import, so no loan is looked up and the parameters must already carry the SEQ
// of the advance.
inRuvUtilValeBase& TnRuvUtilValeBase::RegerarParcelas() {
  PrepararPersistencia(false);
  try {
    AdicionarBlock();
  } catch (...) {
    // AdicionarBlock drops its own queued statements when it fails but leaves the transaction
    // open, so it is closed here. ExecutarBlocoComandos stays outside the try because it does its
    // own rollback, and a second one would be too many.
    FBlock.reset();
    conexao_.RollBack(1);
    throw;
  }
  return ExecutarBlocoComandos();
}

// ---- Guards.

inRuvUtilValeBase& TnRuvUtilValeBase::ValidarDeleteParcela() {
  // An instalment still to be paid passes without a query. Competence and status come from the
  // parameters, which is why AdicionarBlock fills them for each row before calling.
  const auto& p = Parametros();
  if (p.TipoDesconto() == kParcelaAPagar) return *this;
  TnParametros par;
  par.Adicionar("pCODIGOEMPRESA", p.CodigoEmpresa())
      .Adicionar("pCODIGOFUNCCONTR", p.CodigoFuncContr())
      .Adicionar("pDATAVALE", p.DataVale())
      .Adicionar("pCOMPET", p.Competencia());
  if (!conexao_.Abrir(TnRuvUtilValeSQL::SQLValidarCalculoSemDescontoFolha(), par, 1)->IsEmpty())
    throw std::runtime_error(kMsgExisteCalculoMensal);
  return *this;
}

// Looks at the advance as a whole: a single instalment already in a calculation refuses the
// operation.
inRuvUtilValeBase& TnRuvUtilValeBase::VerificarValeParcelasCalculadas() {
  if (!conexao_.Abrir(TnRuvUtilValeSQL::SQLVerificarExistenciaValeParcelasCalculadas(), ParametrosValeUtilValeBase(Parametros()),
                      1)
           ->IsEmpty())
    throw std::runtime_error(kMsgExisteCalculoMensal);
  return *this;
}

// Terminations are checked first, so when both a termination and a payroll discounted the advance,
// the message names the termination.
inRuvUtilValeBase& TnRuvUtilValeBase::ValidarCalculoCompetInicial() {
  const auto& p = Parametros();
  const TnData x = p.CompetInicial();
  if (x.EhZero()) throw std::runtime_error(kMsgDataInvalidaValidacaoCalculo);
  TnParametros rescisao;
  rescisao.Adicionar("PCODIGOEMPRESA", p.CodigoEmpresa())
      .Adicionar("PCODIGOFUNCCONTR", p.CodigoFuncContr())
      .Adicionar("PDATA", x);
  if (!conexao_.Abrir(TnRuvUtilValeSQL::SQLVerificarCalculoRescisao(), rescisao, 1)->IsEmpty())
    throw std::runtime_error(MensagemValeJaDescontado(kCalculoRescisao));
  TnParametros folha;
  folha.Adicionar("PCODIGOEMPRESA", p.CodigoEmpresa())
      .Adicionar("PCOMPET", x)
      .Adicionar("PCODIGOFUNCCONTR", p.CodigoFuncContr());
  if (!conexao_.Abrir(TnRuvUtilValeSQL::SQLVerificarCalculoEventoEstrutura(), folha, 1)->IsEmpty())
    throw std::runtime_error(MensagemValeJaDescontado(kCalculoFolhaMensal));
  return *this;
}

// J for any competence: the guard runs on CompetInicial, which is put back
// afterwards whatever the outcome.
inRuvUtilValeBase& TnRuvUtilValeBase::ValidarCalculoCompetencia(TnData competencia) {
  // Refused before the parameters are touched, so there is nothing to put back in this case.
  if (competencia.EhZero()) throw std::runtime_error(kMsgCompetenciaParcelaInvalida);
  auto& p = Parametros();
  const TnData inicial = p.CompetInicial();
  p.CompetInicial(competencia);
  try {
    ValidarCalculoCompetInicial();
  } catch (...) {
    p.CompetInicial(inicial);
    throw;
  }
  p.CompetInicial(inicial);
  return *this;
}

// K, in exact decimals at the columns' scale.
bool TnRuvUtilValeBase::ValorDetalhamentoIgualMaster() {
  auto ds = conexao_.Abrir(TnRuvUtilValeSQL::SQLValorDetalhamentoIgualMaster(), ParametrosValeUtilValeBase(Parametros()), 1);
  // With no instalments there is nothing to disagree with the header, so the answer is true.
  if (ds->IsEmpty()) return true;
  ds->First();
  // Both sides are rounded to cents before the comparison, so 100.004 against 100.00 counts as
  // equal.
  const TnDecimal liquido = ds->Valor(0).ComoDecimal().Arredondar(2);
  const TnDecimal parcelas = ds->Valor(1).ComoDecimal().Arredondar(2);
  return liquido == parcelas;
}

// ---- Generation.

int TnRuvUtilValeBase::NumeroDaParcela(TnData compet, TnData competInicial) {
  // 30.4375 is the average month, 365.25 / 12, and rounding absorbs the uneven lengths. From
  // 01/01/2024 to 01/03/2024 there are 60 days, 1.97 months, which rounds to 2 and gives
  // instalment 3. A competence before the first one is held at 1.
  const double meses = (compet.Dias() - competInicial.Dias()) / 30.4375;
  const int numero = static_cast<int>(std::lround(meses)) + 1;
  return numero < 1 ? 1 : numero;
}

// Works from its arguments alone and touches no database. A count of zero or less gives an empty
// list, which also keeps the division below from a zero divisor.
TParcelasArray TnRuvUtilValeBase::GerarParcelas(const TnRuvUtilValeParams& p, TnData ultimoCalculado) {
  TParcelasArray r;
  const int n = p.NumeroParcela();
  if (n <= 0) return r;
  const TnDecimal total = p.ValorLiquido();
  const TnDecimal base = total.Dividir(TnDecimal(n), 2, TnArredondamento::MeioParaCima);
  // The remainder goes to the last instalment so that the sum matches the net value exactly.
  // 100.00 in 3 gives 33.33, 33.33 and 33.34; 200.00 in 3 gives 66.67 twice and then 66.66, as the
  // remainder can be negative.
  const TnDecimal resto = (total - base * TnDecimal(n)).Arredondar(2, TnArredondamento::MeioParaCima);
  r.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    TRecParcela parcela;
    parcela.Compet = p.CompetInicial().SomarMeses(i);
    parcela.ValorParcela = i == n - 1 ? (base + resto).Arredondar(2) : base;
    // A zero date means no payroll was found. With the last one in 01/02 and instalments from
    // 01/01 to 01/03, the first two count as calculated, but they are marked paid only if the
    // advance is discounted in payroll.
    const bool calculada = !ultimoCalculado.EhZero() && ultimoCalculado >= parcela.Compet;
    parcela.TipoDesconto = calculada && p.DescontarValeEmFolha() ? kParcelaPaga : kParcelaAPagar;
    r.push_back(parcela);
  }
  return r;
}

// ---- The block.

namespace {

// A. The next SEQ of a new header of the worker and date, counting those
// this service handed out and has not written yet.
int ProximaSequencia(TnDMConexao& conexao, TnRuvUtilValeParams& p, std::map<std::string, int>& lista) {
  // Company, contract and date are joined with a separator so that 1 and 23 can't give the same
  // key as 12 and 3.
  const std::string chave = std::to_string(p.CodigoEmpresa()) + "$" + std::to_string(p.CodigoFuncContr()) + "$" +
                            p.DataVale().ParaTextoBR();
  int seq = 0;
  if (auto it = lista.find(chave); it != lista.end()) {
    // Headers queued in the block aren't in the table yet, so asking MAX(SEQ) again would hand out
    // the same number twice.
    seq = it->second;
  } else {
    auto ds = conexao.Abrir("SELECT MAX(SEQ) AS SEQ FROM VALE WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C "
                            "AND DATAVALE = :D",
                            {{"E", p.CodigoEmpresa()}, {"C", p.CodigoFuncContr()}, {"D", p.DataVale()}});
    ds->First();
    seq = ds->IsEmpty() ? 0 : ds->Valor(0).ComoInteger();
    p.Sequencia(seq);
  }
  ++seq;
  // If the table's highest is 2, the first new header gets 3 and the next 4. The number stays
  // taken even when the operation is later dropped, which can leave a gap.
  lista[chave] = seq;
  return seq;
}

// B. The loan of the line, by bank and contract number.
void LocalizarEmprestimo(TnDMConexao& conexao, TnRuvUtilValeParams& p) {
  auto ds = conexao.Abrir(
      "SELECT SEQ FROM VALE WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAVALE = :D "
      "AND INSTFINANC = :I AND NRDOC = :N ORDER BY SEQ",
      {{"E", p.CodigoEmpresa()}, {"C", p.CodigoFuncContr()}, {"D", p.DataVale()}, {"I", p.InstFinanc()},
       {"N", p.NrDoc()}},
      1);
  ds->First();
  // Zero tells AdicionarCabecalhoEmprestimo that the loan is new. If several headers match, the
  // one with the lowest SEQ is taken.
  p.Sequencia(ds->IsEmpty() ? 0 : ds->Valor(0).ComoInteger());
}

// C. Insert or update of the loan's header.
void AdicionarCabecalhoEmprestimo(TnDMConexao& conexao, TnRuvUtilValeParams& p, std::map<std::string, int>& lista,
                                  TBlockCommand& bloco) {
  using T = TnTipoCampo;
  // The new SEQ is written back to the parameters because the instalment statements queued
  // afterwards use it as part of their key.
  if (p.Sequencia() <= 0) {
    p.Sequencia(ProximaSequencia(conexao, p, lista));
    auto g = TnSQLGenerator::New("VALE", TnSQLGenerator::kInsert);
    // The advance's own amounts and instalment count start at zero, and COMPETINICIAL takes the
    // advance's date. The loan's values and discount window go to columns of their own.
    g->Campo("CODIGOEMPRESA", p.CodigoEmpresa(), T::SmallInt)
        .Campo("CODIGOFUNCCONTR", p.CodigoFuncContr(), T::Integer)
        .Campo("CODIGOTIPOVALE", p.CodigoTipoVale(), T::SmallInt)
        .Campo("ORIGEMDADO", p.OrigemDado(), T::SmallInt)
        .Campo("DATAVALE", p.DataVale(), T::Date)
        .Campo("SEQ", p.Sequencia(), T::SmallInt)
        .Campo("VALORBRUTO", TnDecimal(0), T::FMTBCD)
        .Campo("DESCONTOIR", TnDecimal(0), T::FMTBCD)
        .Campo("VALORLIQUIDO", TnDecimal(0), T::FMTBCD)
        .Campo("NUMEROPARCELA", 0, T::SmallInt)
        .Campo("EMPRESTIMOGARANTIAFGTS", "0", T::FixedChar)
        .Campo("COMPETINICIAL", p.DataVale(), T::Date)
        .Campo("INSTFINANC", p.InstFinanc(), T::String)
        .Campo("NRDOC", p.NrDoc(), T::String)
        .Campo("DATAINICIOCONTRAT", DataOuNulo(p.DataInicioContrat()), T::Date)
        .Campo("DATAFIMCONTRATO", DataOuNulo(p.DataFimContrato()), T::Date)
        .Campo("COMPETENCIAINICIODESCONTO", DataOuNulo(p.CompetInicial()), T::Date)
        .Campo("COMPETENCIAFIMDESCONTO", DataOuNulo(p.CompetFinal()), T::Date)
        .Campo("TOTALPARCELAS", p.TotalParcelas(), T::SmallInt)
        .Campo("VALORPARCELA", p.ValorParcela(), T::FMTBCD)
        .Campo("VALOREMPRESTIMO", p.ValorEmprestimo(), T::FMTBCD)
        .Campo("VALORLIBERADO", p.ValorLiberado(), T::FMTBCD)
        .Campo("EHECONSIGNADO", 1, T::SmallInt)
        .AdicionarEm(bloco);
    return;
  }
  // Renews only the loan's terms and the origin; the type of advance and the columns the insert
  // set to zero keep what is stored.
  auto g = TnSQLGenerator::New("VALE", TnSQLGenerator::kUpdate);
  g->Campo("ORIGEMDADO", p.OrigemDado(), T::SmallInt)
      .Campo("DATAINICIOCONTRAT", DataOuNulo(p.DataInicioContrat()), T::Date)
      .Campo("DATAFIMCONTRATO", DataOuNulo(p.DataFimContrato()), T::Date)
      .Campo("COMPETENCIAINICIODESCONTO", DataOuNulo(p.CompetInicial()), T::Date)
      .Campo("COMPETENCIAFIMDESCONTO", DataOuNulo(p.CompetFinal()), T::Date)
      .Campo("TOTALPARCELAS", p.TotalParcelas(), T::SmallInt)
      .Campo("VALORPARCELA", p.ValorParcela(), T::FMTBCD)
      .Campo("VALOREMPRESTIMO", p.ValorEmprestimo(), T::FMTBCD)
      .Campo("VALORLIBERADO", p.ValorLiberado(), T::FMTBCD);
  CondicoesVale(*g, p);
  // Bank and contract number join the key, so the update can't reach a header with the same SEQ
  // that belongs to another loan.
  g->Condicao("INSTFINANC", p.InstFinanc(), T::String).Condicao("NRDOC", p.NrDoc(), T::String).AdicionarEm(bloco);
}

// F. One instalment's insert.
void AdicionarInsertParcela(const TnRuvUtilValeParams& p, const TRecParcela& parcela, TBlockCommand& bloco) {
  using T = TnTipoCampo;
  auto g = TnSQLGenerator::New("VALEPARCELA", TnSQLGenerator::kInsert);
  // NROPARCELA is worked out from the competence, so a single imported instalment gets its right
  // place in the series too. This relies on CompetInicial holding its own value again after
  // ValidarCalculoCompetencia has borrowed it.
  g->Campo("CODIGOEMPRESA", p.CodigoEmpresa(), T::SmallInt)
      .Campo("CODIGOFUNCCONTR", p.CodigoFuncContr(), T::Integer)
      .Campo("DATAVALE", p.DataVale(), T::Date)
      .Campo("SEQ", p.Sequencia(), T::SmallInt)
      .Campo("TIPODESCONTO", parcela.TipoDesconto, T::SmallInt)
      .Campo("COMPET", parcela.Compet, T::Date)
      .Campo("VALORPARCELA", parcela.ValorParcela, T::FMTBCD)
      .Campo("ORIGEMDADO", p.OrigemDado(), T::SmallInt)
      .Campo("CODIGOUSUARIO", p.CodigoUsuario(), T::SmallInt)
      .Campo("DATAHORALCTO", MomentoOuNulo(p.DataHoraLcto()), T::TimeStamp)
      .Campo("NROPARCELA", TnRuvUtilValeBase::NumeroDaParcela(parcela.Compet, p.CompetInicial()), T::SmallInt)
      .AdicionarEm(bloco);
}

// The delete of one stored instalment, by its competence and the status it
// was read with (a paid one is never removed).
void AdicionarDeleteParcela(const TnRuvUtilValeParams& p, const TParcelaGravada& gravada, TBlockCommand& bloco) {
  // Because the status is a condition, a row whose status changed after it was read matches
  // nothing and stays.
  auto g = TnSQLGenerator::New("VALEPARCELA", TnSQLGenerator::kDelete);
  CondicoesVale(*g, p);
  g->Condicao("COMPET", gravada.compet, TnTipoCampo::Date)
      .Condicao("TIPODESCONTO", gravada.tipoDesconto, TnTipoCampo::SmallInt)
      .AdicionarEm(bloco);
}

// What one operation queues goes with it when it fails halfway: the block
// keeps only the statements of the lines handled before.
template <class F>
decltype(auto) TudoOuNada(TBlockCommand& bloco, F&& operacao) {
  // Remembers the length of the block so that a failure cuts it back to that point. Only queued
  // statements are undone, not changes to the parameters or to the numbers handed out;
  // decltype(auto) lets an operation return a reference.
  const std::size_t antes = bloco.Quantidade();
  try {
    return operacao();
  } catch (...) {
    bloco.DescartarDesde(antes);
    throw;
  }
}

}  // namespace

// H.
inRuvUtilValeBase& TnRuvUtilValeBase::AdicionarBlock() {
  if (!FBlock) throw std::logic_error("A persistência do vale não foi preparada");
  // The return type is spelled out because a plain lambda would deduce a value from *this and not
  // a reference to the service.
  return TudoOuNada(*FBlock, [&]() -> inRuvUtilValeBase& {
    auto& p = Parametros();
    // A loan's line writes the instalment of the imported competence.
    if (!FEhValeNormal && p.CompetenciaInformada().EhZero()) throw std::runtime_error(kMsgCompetenciaParcelaInvalida);
    // The loan is located and its header queued before the instalments are read, since LerParcelas
    // needs the SEQ these two steps settle. Outside an import the caller supplies it.
    if (FEhImportacao) {
      LocalizarEmprestimo(conexao_, p);
      AdicionarCabecalhoEmprestimo(conexao_, p, FListaSeq, *FBlock);
    }
    const auto gravadas = LerParcelas(conexao_, p);

    // G. Clearing. Only the instalments that go are guarded: those not to be
    // paid that a payroll went by (ValidarDeleteParcela) and those a payroll
    // or termination of their competence discounted (J).
    const TnData competInformada = p.CompetenciaInformada();
    // The loop below lends these two fields to ValidarDeleteParcela, so the caller's values are
    // kept to be put back.
    const TnData competenciaAntes = p.Competencia();
    const int tipoAntes = p.TipoDesconto();
    // A normal advance clears every unpaid instalment, a loan only the one of the imported
    // competence. Each row is guarded just before its delete is queued, and a refusal drops the
    // deletes queued earlier in this call.
    for (const auto& g : gravadas) {
      if (g.tipoDesconto == kParcelaPaga) continue;
      if (!FEhValeNormal && g.compet != competInformada) continue;
      p.Competencia(g.compet).TipoDesconto(g.tipoDesconto);
      ValidarDeleteParcela();
      ValidarCalculoCompetencia(g.compet);
      AdicionarDeleteParcela(p, g, *FBlock);
    }
    p.Competencia(competenciaAntes).TipoDesconto(tipoAntes);

    // H.4. A competence whose paid instalment stays is not written again.
    if (FEhValeNormal) {
      // The window runs from the first competence to the start of the month after the last: three
      // instalments from 01/01 give 01/01 to 01/04.
      TnParametros hist;
      hist.Adicionar("pCodigoEmpresa", p.CodigoEmpresa())
          .Adicionar("pCodigoFuncContr", p.CodigoFuncContr())
          .Adicionar("pDataFim", p.CompetInicial().SomarMeses(p.NumeroParcela()).InicioDoMes())
          .Adicionar("pDataIni", p.CompetInicial());
      TnData ultimo;
      // With no instalments to generate there is no query and GerarParcelas returns none, so the
      // unpaid ones are cleared and nothing takes their place.
      if (p.NumeroParcela() > 0) {
        auto ds = conexao_.Abrir(TnRuvUtilValeSQL::SQLCarregarHistCalculo(), hist);
        ds->First();
        if (!ds->IsEmpty()) ultimo = ds->Valor(0).ComoData();
      }
      // The net value is still split over the full count. If January of three is already paid,
      // only February and March are queued, each with the amount of its own position.
      for (const auto& parcela : GerarParcelas(p, ultimo))
        if (!TemParcelaPaga(gravadas, parcela.Compet)) AdicionarInsertParcela(p, parcela, *FBlock);
    } else {
      // E. The loan's one instalment of the imported competence.
      TRecParcela parcela;
      parcela.Compet = competInformada;
      parcela.ValorParcela = p.ValorParcela();
      // Unlike a normal advance, no last payroll is looked up here: the choice to discount in
      // payroll decides the status alone.
      parcela.TipoDesconto = p.DescontarValeEmFolha() ? kParcelaPaga : kParcelaAPagar;
      if (!TemParcelaPaga(gravadas, parcela.Compet)) AdicionarInsertParcela(p, parcela, *FBlock);
    }
    return *this;
  });
}

// I.
bool TnRuvUtilValeBase::ConferirPeriodoComParcelaCalculada() {
  // True means a matching stored instalment was found and this call has dealt with the line; false
  // means it queued nothing.
  if (!FBlock) throw std::logic_error("A persistência do vale não foi preparada");
  return TudoOuNada(*FBlock, [&] {
    auto& p = Parametros();
    if (FEhImportacao) LocalizarEmprestimo(conexao_, p);
    // No SEQ after the lookup means the loan isn't stored, so it can't have an instalment to
    // check.
    if (p.CompetenciaInformada().EhZero() || p.Sequencia() <= 0) return false;
    auto ds = conexao_.Abrir(
        "SELECT P.COMPET FROM VALEPARCELA P WHERE P.CODIGOEMPRESA = :pCODIGOEMPRESA "
        "AND P.CODIGOFUNCCONTR = :pCODIGOFUNCCONTR AND P.DATAVALE = :pDATAVALE AND P.SEQ = :pSEQ "
        "AND P.COMPET = :pCOMPET AND P.TIPODESCONTO = 4",
        ParametrosValeUtilValeBase(p).Adicionar("pCOMPET", p.CompetenciaInformada()), 1);
    if (ds->IsEmpty()) return false;

    // The warning list is optional; without one the line is handled the same way, only silently.
    if (p.Avisos())
      p.Avisos()->AddInconsistencia(MensagemParcelaPagaNaImportacao(p.NrDoc(), p.CodigoFuncContr(), p.NomeFuncContr()));
    // The SEQ is known to be positive here, so this takes the update branch and never creates a
    // header.
    AdicionarCabecalhoEmprestimo(conexao_, p, FListaSeq, *FBlock);
    // When the period is already calculated the stored instalment is left alone and only the
    // loan's header is renewed.
    if (!p.PeriodoCalculado()) {
      using T = TnTipoCampo;
      auto g = TnSQLGenerator::New("VALEPARCELA", TnSQLGenerator::kUpdate);
      g->Campo("TIPODESCONTO", p.DescontarValeEmFolha() ? kParcelaPaga : kParcelaAPagar, T::SmallInt)
          .Campo("VALORPARCELA", p.ValorParcela(), T::FMTBCD)
          .Campo("VALORPAGO", TnDecimal(0), T::FMTBCD)
          .Campo("ORIGEMDADO", p.OrigemDado(), T::SmallInt)
          .Campo("CODIGOUSUARIO", p.CodigoUsuario(), T::SmallInt)
          .Campo("DATAHORALCTO", MomentoOuNulo(p.DataHoraLcto()), T::TimeStamp);
      CondicoesVale(*g, p);
      // Matches by competence without the status, unlike the delete, because this update itself
      // may change the status.
      g->Condicao("COMPET", p.CompetenciaInformada(), T::Date).AdicionarEm(*FBlock);
    }
    return true;
  });
}

}  // namespace corvane
