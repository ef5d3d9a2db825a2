/*
 * Creates, fills and calculates the complementary terminations of a raise, then copies their items
 * into the raise's differences periods. ProcessarRescisoes runs its steps in a fixed order around
 * FCurRescisao, the list that CarregarRescisoes reads back from the database once the rows exist.
 * TransferirEventosRescisao walks the same list, so it has nothing to copy until
 * ProcessarRescisoes has run on this object. Writes to the termination and calculation tables go
 * through GravarEmBlocoDissidio. A failure while creating is logged and the run continues, while a
 * failure while transferring is thrown to the caller.
 */
#include "nRescisoesDissidio_U.h"

#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nSubstituirTexto_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/rules/nRegrasFeriasRescisao_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

using namespace fw;

// The raise's complementary termination of each normal termination the
// condition (%CONDICAO%, on RESCISAO C) selects: the next sequence of the
// contract, its dismissal's figures, the raise and the payment date; the
// calculated columns start at zero.
const char* const kTextoInsRescisaoDissidio =
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, CODIGOPERCALCULO, AVISOPREVIO, "
    "CODIGOCAUSA, CODIGOSAQUE, TIPOAFASTSEFIP, TIPOAFASTCAGED, TIPOAFASTRAIS, CODIGOMOTDEM, DATAAVPREVIO, "
    "INICIOCONTAGEM, REPOSICAOVAGA, NOVOEMPREGOAVPREVIO, DISPENSAAVPREVIO, CUMPRIUJORNADAINTEGRALSEMAFAST, "
    "JORNADATRABSABCOMPENSEMAFAST, DIASAVISOTRAB, DIASAVINDEN, DIASAVREAV, DATARESC, DATAPGTORESC, DIASTRAB, "
    "DIASAVPROP, AVISOPREPROPFERIAS, AVISOPREPROP13, DIASESTABIL, DIASGRATIF, SALFINAL, FGTSMESANT, AVOSFERIASPROP, "
    "AVOSFERIASIND, AVOS13PROP, SALDOFGTS, REMMESANT, REMMESANT13, VALORMESANT, REMMESANTRECOL, REMMESANT13RECOL, "
    "VALORMESANTRECOL, REMMES, REMMES13, VALORMES, REMMESRECOL, REMMES13RECOL, VALORMESRECOL, REMINDEN, REMINDEN13, "
    "VALORINDEN, REMINDENRECOL, REMINDEN13RECOL, VALORINDENRECOL, REMMULTA, VALORMULTA, REMMULTARECOL, "
    "VALORMULTARECOL, BASEINSS, DEDUCAO, SALFAMILIA, FGTSRECOL, VALORINSS, REMUNRESCISAO, REMUNSEGDESEMPANT, "
    "REMUNSEGDESEMPPEN, REMUNSEGDESEMPULT, REMUNULT6MESES, JAMMESANT, JAMMES, JAMINDEN, JAMMULTA, CODIGOUSUARIO, "
    "DATAHORALCTO, ORIGEMDADO, CODIGOSINDDISSIDIOEMP, DIASSALDOSALARIO) "
    "SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, (SELECT MAX(R.COMPLEMENTAR) + 1 FROM RESCISAO R WHERE R.CODIGOEMPRESA = "
    "C.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR), :pInsTipo, C.CODIGOPERCALCULO, C.AVISOPREVIO, "
    "C.CODIGOCAUSA, C.CODIGOSAQUE, C.TIPOAFASTSEFIP, C.TIPOAFASTCAGED, C.TIPOAFASTRAIS, C.CODIGOMOTDEM, C.DATAAVPREVIO, "
    "C.INICIOCONTAGEM, C.REPOSICAOVAGA, C.NOVOEMPREGOAVPREVIO, C.DISPENSAAVPREVIO, C.CUMPRIUJORNADAINTEGRALSEMAFAST, "
    "C.JORNADATRABSABCOMPENSEMAFAST, C.DIASAVISOTRAB, C.DIASAVINDEN, C.DIASAVREAV, C.DATARESC, :pInsPgto, C.DIASTRAB, "
    "C.DIASAVPROP, C.AVISOPREPROPFERIAS, C.AVISOPREPROP13, C.DIASESTABIL, C.DIASGRATIF, C.SALFINAL, C.FGTSMESANT, "
    "C.AVOSFERIASPROP, C.AVOSFERIASIND, C.AVOS13PROP, C.SALDOFGTS, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
    "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, C.CODIGOUSUARIO, CURRENT_TIMESTAMP, :pInsOrigem, "
    ":pInsDissidio, C.DIASSALDOSALARIO FROM RESCISAO C WHERE C.COMPLEMENTAR = 1 AND %CONDICAO%";

