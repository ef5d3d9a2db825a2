/*
 * Prepares a lawsuit's periods for a multi-competence calculation and gathers what that
 * calculation reads. Preparar settles on a grouping period, applies the agreement and debt checks,
 * offers to clear GPS debts, then creates or clears the monthly periods under the grouping. The
 * steps share p_, the caller's parameters held by reference; ResolverAgrupador writes the grouping
 * code there and the later steps depend on it. Some refusals return false, while settled debts and
 * missing monthly periods raise exceptions. The grouping and the monthly periods have separate
 * transactions, so a failure in the second keeps the first.
 */
#include "nPreparacaoMultiCompet_U.h"

#include <stdexcept>
#include <string>

#include "corvane/calculation/nRuvDMPeriodoCalculoOutInf_U.h"
#include "corvane/raise/nCalculoPeriodosDissidio_U.h"
#include "corvane/raise/nDebitosDissidio_U.h"
#include "corvane/raise/nruvDPCalculoDissidio_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nSubstituirTexto_U.h"
#include "platform/payroll/engine/nTipoCalculo_U.h"
#include "platform/payroll/rules/nRegrasPeriodoCalculo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

using namespace fw;

namespace {

// CriarAgrupador creates the period module under this class and the instance name below, and
// destroys it by the same pair; creation and release must keep using identical names.
constexpr const char* kClassePeriodoCalculoMC = "TnRuvDMPeriodoCalculo";
constexpr const char* kInstanciaPeriodoCalculoMC = "PeriodoCalculoMultiCompet";
// The monthly integration whose differences go into the months' own payroll.
constexpr int kIntegracaoMensalSeparada = 5;

// A complementary period of a month under the grouping (:G), complementing
// the month's monthly period (:C).
constexpr const char* kSQLInsertPeriodoMC =
    "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
    "DATAFINALFOLHA, TIPOINTEGRACAO, TIPODCTOCOMPL, TIPOAPURACAOANTERIOR, DATAPGTO, DATAPGTODIRET, SEQ, "
    "CODIGOEMPRESAAGRUPADOR, CODIGOPERCALCULOAGRUPADOR, CODIGOEMPRESACOMPL, CODIGOPERCALCCOMPL, POSSUIPARCELAMENTO) "
    "VALUES (:E, :P, :T, :M, :M, :FimM, :TI, :TD, :TA, :DP, :DPD, 0, :E, :G, :E, :C, '0')";

// A saved backup of variable entries (EVENTOVARIAVELSALVO).
struct TnMapEventoVariavelSalvo {
  // These four values are what the import receives to find the saved entries; the entries
  // themselves are not loaded here.
  int CodigoEmpresa = 0, CodigoTipoCalc = 0;
  TnData Compet, DataPgto;
};

// A null column becomes a default TnData, so a saved backup without a payment date is still listed
// and handed on rather than failing while it is read.
TnData Data(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }

}  // namespace

// Runs the steps in a fixed order: the grouping code must be known before anything can be looked
// up under it, and the checks that refuse a run come before the first deletion. A grouping created
// in the first step stays in the database even when a later step returns false or throws.
bool TnPreparacaoMultiCompet::Preparar() {
  if (!ResolverAgrupador()) return false;
  // Read back from the database even when the grouping was just created, so that agrupador_ holds
  // the stored values whichever way the code was obtained.
  if (!LerAgrupadorMC(p_.FCodigoEmpresa, p_.FCodigoPerCalculoAgrupador, agrupador_)) {
    processo_.MsgTree(TnTipoMensagem::Erro, kMsgAgrupadorNaoEncontradoMC);
    return false;
  }
  if (!SemDissidio()) return false;
  VerificarDebitosBaixados();
  if (!LimparDebitosGPS()) return false;
  CriarPeriodosComplementares();
  // Read after the creation step, so the list can include the complementary periods just inserted;
  // reading it earlier would hand the calculation a list without them.
  periodos_ = PeriodosDoAgrupadorMC(p_.FCodigoEmpresa, p_.FCodigoPerCalculoAgrupador);
  rescisoes_ = RescisoesDoAgrupadorMC(p_.FCodigoEmpresa, p_.FCodigoPerCalculoAgrupador, p_.FFuncs);
  return true;
}