namespace {

// Structure codes of the items never taken into a differences period.
constexpr const char* kEstruturasNaoCopiadas =
    "('98.03.01', '98.03.02', '98.03.03', '98.06.01', '98.06.02', '98.06.03', '98.03.04', '98.03.05', '96.01.03', "
    "'96.01.05', '97.02.01', '97.02.03', '98.01.16', '01.01.16.02', '01.01.16.04')";
// The SQL in this file also writes this 5 as a literal, in CondicaoRescisao, in the deletes and in
// the payment date lookup. A new value has to go into all of them.
constexpr int kTipoRescisaoDissidio = 5;

}  // namespace

// Returns the condition text and puts the parameters it names into p, so the text and p must go
// into the same statement. The text expects the termination table under the alias C.
std::string TnRescisoesDissidio::CondicaoRescisao(int empresa, TnParametros& p) const {
  const TnData inicio = competIni_.InicioDoMes();
  const std::string contratos = selecao_.Contratos(inicio, alteracao_, p, true, 0, "pRescContr");
  p.Adicionar("pRescEmpresa", TnValor(empresa));
  p.Adicionar("pRescDissidio", TnValor(selecao_.dissidio));
  p.Tipado("pRescIni", TnValor(inicio), TnTipoCampo::Date);
  p.Tipado("pRescFim", TnValor(alteracao_.FimDoMes()), TnTipoCampo::Date);
  // The salary row must start after the dismissal and take effect within the notice days.
  // Dismissed on 10/03 with 30 notice days, the limit is 09/04: a raise effective on 01/04
  // qualifies, one effective on 10/04 does not. The last clause excludes a contract only when both
  // of its halves hold. This raise's own type 5 rows do not count as another type, so a second run
  // is not blocked by the first; a type 5 row of a different raise does count.
  return "C.CODIGOEMPRESA = :pRescEmpresa AND EXISTS (" + contratos +
         ") AND C.DATARESC BETWEEN :pRescIni AND :pRescFim AND EXISTS (SELECT 1 FROM FUNCSALARIO S WHERE "
         "S.CODIGOEMPRESA = C.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND S.CODIGOSINDDISSIDIOEMP = "
         ":pRescDissidio AND S.DATAINICIAL > C.DATARESC AND S.DATAEFEITO <= {TIMESTAMPADD(DAY, coalesce(C.DIASAVINDEN + "
         "C.DIASAVREAV , 0), C.DATARESC)}) AND NOT (EXISTS (SELECT 1 FROM RESCISAOMOVIM M WHERE M.CODIGOEMPRESA = "
         "C.CODIGOEMPRESA AND M.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND M.ORIGEMDADO = 2) AND EXISTS (SELECT 1 FROM "
         "RESCISAO R2 WHERE R2.CODIGOEMPRESA = C.CODIGOEMPRESA AND R2.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND "
         "R2.TIPORESCISAO <> 1 AND NOT (R2.TIPORESCISAO = 5 AND R2.CODIGOSINDDISSIDIOEMP = :pRescDissidio)))";
}

// The list is read after the rows are created because their sequences are assigned by the insert.
// Entries are imported before the engine runs, so that it finds them in the movement. If the
// creation fails, the later steps still run, on whatever rows of the raise the database then
// holds.
void TnRescisoesDissidio::ProcessarRescisoes(const std::vector<int>& empresas) {
  GerarRescisoesComplementares(empresas);
  CarregarRescisoes();
  ImportarMovimentoRescisao();
  CalcularRescisoes();
  AtualizarDataPgtoRescCompl();
}

// The companies' complementary terminations of the raise are replaced in
// one transaction; a failure is an error line and the run goes on.
void TnRescisoesDissidio::GerarRescisoesComplementares(const std::vector<int>& empresas) {
  // Captured by reference in both lambdas and reassigned when the creation starts, so an error
  // line hangs under the last title opened.
  TnNoMensagem* pai = processo_.MsgTree(TnTipoMensagem::Titulo, kMsgExcluindoRescisoesEfetivacao);
  TnDMConexao& conexao = processo_.Contexto().Conexao();
  GravarEmBlocoDissidio(conexao, [&](TBlockCommand& bloco) {
    for (const int empresa : empresas) {
      // The raise's terminations of the selection go with their rows and debts.
      TnParametros p;
      // A row inserted by an earlier run carries its dismissal's date and notice days, so the same
      // condition finds it again. The added type and raise tests keep the normal termination out
      // of the deletes.
      const std::string condicao = CondicaoRescisao(empresa, p) +
                                   " AND C.TIPORESCISAO = 5 AND C.CODIGOSINDDISSIDIOEMP = :pRescDissidio";
      // The child tables go first: their rows are found through the RESCISAO row they belong to,
      // and once that is deleted the EXISTS would match nothing. The same p serves all these
      // statements, so it is not moved.
      for (const char* tabela : {"DEBITOFOLHA", "RESCISAOEVENTO", "RESCISAORATEIO", "RESCISAOMOVIM", "RESCISAOIRRF"})
        bloco.Adicionar(std::string("DELETE FROM ") + tabela +
                            " T WHERE EXISTS (SELECT 1 FROM RESCISAO C WHERE C.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
                            "C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR AND C.COMPLEMENTAR = T.COMPLEMENTAR AND " +
                            condicao + ")",
                        p);
      bloco.Adicionar("DELETE FROM RESCISAO C WHERE " + condicao, p);
      pai = processo_.MsgTree(TnTipoMensagem::Titulo, kMsgCriandoRescisoes);
      TnParametros q;
      // Built again into its own parameters, since the delete's condition is narrowed to type 5
      // and the insert must start from the normal termination. The insert takes MAX(COMPLEMENTAR)
      // + 1, so it has to follow the deletes: a contract with sequences 1 and 2, where 2 belonged
      // to this raise, gets 2 again instead of 3.
      const std::string cond = CondicaoRescisao(empresa, q);
      q.Adicionar("pInsTipo", TnValor(kTipoRescisaoDissidio));
      q.Tipado("pInsPgto", TnValor(pagamento_), TnTipoCampo::Date);
      q.Adicionar("pInsOrigem", TnValor(1));
      q.Adicionar("pInsDissidio", TnValor(selecao_.dissidio));
      // A statement registered under this name for the connection's type takes the place of the
      // built-in text. It must use the same parameter names and hold the %CONDICAO% mark.
      const std::string* texto = PegarSQLNomeado(kSQLInsRescisaoDissidio, conexao.PegarTipoCon());
      bloco.Adicionar(SubstituirSemCaixa(texto ? *texto : kTextoInsRescisaoDissidio, "%CONDICAO%", cond), std::move(q));
    }
  }, [&](const std::exception& e) {
    processo_.MsgTree(TnTipoMensagem::Erro, e.what(), pai);
    processo_.Mensagens().SetarIconErro(pai);
  });
}

void TnRescisoesDissidio::CarregarRescisoes() {
  // Emptied first, so that a second run does not list, and calculate, the same terminations twice.
  FCurRescisao.clear();
  TnParametros p{{"D", TnValor(selecao_.dissidio)}};
  const std::string contratos = selecao_.Contratos(competIni_, alteracao_, p, true, 0, "pCurResc");
  // Any type but 1 is accepted here, which is wider than the type 5 rows created above. The order
  // matters to CalcularRescisoes, which walks the list as it stands: within a contract the lower
  // sequence is calculated first.
  auto ds = ExecutarSQL("SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, C.COMPLEMENTAR, C.DATARESC FROM RESCISAO C WHERE "
                        "C.CODIGOSINDDISSIDIOEMP = :D AND C.TIPORESCISAO <> 1" +
                            selecao_.FiltrarEmpresas("C.CODIGOEMPRESA", p) + " AND EXISTS (" + contratos +
                            ") ORDER BY C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, C.COMPLEMENTAR",
                        p);
  for (ds->First(); !ds->Eof(); ds->Next())
    FCurRescisao.push_back({ds->FieldByName("CODIGOEMPRESA").ComoInteger(), ds->FieldByName("CODIGOFUNCCONTR").ComoInteger(),
                            ds->FieldByName("COMPLEMENTAR").ComoInteger(), ds->FieldByName("DATARESC").ComoData()});
}

// The worker's fixed and variable entries the movement lacks.
void TnRescisoesDissidio::ImportarMovimentoRescisao() {
  TnDMConexao& conexao = processo_.Contexto().Conexao();
  for (const TnRescisaoEfetivacao& r : FCurRescisao)
    payroll::ImportarEvFixVarParaRescisaoMovim(conexao, r.empresa, r.contrato, r.dataResc, r.complementar);
}