int TnPreparacaoMultiCompet::ProximoCodigoLivre(int inicio) const {
  if (inicio < 0)
    return static_cast<int>(PegarProximoCodigo("PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :E",
                                               {{"E", TnValor(p_.FCodigoEmpresa)}}));
  // Counts upwards, one query per code, until a code is free for this company. With 40 and 41
  // taken and 43 free, a start of 40 gives 42. Nothing is reserved, so a caller that queues an
  // insert must start its next search above the code it was given.
  int codigo = inicio;
  while (PegarTemRegistro("PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                          {{"E", TnValor(p_.FCodigoEmpresa)}, {"P", TnValor(codigo)}}))
    ++codigo;
  return codigo;
}

// ---------------------------------------------------------------- the grouping period

// Given no grouping, the lawsuit's: created when it has no period, offered
// when its first is one, refused when it has periods of other kinds.
bool TnPreparacaoMultiCompet::ResolverAgrupador() {
  // The value -1 stands for no grouping given. Any other code is accepted here without a look;
  // Preparar refuses it afterwards if LerAgrupadorMC finds nothing.
  if (p_.FCodigoPerCalculoAgrupador != -1) return true;
  const auto periodos = PeriodosDoProcessoMC(p_.FCodigoEmpresa, p_.FProcesso, p_.FProcessoAno, p_.FVara);
  if (periodos.empty()) {
    CriarAgrupador();
    return true;
  }
  // The decision rests on the first period returned, so it depends on the order
  // PeriodosDoProcessoMC gives. A first period of another type leads to the refusal below, even if
  // a grouping stands further down the list.
  if (periodos.front().tipoCalc == kTipoAgrupadorMC) {
    const std::string codigo = std::to_string(periodos.front().codigo);
    // The answer is the index of the button, so 0 is "Sim"; every other result cancels the run.
    if (nMessageDlg(kMsgAgrupadorEncontradoMC + std::string("\"") + codigo + "\"" + kMsgDesejaUtilizarMC,
                    TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) {
      processo_.MsgTree(TnTipoMensagem::AvisoFinal, kMsgProcessoCanceladoMC);
      return false;
    }
    // The code goes both to the panel and to p_: the panel then shows the grouping in use, and the
    // steps that follow read p_, not the panel.
    processo_.SetControlValues(kParamMCAgrupador, codigo);
    p_.FCodigoPerCalculoAgrupador = periodos.front().codigo;
    return true;
  }
  TnNoMensagem* titulo = processo_.MsgTree(TnTipoMensagem::ItemLista, kMsgPeriodosJaCriadosMC);
  for (const TnPeriodoProcessoMC& periodo : periodos)
    processo_.MsgTree(TnTipoMensagem::ItemLista, kMsgPeridoCalculoMC + std::to_string(periodo.codigo), titulo);
  return false;
}

// Through the period modules, so that their checks and save effects apply;
// committed on its own: a later failure leaves it for the next run.
void TnPreparacaoMultiCompet::CriarAgrupador() {
  // A negative initial code asks for the company's next free code; otherwise the search starts at
  // the code given on the panel, which is used itself when free.
  const int codigo = ProximoCodigoLivre(p_.FCodigoPerCalculoIni);
  TnDMConexao& conexao = processo_.Contexto().Conexao();
  // Called on both the success and the failure path, because the modules are created under fixed
  // names and would otherwise outlive this method.
  const auto liberar = [] {
    DestruirDMDefinitivo(kClassePeriodoCalculoMC, kInstanciaPeriodoCalculoMC);
    DestruirDMDefinitivo(kClassePeriodoCalculoOutInf, kInstanciaOutInfMultiCompet);
  };
  // Appends one record and saves it through the module's own Gravar. The dataset is opened first
  // when needed, since a record can't be appended to a closed one.
  const auto gravar = [](TnDMClientDataSet& dm, std::initializer_list<std::pair<const char*, TnValor>> valores) {
    TnClientDataSet& ds = dm.nClientDataSet();
    if (!ds.Active()) ds.Open();
    ds.Append();
    for (const auto& [campo, valor] : valores) ds.FieldByName(campo).DefinirValor(valor);
    dm.Gravar();
  };
  conexao.StartTransaction(1);
  try {
    auto& periodo = CriarDMDe<TnDMClientDataSet>(kClassePeriodoCalculoMC, nullptr, kInstanciaPeriodoCalculoMC);
    // The grouping sits in the month of the homologation, not in the range being calculated. A
    // homologation on 17/05/2023 gives a competence and start of 01/05/2023 and an end of
    // 31/05/2023; the calculated range is kept in the second record.
    gravar(periodo, {{"CODIGOEMPRESA", TnValor(p_.FCodigoEmpresa)},
                     {"CODIGOPERCALCULO", TnValor(codigo)},
                     {"CODIGOTIPOCALC", TnValor(kTipoAgrupadorMC)},
                     {"TIPOINTEGRACAO", TnValor(p_.FTipoIntegracao)},
                     {"TIPODCTOCOMPL", TnValor(p_.FTipoDctoCompl)},
                     {"TIPOAPURACAOANTERIOR", TnValor(p_.FTipoApuracaoAnterior)},
                     {"COMPET", TnValor(p_.FDataHomolg.InicioDoMes())},
                     {"DATAINICIALFOLHA", TnValor(p_.FDataHomolg.InicioDoMes())},
                     {"DATAFINALFOLHA", TnValor(p_.FDataHomolg.FimDoMes())},
                     {"DATAPGTO", TnValor(p_.FDataPgto)},
                     {"DATAPGTODIRET", TnValor(p_.FDataPgtoDiret)},
                     {"SEQ", TnValor(0)}});
    auto& outras = CriarDMDe<TnDMClientDataSet>(kClassePeriodoCalculoOutInf, nullptr, kInstanciaOutInfMultiCompet);
    // Carries the same code as the period saved just before and holds the lawsuit's
    // identification, by which a later run can find the grouping again. PERIODOFINAL is extended
    // to the last day of its month.
    gravar(outras, {{"CODIGOEMPRESA", TnValor(p_.FCodigoEmpresa)},
                    {"CODIGOPERCALCULO", TnValor(codigo)},
                    {"PROCESSO", TnValor(p_.FProcesso)},
                    {"PROCESSOANO", TnValor(p_.FProcessoAno)},
                    {"VARAJCJ", TnValor(p_.FVara)},
                    {"PERIODOINICIAL", TnValor(p_.FCompetIni)},
                    {"PERIODOFINAL", TnValor(p_.FCompetFim.FimDoMes())},
                    {"DATAHOMOLG", TnValor(p_.FDataHomolg)},
                    {"OBSERVACAO", TnValor(p_.FObservacao)}});
    conexao.Commit(1);
  } catch (...) {
    // The transaction may already have ended when the exception arrives, so it is rolled back only
    // if still open; the error then goes on to the caller.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    liberar();
    throw;
  }
  liberar();
  // Set after the commit, so p_ never names a grouping whose creation was undone.
  p_.FCodigoPerCalculoAgrupador = codigo;
  TnNoMensagem* titulo = processo_.MsgTree(TnTipoMensagem::Titulo, kMsgCriadoPeriodoAgrupador);
  processo_.MsgTree(TnTipoMensagem::Informacao, kMsgPeriodoAgrupador + std::to_string(codigo), titulo);
}

// Collects the grouping and its periods of the three kinds concerned, then reads the agreement
// code of each. A null or zero code means no agreement. The loop goes on after the first hit, so
// the tree gets a line for each one found.
bool TnPreparacaoMultiCompet::SemDissidio() {
  std::vector<int> codigos;
  for (const TnMapPeriodoCalculo& p : PeriodosDoAgrupadorMC(p_.FCodigoEmpresa, p_.FCodigoPerCalculoAgrupador))
    if (p.CODIGOTIPOCALC == static_cast<int>(payroll::TnTipoCalculoFolha::tcDiferencasSalariais) ||
        p.CODIGOTIPOCALC == p_.FCodigoTipoCalcCompl || p.CODIGOTIPOCALC == kTipoAgrupadorMC)
      codigos.push_back(p.CODIGOPERCALCULO);
  codigos.push_back(p_.FCodigoPerCalculoAgrupador);
  bool sem = true;
  for (const int codigo : codigos) {
    const TnValor d = PegarValorCampo("PERIODOCALCULO", "CODIGOSINDDISSIDIOEMP",
                                      "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                                      {{"E", TnValor(p_.FCodigoEmpresa)}, {"P", TnValor(codigo)}});
    if (d.EhNulo() || d.ComoInt64() == 0) continue;
    processo_.MsgTree(TnTipoMensagem::Erro, kMsgDissidioPresenteMC);
    sem = false;
  }
  return sem;
}

// ---------------------------------------------------------------- debts of earlier runs

void TnPreparacaoMultiCompet::VerificarDebitosBaixados() {
  // The grouping itself heads the list, so its own debts are checked even when no complementary
  // period exists yet.
  std::vector<int> periodos{p_.FCodigoPerCalculoAgrupador};
  TnParametros p{{"pCodigoEmpresa", TnValor(p_.FCodigoEmpresa)},
                 {"pCodigoTipoCalc", TnValor(p_.FCodigoTipoCalcCompl)},
                 {"pCodigoPerCalculo", TnValor(p_.FCodigoPerCalculoAgrupador)}};
  // The range limits are typed as dates for the BETWEEN comparison, which includes both ends.
  p.Tipado("pCompetIni", TnValor(p_.FCompetIni), TnTipoCampo::Date)
      .Tipado("pCompetFim", TnValor(p_.FCompetFim), TnTipoCampo::Date);
  auto ds = ExecutarSQL(
      "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :pCodigoEmpresa AND (COMPET BETWEEN "
      ":pCompetIni AND :pCompetFim) AND CODIGOTIPOCALC = :pCodigoTipoCalc AND CODIGOPERCALCULOAGRUPADOR = "
      ":pCodigoPerCalculo",
      p);
  for (ds->First(); !ds->Eof(); ds->Next()) periodos.push_back(ds->Fields(0).ComoInteger());
  for (const int periodo : periodos) {
    // A debt counts when its situation differs from 1 or when it has a protocol, whatever its
    // situation. With a null situation the first test is not true in SQL, so such a debt counts
    // through its protocol alone.
    const std::int64_t n = PegarQtdRegistro(
        "DEBITOFOLHA", "*",
        "CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOPERCALCULO = :pCodigoPerCalculo AND ((SITUACAODEBITO <> 1) OR "
        "(NOT CODIGOPROTOCOLO IS NULL))",
        {{"pCodigoEmpresa", TnValor(p_.FCodigoEmpresa)}, {"pCodigoPerCalculo", TnValor(periodo)}});
    // Raised instead of returned, so Preparar ends here and neither the GPS question nor the
    // clearing of periods is reached.
    if (n > 0) throw std::runtime_error(kMsgRecibosBaixadosDissidio);
  }
}

// The company GPS debts the lawsuit's calculations generated, cleared on "Sim".
bool TnPreparacaoMultiCompet::LimparDebitosGPS() {
  // The LIKE pattern matches on the beginning of the debt's origin, and DISTINCT names a debt once
  // even when several tax records point to it.
  auto ds = ExecutarSQL(
      "SELECT DISTINCT I.CHAVEDEBITOGPS FROM PERIODOCALCULO P JOIN IMPOSTOCALCULO I ON I.CODIGOEMPRESA = "
      "P.CODIGOEMPRESA AND I.CODIGOPERCALCULO = P.CODIGOPERCALCULO JOIN DEBITOGPS D ON D.CHAVEDEBITOGPS = "
      "I.CHAVEDEBITOGPS AND D.CODIGOEMPRESA = I.CODIGOEMPRESA AND D.CHAVEORIGEM LIKE :pOrigem WHERE "
      "P.CODIGOEMPRESAAGRUPADOR = :pCodigoEmpresa AND P.CODIGOPERCALCULOAGRUPADOR = :pCodigoPerCalculoAgrupador AND "
      "I.COMPROCESSO = :pComProcesso ORDER BY I.CHAVEDEBITOGPS",
      {{"pOrigem", TnValor("RUV-GPS(EMP)%")},
       {"pCodigoEmpresa", TnValor(p_.FCodigoEmpresa)},
       {"pCodigoPerCalculoAgrupador", TnValor(p_.FCodigoPerCalculoAgrupador)},
       {"pComProcesso", TnValor("1")}});
  // With no debts there is nothing to ask, and the run goes on without a question.
  if (ds->IsEmpty()) return true;
  std::string chaves;
  for (ds->First(); !ds->Eof(); ds->Next())
    chaves += (chaves.empty() ? "" : ",") + ds->Fields(0).ComoString();
  // Refusing the clearing stops the whole preparation, because Preparar returns on false; it does
  // not continue with the debts left in place.
  if (nMessageDlg(kMsgPerguntaDebitoGPS + chaves + "\r\n" + kMsgRealizarLimpezaImposto, TnTipoDialogo::Confirmacao,
                  {"Sim", "Não"}) != 0)
    return false;
  TnNoMensagem* titulo = processo_.MsgTree(TnTipoMensagem::AvisoFinal, kMsgDebitosEmpresa);
  // This happens before CriarPeriodosComplementares opens its transaction, so the rollback there
  // does not cover it.
  LimparDebitosGPSDoAgrupador(processo_, titulo, p_.FCodigoEmpresa, p_.FCodigoPerCalculoAgrupador, p_.FCompetIni,
                              p_.FCompetFim);
  return true;
}

// ---------------------------------------------------------------- complementary periods

void TnPreparacaoMultiCompet::LimparPeriodo(TBlockCommand& bloco, int periodo, TnData mes) const {
  for (const char* tabela : {"DEBITOFOLHA", "FUNCPERCALCULO"}) {
    // The parameters are moved into the queued command, so each table needs a set of its own, with
    // the contract selection built again for it.
    TnParametros p{{"pLimpaEmpresa", TnValor(p_.FCodigoEmpresa)}, {"pLimpaPeriodo", TnValor(periodo)}};
    const std::string contratos = p_.Contratos(mes.InicioDoMes(), mes.FimDoMes(), p, "pContr");
    bloco.Adicionar(std::string("DELETE FROM ") + tabela +
                        " WHERE CODIGOEMPRESA = :pLimpaEmpresa AND CODIGOPERCALCULO = :pLimpaPeriodo AND "
                        "CODIGOFUNCCONTR IN (" + contratos + ")",
                    std::move(p));
  }
}

// Every month of the range, created or cleared together in one transaction;
// a month without its monthly period undoes them all.
void TnPreparacaoMultiCompet::CriarPeriodosComplementares() {
  TnDMConexao& conexao = processo_.Contexto().Conexao();
  TAutoExecBlockCommand bloco(conexao, 500);
  TnNoMensagem* titulo = nullptr;
  const auto cabecalho = [&](const char* texto) {
    if (!titulo) titulo = processo_.MsgTree(TnTipoMensagem::Titulo, texto);
  };
  // Looks up a month's periods of one type, in code order, so callers that read the first row get
  // the lowest code. The monthly period is searched without the grouping, since it exists
  // independently of the lawsuit; the complementary ones are searched under it. COMPET is compared
  // by equality, so mes must be the exact date stored for the month.
  const auto periodoDoMes = [&](TnData mes, int tipo, bool doAgrupador) {
    TnParametros p{{"E", TnValor(p_.FCodigoEmpresa)}, {"T", TnValor(tipo)}};
    p.Tipado("M", TnValor(mes), TnTipoCampo::Date);
    std::string condicao = "CODIGOEMPRESA = :E AND COMPET = :M AND CODIGOTIPOCALC = :T";
    if (doAgrupador) {
      condicao += " AND CODIGOPERCALCULOAGRUPADOR = :G";
      p.Adicionar("G", TnValor(p_.FCodigoPerCalculoAgrupador));
    }
    return ExecutarSQL("SELECT CODIGOPERCALCULO, DATAPGTO, DATAPGTODIRET FROM PERIODOCALCULO WHERE " + condicao +
                           " ORDER BY CODIGOPERCALCULO",
                       p);
  };
  const auto mensalDoMes = [&](TnData mes) {
    auto mensal = periodoDoMes(mes, kTipoMensalMC, false);
    if (mensal->IsEmpty()) {
      // The lines already written speak of months that the rollback is about to undo, so the tree
      // is emptied before the error is raised.
      processo_.LimparMsgTreeLista();
      throw std::runtime_error(SubstituirSemCaixa(kFmtCompetenciaSemPeriodo, "%0:s", mes.ParaTextoBR()));
    }
    return mensal;
  };
  const auto inserir = [&](int codigo, int tipo, TnData mes, const TnClientDataSet& mensal) {
    // A collective-agreement run is paid when its month was.
    const auto pagamento = [&](const char* coluna, TnData painel) {
      // If the month was paid on 05/02 and the panel says 20/06, a type 6 period gets 05/02 and a
      // type 7 period gets 20/06. A null date in the monthly period falls back to the panel's.
      const TnField& f = mensal.FieldByName(coluna);
      return tipo == kTipoFolhaDissidioMC && !f.EhNulo() ? f.ComoData() : painel;
    };
    TnParametros p{{"E", TnValor(p_.FCodigoEmpresa)},
                   {"P", TnValor(codigo)},
                   {"T", TnValor(tipo)},
                   {"TI", TnValor(p_.FTipoIntegracao)},
                   {"TD", TnValor(p_.FTipoDctoCompl)},
                   {"TA", TnValor(p_.FTipoApuracaoAnterior)},
                   {"G", TnValor(p_.FCodigoPerCalculoAgrupador)},
                   {"C", mensal.FieldByName("CODIGOPERCALCULO").Valor()}};
    p.Tipado("M", TnValor(mes), TnTipoCampo::Date)
        .Tipado("FimM", TnValor(mes.FimDoMes()), TnTipoCampo::Date)
        .Tipado("DP", TnValor(pagamento("DATAPGTO", p_.FDataPgto)), TnTipoCampo::Date)
        .Tipado("DPD", TnValor(pagamento("DATAPGTODIRET", p_.FDataPgtoDiret)), TnTipoCampo::Date);
    // Only queued here; code that needs the row in the database must call ExecutarTodos first.
    bloco.Adicionar(kSQLInsertPeriodoMC, std::move(p));
  };
  conexao.StartTransaction(1);
  try {
    bloco.LimparCommands();
    // The saved entries of the range's complementary periods.
    std::vector<TnMapEventoVariavelSalvo> backup;
    {
      TnParametros p{{"pCodigoTipocalc", TnValor(p_.FCodigoTipoCalcCompl)}, {"pCodigoEmpresa", TnValor(p_.FCodigoEmpresa)}};
      p.Tipado("pDataInicial", TnValor(p_.FCompetIni), TnTipoCampo::Date)
          .Tipado("pDataFinal", TnValor(p_.FCompetFim), TnTipoCampo::Date);
      auto ds = ExecutarSQL(
          "SELECT EVS.CODIGOEMPRESA, EVS.COMPET, EVS.CODIGOTIPOCALC, EVS.DATAPGTO FROM EVENTOVARIAVELSALVO EVS WHERE "
          "EVS.CODIGOTIPOCALC = :pCodigoTipocalc AND EVS.CODIGOEMPRESA = :pCodigoEmpresa AND EVS.COMPET BETWEEN "
          ":pDataInicial AND :pDataFinal ORDER BY EVS.CODIGOEMPRESA, EVS.COMPET",
          p);
      for (ds->First(); !ds->Eof(); ds->Next())
        backup.push_back({ds->FieldByName("CODIGOEMPRESA").ComoInteger(), ds->FieldByName("CODIGOTIPOCALC").ComoInteger(),
                          Data(ds->FieldByName("COMPET")), Data(ds->FieldByName("DATAPGTO"))});
    }
    bool importar = false;
    if (!backup.empty()) {
      // Asked once for the whole range and before any month is touched. Index 0 imports, 1 goes on
      // without importing, and any other answer takes the Abort path.
      const int resposta = nMessageDlg(kMsgImportarBackupMC, TnTipoDialogo::Confirmacao, {"Sim", "Não", "Cancelar"});
      if (resposta != 0 && resposta != 1) Abort();
      importar = resposta == 0;
    }
    int codigo = p_.FCodigoPerCalculoAgrupador;
    // The end is inclusive: with a final competence of 31/03, the month 01/03 is still processed
    // and 01/04 ends the loop.
    for (TnData mes = p_.FCompetIni; !(p_.FCompetFim < mes); mes = mes.SomarMeses(1)) {
      // Starts above the last code handed out, because inserts still in the queue are not yet
      // visible to the search. From grouping 100, with all higher codes free, three months get
      // 101, 102 and 103. A month that already has its period uses up a number too, which leaves a
      // gap.
      codigo = ProximoCodigoLivre(codigo + 1);
      auto existente = periodoDoMes(mes, p_.FCodigoTipoCalcCompl, true);
      // An existing period keeps its code and dates; just the selected workers' results are
      // cleared. The jump to the next month also means that saved entries are imported into new
      // periods alone.
      if (!existente->IsEmpty()) {
        cabecalho(kMsgExcluidoDadosComplementares);
        const int periodo = existente->Fields(0).ComoInteger();
        LimparPeriodo(bloco, periodo, mes);
        processo_.MsgTree(TnTipoMensagem::Informacao, kMsgPeriodoCompl + std::to_string(periodo), titulo);
        continue;
      }
      cabecalho(kMsgCriadoPeriodosComplementares);
      auto mensal = mensalDoMes(mes);
      inserir(codigo, p_.FCodigoTipoCalcCompl, mes, *mensal);
      for (const TnMapEventoVariavelSalvo& salvo : backup) {
        if (!importar || salvo.CodigoEmpresa != p_.FCodigoEmpresa || !(salvo.Compet == mes)) continue;
        // The new period is written first: the entries go into it.
        bloco.ExecutarTodos();
        payroll::ImportarDadosEventoVariavelSalvoparaEventoVariavel(conexao, true, p_.FCodigoEmpresa, codigo,
                                                                     salvo.CodigoTipoCalc, salvo.Compet, salvo.DataPgto);
        // One backup per month is imported; further ones for the same month are passed over.
        break;
      }
      processo_.MsgTree(TnTipoMensagem::Informacao, kMsgPeriodoCompl + std::to_string(codigo), titulo);
    }
    // A second pass with the same scheme for the type 6 periods. codigo carries on from the first
    // pass, so the new codes stay clear of those just queued.
    if (p_.FTipoDctoCompl == kDescontoReclamatoriaMC) {
      for (TnData mes = p_.FCompetIni; !(p_.FCompetFim < mes); mes = mes.SomarMeses(1)) {
        codigo = ProximoCodigoLivre(codigo + 1);
        auto existente = periodoDoMes(mes, kTipoFolhaDissidioMC, true);
        if (!existente->IsEmpty()) {
          const int periodo = existente->Fields(0).ComoInteger();
          LimparPeriodo(bloco, periodo, mes);
          processo_.MsgTree(TnTipoMensagem::Informacao, kMsgPeriodoFolhaDissidio + std::to_string(periodo), titulo);
          continue;
        }
        auto mensal = mensalDoMes(mes);
        inserir(codigo, kTipoFolhaDissidioMC, mes, *mensal);
        processo_.MsgTree(TnTipoMensagem::Informacao, kMsgPeriodoFolhaDissidioCriado + std::to_string(codigo), titulo);
      }
    }
    // Called inside this transaction and on the same connection, after the months have passed the
    // check for their monthly periods.
    ReabrirCompetencias();
    // The grouping's own results are cleared too, with the workers chosen by the month of the
    // payment date instead of a month of the range.
    LimparPeriodo(bloco, p_.FCodigoPerCalculoAgrupador, p_.FDataPgto);
    processo_.MsgTree(TnTipoMensagem::Informacao, kMsgPeriodoAgrupador + std::to_string(p_.FCodigoPerCalculoAgrupador),
                      titulo);
    // Whatever is still queued must run before the commit, or it would fall outside the
    // transaction.
    bloco.ExecutarTodos();
    conexao.Commit(1);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
}

// The differences go into the months' own payroll: their closed eSocial
// competences are reopened, when the payment falls in the first month.
void TnPreparacaoMultiCompet::ReabrirCompetencias() {
  if (p_.FTipoIntegracao != kIntegracaoMensalSeparada) return;
  // Both ends count: for a first competence of March 2024, a payment on 01/03 or 31/03 reopens and
  // one on 01/04 does not.
  if (p_.FDataPgto < p_.FCompetIni.InicioDoMes() || p_.FCompetIni.FimDoMes() < p_.FDataPgto) return;
  TnDMConexao& conexao = processo_.Contexto().Conexao();
  const auto fechamentos = bookkeeping::TnRuveSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(
      conexao, p_.FCodigoEmpresa, p_.FCompetIni, p_.FCompetFim, 1, bookkeeping::kColunaCodigoTransacao);
  std::string competencias;
  for (const bookkeeping::TnEventoFechamentoCompetencia& f : fechamentos) {
    bookkeeping::TnRuveSocialGravarEventoS1298::ReabrirCompetencia(conexao, p_.FCodigoEmpresa, f.compet, f.indApuracao,
                                                      "TnruvDPCalculoMultiCompet");
    competencias += (competencias.empty() ? "" : ", ") + f.compet.ParaTextoMesAno();
  }
  // When no closing was found there is nothing to announce, and the message is skipped.
  if (competencias.empty()) return;
  nMessageDlg(kMsgPeriodosReabertosMC + competencias + "\r\n" + kMsgForamReabertosMC, TnTipoDialogo::Confirmacao,
              {"ok"});
}

}  // namespace corvane