// The engine calculates each termination as the termination module does; a
// refusal ends the run.
void TnRescisoesDissidio::CalcularRescisoes() {
  for (const TnRescisaoEfetivacao& r : FCurRescisao) {
    // A new calculation object for each termination, so no setting or result of one contract
    // reaches the next. Nothing is caught here: an exception leaves ProcessarRescisoes before the
    // payment dates are written.
    payroll::TCalculoFolha calculo;
    calculo.CodigoTipoCalc = static_cast<int>(payroll::TnTipoCalculoFolha::tcRescisaoComplementar);
    calculo.Empresas = std::to_string(r.empresa);
    calculo.Contratos = std::to_string(r.contrato);
    calculo.Complementar = r.complementar;
    // The process's own control is lent by pointer, so all the calculations of the run share one.
    calculo.ControleBaixas = &processo_.BaixaAutomatica();
    calculo.ExecutarCalculo(processo_.Contexto().Conexao());
  }
}

// The contract's complementary payment date: its latest of this raise's
// terminations of the selection.
void TnRescisoesDissidio::AtualizarDataPgtoRescCompl() {
  // One entry for each company and contract, holding the latest date seen. Sequences paid on 05/04
  // and 05/05 leave 05/05, whatever order they come in.
  std::map<std::pair<int, int>, TnData> datas;
  for (const TnRescisaoEfetivacao& r : FCurRescisao) {
    // The list may hold types other than 5; for those this lookup finds no row, gives null and
    // they are skipped.
    const TnValor pgto = PegarValorCampo(
        "RESCISAO", "DATAPGTORESC", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND COMPLEMENTAR = :C AND TIPORESCISAO = 5",
        {{"E", TnValor(r.empresa)}, {"F", TnValor(r.contrato)}, {"C", TnValor(r.complementar)}});
    if (pgto.EhNulo()) continue;
    TnData& d = datas[{r.empresa, r.contrato}];
    // A new entry starts as a default TnData, which must compare below any real date for the first
    // payment date to be taken.
    if (d < pgto.ComoData()) d = pgto.ComoData();
  }
  for (const auto& [chave, data] : datas)
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATAPGTORESCCOMPL = :D WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F",
                      TnParametros{{"E", TnValor(chave.first)}, {"F", TnValor(chave.second)}}
                          .Tipado("D", TnValor(data), TnTipoCampo::Date));
}

// Each termination's items replace the worker's items and apportionment in
// the raise's differences period of its month.
void TnRescisoesDissidio::TransferirEventosRescisao() {
  // The numbering restarts with each transfer, because the apportionment rows it counted are
  // deleted and written again.
  FDicSequenciaRateio.clear();
  GravarEmBlocoDissidio(processo_.Contexto().Conexao(), [&](TBlockCommand& bloco) {
    for (const TnRescisaoEfetivacao& r : FCurRescisao) {
      // The period is found by the first day of the dismissal's month: a dismissal on 17/03/2025
      // looks for COMPET 01/03/2025. The contract must already be listed in that period.
      const TnValor periodo = PegarValorCampo(
          "PERIODOCALCULO P", "P.CODIGOPERCALCULO",
          "P.CODIGOEMPRESA = :E AND P.CODIGOSINDDISSIDIOEMP = :D AND P.CODIGOTIPOCALC = 5 AND P.COMPET = :M AND "
          "EXISTS (SELECT 1 FROM FUNCPERCALCULO FPC WHERE FPC.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
          "FPC.CODIGOPERCALCULO = P.CODIGOPERCALCULO AND FPC.CODIGOFUNCCONTR = :F)",
          TnParametros{{"E", TnValor(r.empresa)}, {"D", TnValor(selecao_.dissidio)}, {"F", TnValor(r.contrato)}}
              .Tipado("M", TnValor(r.dataResc.InicioDoMes()), TnTipoCampo::Date));
      // Without a differences period for the month, the termination is passed over before any
      // delete, so nothing of the worker is removed.
      if (periodo.EhNulo()) continue;
      const int p = periodo.ComoInteger();
      const TnParametros chave{{"E", TnValor(r.empresa)}, {"P", TnValor(p)}, {"F", TnValor(r.contrato)},
                               {"C", TnValor(r.complementar)}};
      const std::string copiaveis =
          " AND COALESCE(E.CODIGOESTRUT, '') NOT IN " + std::string(kEstruturasNaoCopiadas) +
          " AND (I.CODIGOEVENTO < 5000 OR I.CODIGOEVENTO IN (5041, 5043))";
      // The worker's whole content in the period goes, not just the items about to be copied, so
      // an item absent from the termination does not linger there.
      for (const char* tabela : {"CALCULOEVENTO", "CALCULORATEIO"})
        bloco.Adicionar(std::string("DELETE FROM ") + tabela +
                            " WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :F",
                        chave);
      auto itens = ExecutarSQL(
          "SELECT I.CODIGOEVENTO, I.BASEEVENTO, I.REFEREVENTO, I.VALOREVENTO FROM RESCISAOEVENTO I LEFT JOIN EVENTO E ON "
          "E.CODIGOEVENTO = I.CODIGOEVENTO WHERE I.CODIGOEMPRESA = :E AND I.CODIGOFUNCCONTR = :F AND I.COMPLEMENTAR = :C" +
              copiaveis,
          chave);
      for (itens->First(); !itens->Eof(); itens->Next()) {
        // A copy of the key for each row, since it is moved into the block and chave is still
        // needed by the queries and the next rows.
        TnParametros v = chave;
        v.Adicionar("V", itens->FieldByName("CODIGOEVENTO").Valor());
        v.Adicionar("B", itens->FieldByName("BASEEVENTO").Valor());
        v.Adicionar("R", itens->FieldByName("REFEREVENTO").Valor());
        v.Adicionar("VL", itens->FieldByName("VALOREVENTO").Valor());
        v.Adicionar("U", TnValor(processo_.Contexto().CodigoUsuario()));
        bloco.Adicionar("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, "
                        "BASEEVENTO, REFEREVENTO, VALOREVENTO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO) VALUES (:E, :P, "
                        ":F, :V, :B, :R, :VL, :U, CURRENT_TIMESTAMP, 1)",
                        std::move(v));
      }
      // Sorted by the old sequence, so the new numbering keeps the rows of an item in their order
      // and closes gaps: old sequences 1 and 3 are written as 1 and 2.
      auto rateio = ExecutarSQL(
          "SELECT I.CODIGOEVENTO, I.CODIGOCENTROCUSTO, I.CODIGOOUTEMP, I.BASEEVENTO, I.REFEREVENTO, I.VALOREVENTO FROM "
          "RESCISAORATEIO I LEFT JOIN EVENTO E ON E.CODIGOEVENTO = I.CODIGOEVENTO WHERE I.CODIGOEMPRESA = :E AND "
          "I.CODIGOFUNCCONTR = :F AND I.COMPLEMENTAR = :C" + copiaveis + " ORDER BY I.CODIGOEVENTO, I.SEQ",
          chave);
      for (rateio->First(); !rateio->Eof(); rateio->Next()) {
        const int evento = rateio->FieldByName("CODIGOEVENTO").ComoInteger();
        // A missing key is created as 0, so the first row of an item gets 1. The key includes the
        // period and the contract, so each worker's items are numbered apart.
        int& seq = FDicSequenciaRateio[{r.empresa, p, r.contrato, evento}];
        ++seq;
        TnParametros v = chave;
        v.Adicionar("V", TnValor(evento));
        v.Adicionar("S", TnValor(seq));
        v.Adicionar("CC", rateio->FieldByName("CODIGOCENTROCUSTO").Valor());
        v.Adicionar("OE", rateio->FieldByName("CODIGOOUTEMP").Valor());
        v.Adicionar("B", rateio->FieldByName("BASEEVENTO").Valor());
        v.Adicionar("R", rateio->FieldByName("REFEREVENTO").Valor());
        v.Adicionar("VL", rateio->FieldByName("VALOREVENTO").Valor());
        v.Adicionar("U", TnValor(processo_.Contexto().CodigoUsuario()));
        bloco.Adicionar("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, "
                        "CODIGOCENTROCUSTO, CODIGOOUTEMP, BASEEVENTO, REFEREVENTO, VALOREVENTO, CODIGOUSUARIO, "
                        "DATAHORALCTO, ORIGEMDADO) VALUES (:E, :P, :F, :V, :S, :CC, :OE, :B, :R, :VL, :U, "
                        "CURRENT_TIMESTAMP, 1)",
                        std::move(v));
      }
    }
  }, [&](const std::exception& e) {
    // Thrown from the failure handler, so the caller's run stops here, unlike in
    // GerarRescisoesComplementares, and the database's own reason follows the fixed message.
    throw std::runtime_error(std::string(kMsgNaoGravouRescisoesEventos) + " " + e.what());
  });
}

}  // namespace corvane
