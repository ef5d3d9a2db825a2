/*
 * Keeps the receipts of intermittent workers and drives their calculation. Choosing a convocation
 * suggests competence, payment date and days. CalcularIntermitente first asks
 * VerificarPeriodoCalculo whether the worker's month can take the receipt in, then runs the
 * receipt, and starts the monthly calculation after it succeeds. Saving keeps the calculation
 * history in step with the receipt and leaves two flags, integrarAposGravar_ and
 * recalcularAposGravar_, which Gravar acts on after the commit. The movement and apportionment
 * open as details keyed by the receipt's row.
 */
#include "nRuvDMReciboIntermitente_U.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nJanelaMovimentoIntermitente_U.h"
#include "nruvOCalculoIntermitente_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nControleConexao_U.h"
#include "platform/framework/modules/nControleMemCalc_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nLogDB_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nMergeUpsert_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/rules/nControleUsuario_U.h"
#include "platform/payroll/rules/nDatasConvocacao_U.h"
#include "platform/report/nRelatorioDocumento_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosReciboIntermitente{
    .categoria = menu::kIntermitente,
    .caption = "Recibo Intermitente",
    .ordem = 30,
    .tabela = "RECIBOINTERMITENTE",
    .sql = "SELECT T.* FROM RECIBOINTERMITENTE T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOCONVOCACAO, "
           "T.COMPET, T.CODIGOTIPOCALC, T.SEQRECIBOINTERMITENTE",
    .separador = true};
constexpr TnFatosClasse kFatosConsultaReciboIntermitente =
    ConsultaDe(kFatosReciboIntermitente, {.categoria = menu::kConsultaHistoricos,
                                          .caption = "Consulta Convocação - Recibo Intermitente",
                                          .ordem = 100,
                                          .direito = TnDireitoClasse::NaoControlado});

// The worker's monthly period at the competence.
constexpr const char* kSQLPeriodoCompetencia =
    "select pc.CodigoTipoCalc, pc.Compet from PeriodoCalculo pc join FuncPerCalculo fpc on fpc.CodigoEmpresa = "
    "pc.CodigoEmpresa and fpc.CodigoPerCalculo = pc.CodigoPerCalculo where pc.CodigoEmpresa = :pCodigoEmpresa and "
    "fpc.CodigoFuncContr = :pCodigoFuncContr and pc.Compet = :pCompet and pc.CodigoTipoCalc = 1 order by 1";
// The worker's latest competence among monthly and type-8 periods.
constexpr const char* kSQLPeriodosSuperiores =
    "select pc.CodigoTipoCalc, max(pc.Compet) Compet from PeriodoCalculo pc where pc.CodigoEmpresa = :pCodigoEmpresa "
    "and (pc.CodigoTipoCalc = 1 or pc.CodigoTipoCalc = 8) and exists(select 1 from FuncPerCalculo FP where "
    "FP.CodigoEmpresa = :pCodigoEmpresa and FP.CodigoEmpresa = PC.CodigoEmpresa and FP.CodigoPerCalculo = "
    "PC.CodigoPerCalculo and FP.CodigoFuncContr = :pCodigoFuncContr ) group by pc.CodigoTipoCalc order by 2 desc, 1";
// The month's debt of the worker, paid or protocolled.
constexpr const char* kSQLDebitoBaixado =
    "Select count(*) encontrou from DebitoFolha D left join PeriodoCalculo P on P.CodigoEmpresa = D.CodigoEmpresa and "
    "P.CodigoPerCalculo = D.CodigoPerCalculo Where D.CodigoEmpresa = :pCodigoEmpresa and D.CodigoFuncContr = "
    ":pCodigoFuncContr and ((D.TipoMovimento = 1 and P.CodigoTipoCalc = 1 and P.Compet = :pCompet) or "
    "(D.TipoMovimento = 5 and D.DataInicialFerias = :pDataInicialFerias)) and (D.SituacaoDebito <> 1 or not "
    "D.CodigoProtocolo is null)";
// The key stops at the competence, as in the merge of GravarHistoricoCalculo, so the two address
// the same history row.
constexpr const char* kSQLExcluirHistorico =
    "delete from FUNCCONTRINTERMHSCALC where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr "
    "and CodigoConvocacao = :pCodigoConvocacao and Compet = :pCompet";

// A null date becomes the zero date, which callers test with EhZero.
TnData Data(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }
// Null reads as 0, so the SQL parameters filled from it are never null.
int InteiroDelta(const TnDelta& d, const char* nome) {
  const TnValor v = PegarValorDelta(d, nome);
  return v.EhNulo() ? 0 : v.ComoInteger();
}

// Just the text "1" switches on; "0", an empty text or anything else is off.
bool SwitchSim(const char* nome) {
  const std::string v = PegarValorExternalVar(nome);
  return v == "1";
}

}  // namespace

// Read anew on each call, so a switch changed while the module is open counts from the next
// question on.
bool UsaRateioIntermitente() { return SwitchSim("gUtilRateio"); }
bool UsaRateioGerencialIntermitente() { return SwitchSim("gRateioGerencial"); }

// ---------------------------------------------------------------- life cycle

TnRuvDMReciboIntermitente::TnRuvDMReciboIntermitente()
    : janelaMovimento_(std::make_unique<TnJanelaMovimentoIntermitente>(*this)) {}
// Defined here, where the window's header is included, because destroying the unique_ptr needs the
// complete type.
TnRuvDMReciboIntermitente::~TnRuvDMReciboIntermitente() = default;

void TnRuvDMReciboIntermitente::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // A detail is offered when its class is registered in this installation.
  if (nFindClass(kClasseIntermitenteEvento))
    AddInfoDetalhe({.classe = kClasseIntermitenteEvento,
                    .camposMestre = kChaveReciboIntermitente,
                    .camposDetalhe = kChaveReciboIntermitente,
                    .nome = {},
                    .titulo = "Intermitente Evento"});
  // Both details hang on the receipt's key. When a class is absent no entry is added, and
  // AbrirMovimento or AbrirRateio then finds none and reports the process as unavailable.
  for (const auto& [classe, titulo] : {std::pair{kClasseIntermitenteMovim, kCaptionMovimentoIntermitente},
                                       std::pair{kClasseIntermitenteRateio, kCaptionRateioIntermitente}})
    if (nFindClass(classe))
      AddInfoDetalhe({.classe = classe,
                      .camposMestre = kChaveReciboIntermitente,
                      .camposDetalhe = kChaveReciboIntermitente,
                      .nome = {},
                      .titulo = titulo});
  TnActionList& lista = ActionsDataSet();
  // Returns the same action it was given, so that its address can be kept for HabilitarAcoes.
  auto daForm = [](TnAction& a) -> TnAction& {
    a.SetCategoria(kCategoriaAcoesProcesso).SetCriarHTTP(true).SetSemMenu(true).SetControlaDireito(false);
    return a;
  };
  actMovimento_ = &daForm(CriarToolButton(
      lista, kActReciboIntermMovim, kCaptionMovimentoIntermitente,
      {.imageIndex = 210, .shortCut = "Ctrl+M", .onExecute = [this](TnAction&) { AbrirMovimento(); }}));
  actCalcular_ = &daForm(CriarToolButton(
      lista, kActCalcularIntermitente, kCaptionCalcularIntermitente,
      {.imageIndex = 48, .shortCut = "F9", .hint = "Executar Processo", .onExecute = [this](TnAction&) {
         CalcularIntermitente();
       }}));
  actRateio_ = &daForm(CriarToolButton(
      lista, kActIntermitenteRateio, kCaptionRateioIntermitente,
      {.imageIndex = 55, .shortCut = "Ctrl+R", .onExecute = [this](TnAction&) { AbrirRateio(); }}));
  // The state at opening; HabilitarAcoes repeats the condition whenever it enables the actions
  // again.
  actRateio_->SetEnabled(UsaRateioIntermitente() || UsaRateioGerencialIntermitente());
  // The receipt's payslip, where a report of that name is installed.
  if (nFindClass(kRelatorioReciboIntermitente))
    CriarActAbrirProcesso(*this, {.nome = "ImprimirReciboIntermitente",
                                  .caption = report::kCaptionImprimirDocumento,
                                  .classeProcesso = kRelatorioReciboIntermitente,
                                  .camposOrigem = "CODIGOEMPRESA;CODIGOFUNCCONTR",
                                  .parametrosDestino = std::string(report::documento::kCodigoEmpresa) + ";" +
                                                       report::documento::kContratos});
  controleMemCalc_ = std::make_unique<TnControleMemCalc>(*this, "DATAPGTO");
}

void TnRuvDMReciboIntermitente::DataModuleDestroy() {
  // The window and the memory control were both built on this module, so they are let go before
  // the base takes it down.
  janelaMovimento_->Soltar();
  controleMemCalc_.reset();
  TnDMClientDataSet::DataModuleDestroy();
}

void TnRuvDMReciboIntermitente::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // The days are worked out by AtualizarDiasCalculo from the convocation and competence, so they
  // are not open to typing.
  EdEnabledField("DIASCALCULO", false);
}

void TnRuvDMReciboIntermitente::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  // The defaults belong to a new row, on the call that names no field. Without this test a later
  // change of one field would put them back over the user's values.
  if (campo || ds.State() != TnDataSetState::dsInsert) return;
  // Type 1 and sequence 1 are also what CalcularIntermitente hands to the driver as fixed values.
  ds.FieldByName("CODIGOTIPOCALC").DefinirValor(TnValor(std::int16_t{1}));
  ds.FieldByName("SEQRECIBOINTERMITENTE").DefinirValor(TnValor(1));
  ds.FieldByName("GEROUTRANSACAOESOCIAL1200").DefinirValor(TnValor(std::string("0")));
  ds.FieldByName("GEROUTRANSACAOESOCIAL1210").DefinirValor(TnValor(std::string("0")));
}

void TnRuvDMReciboIntermitente::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (!nClientDataSet().EmEdicao()) return;
  if (campo.Nome() == "CODIGOCONVOCACAO") {
    // The order matters: the payment date and the days both look at the competence, which the
    // first step may have just filled in.
    SugerirCompetencia();
    SugerirDataPagamento();
    AtualizarDiasCalculo();
  } else if (campo.Nome() == "COMPET") {
    AtualizarDiasCalculo();
  }
}

// ---------------------------------------------------------------- the days and suggestions

// The convocation's days inside the competence's month.
int TnRuvDMReciboIntermitente::CalcularDiasCalculo() const {
  // Clips the convocation to the competence's month and counts both ends. For 20/02/2025 to
  // 10/03/2025, competence 01/02 gives 20 to 28 February, 9 days; 01/03 gives 1 to 10 March, 10
  // days; 01/04 gives 0.
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("CODIGOCONVOCACAO").EhNulo()) return 0;
  const auto datas = payroll::PegarDatasConvocacao(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                                   InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
                                                   InteiroOuZero(ds.FieldByName("CODIGOCONVOCACAO")));
  // A convocation not found, or without one of its dates, counts no days.
  if (!datas || datas->inicial.EhZero() || datas->final.EhZero()) return 0;
  const TnData compet = Data(ds.FieldByName("COMPET"));
  TnData inicio = datas->inicial, fim = datas->final;
  // With no competence yet the whole convocation counts: 19 days in the example above.
  if (!compet.EhZero()) {
    // The lower bound is the competence date itself, which covers the whole month when it is the
    // first day.
    if (compet > inicio) inicio = compet;
    if (fim > compet.FimDoMes()) fim = compet.FimDoMes();
  }
  // An end before the start means that the convocation does not touch the month. The 1 added makes
  // a single day count as 1 and not 0.
  return fim < inicio ? 0 : fim.Dias() - inicio.Dias() + 1;
}

void TnRuvDMReciboIntermitente::AtualizarDiasCalculo() {
  TnClientDataSet& ds = nClientDataSet();
  // The field can be written just while the row is being edited or inserted.
  if (!ds.EmEdicao()) return;
  ds.FieldByName("DIASCALCULO").DefinirValor(TnValor(static_cast<std::int16_t>(CalcularDiasCalculo())));
}

void TnRuvDMReciboIntermitente::SugerirCompetencia() {
  TnClientDataSet& ds = nClientDataSet();
  std::optional<payroll::TnDatasConvocacao> datas;
  if (!ds.FieldByName("CODIGOCONVOCACAO").EhNulo())
    datas = payroll::PegarDatasConvocacao(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                          InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
                                          InteiroOuZero(ds.FieldByName("CODIGOCONVOCACAO")));
  // A convocation inside one month leaves a single possible competence. One from 05/03 to 20/03
  // qualifies, one from 20/02 to 10/03 does not.
  const bool mesmoMes = datas && !datas->inicial.EhZero() && datas->inicial.InicioDoMes() == datas->final.InicioDoMes();
  // Fills in the first day of that month, 01/03/2025 for 05/03 to 20/03/2025. A competence already
  // present is kept.
  if (mesmoMes && ds.FieldByName("COMPET").EhNulo())
    ds.FieldByName("COMPET").DefinirValor(TnValor(datas->inicial.InicioDoMes()));
  // The field closes when the month is settled by the convocation. It opens again when the
  // convocation spans months, is cleared or is not found.
  EdEnabledField("COMPET", !mesmoMes);
}

void TnRuvDMReciboIntermitente::SugerirDataPagamento() {
  TnClientDataSet& ds = nClientDataSet();
  // A payment date already present is never replaced.
  if (ds.FieldByName("CODIGOCONVOCACAO").EhNulo() || !ds.FieldByName("DATAPGTO").EhNulo()) return;
  const auto datas = payroll::PegarDatasConvocacao(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                                   InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
                                                   InteiroOuZero(ds.FieldByName("CODIGOCONVOCACAO")));
  const TnData compet = Data(ds.FieldByName("COMPET"));
  // Suggests the convocation's last day, provided it begins in the competence's month. For 20/02
  // to 10/03, competence 01/02 suggests 10/03, while 01/03 suggests nothing.
  if (datas && !compet.EhZero() && datas->inicial.InicioDoMes() == compet.InicioDoMes())
    ds.FieldByName("DATAPGTO").DefinirValor(TnValor(datas->final));
}

// ---------------------------------------------------------------- checks

void TnRuvDMReciboIntermitente::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const TnData compet = Data(ds.FieldByName("COMPET"));
  TnDMConexao& con = Contexto().Conexao();
  // The competence is both ends of the range checked. Imports go through this check too, and skip
  // the next one.
  payroll::TnDMControleUsuario::ValidarAcaoUsuarioRuv(con, empresa, 0, compet, compet);
  if (!Importacao()) bookkeeping::TneSocialUtil::ValidarPeriodoApuracaoeSocial(con, empresa, compet);
}

bool TnRuvDMReciboIntermitente::ExisteDebitoBaixado(TnData compet) {
  const TnClientDataSet& ds = nClientDataSet();
  // The convocation's first day is needed for the second half of the query, where a type 5 debt is
  // matched by its DataInicialFerias and not by a period. If no convocation is found, an empty
  // date is bound.
  const auto datas = payroll::PegarDatasConvocacao(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                                   InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
                                                   InteiroOuZero(ds.FieldByName("CODIGOCONVOCACAO")));
  auto r = ExecutarSQL(kSQLDebitoBaixado, {{"pCodigoEmpresa", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
                                           {"pCodigoFuncContr", InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))},
                                           {"pCompet", compet},
                                           {"pDataInicialFerias", datas ? datas->inicial : TnData()}});
  return !r->Eof() && !r->Fields(0).EhNulo() && r->Fields(0).ComoInteger() != 0;
}

// Decides what a change of the receipt means for the worker's month, asking in order: is there a
// monthly period, is it the latest one, has its debt been settled. The first answer that stands in
// the way is returned and the later queries are not run.
TnEstadoPeriodoIntermitente TnRuvDMReciboIntermitente::VerificarPeriodoCalculo() {
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const int contrato = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"));
  const TnData compet = Data(ds.FieldByName("COMPET"));
  auto mensal = ExecutarSQL(kSQLPeriodoCompetencia,
                            {{"pCodigoEmpresa", empresa}, {"pCodigoFuncContr", contrato}, {"pCompet", compet}});
  // With no monthly period there is nothing to integrate, and the receipt is handled alone.
  if (mensal->Eof()) return TnEstadoPeriodoIntermitente::SemMensal;
  auto ultimos = ExecutarSQL(kSQLPeriodosSuperiores, {{"pCodigoEmpresa", empresa}, {"pCodigoFuncContr", contrato}});
  if (ultimos->Eof()) return TnEstadoPeriodoIntermitente::IntegrarMensal;
  // The query sorts by competence downwards, so its first row is the latest. A type 8 period
  // counts as well: with competence 03/2025 and a type 8 period in 12/2025, the first row differs
  // and the answer is PeriodosSuperiores.
  if (ultimos->Fields(1).ComoData() != compet) return TnEstadoPeriodoIntermitente::PeriodosSuperiores;
  return ExisteDebitoBaixado(compet) ? TnEstadoPeriodoIntermitente::DebitoBaixado
                                     : TnEstadoPeriodoIntermitente::IntegrarMensal;
}

// Looks by company, contract, convocation and competence, without type or sequence; one item is
// enough.
bool TnRuvDMReciboIntermitente::ExisteItemCalculado() const {
  const TnClientDataSet& ds = nClientDataSet();
  return PegarTemRegistro("INTERMITENTEEVENTO", "CODIGOEMPRESA",
                          "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOCONVOCACAO = :V AND COMPET = :M",
                          {{"E", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
                           {"C", InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))},
                           {"V", InteiroOuZero(ds.FieldByName("CODIGOCONVOCACAO"))},
                           {"M", Data(ds.FieldByName("COMPET"))}});
}

bool TnRuvDMReciboIntermitente::ConfirmarRecalculo() const {
  // The answer is the button's index, so 0 is "Sim". Changing the order of the buttons would turn
  // the answer round.
  return nMessageDlg(kPerguntaRecalculoIntermitente, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

// ---------------------------------------------------------------- the calculation

void TnRuvDMReciboIntermitente::PrepararIntegracaoMensal() {
  // This prepares the monthly calculation without starting it. The callers start it later through
  // their own reference to the driver, so they count on PegarExecutarIntermitente handing out the
  // same one.
  const TnClientDataSet& ds = nClientDataSet();
  PegarExecutarIntermitente()->PrepararCalculoNormal(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                                     InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
                                                     Data(ds.FieldByName("COMPET")));
}

// The connection control is off for the run and back as it was afterwards,
// also when the run fails.
void TnRuvDMReciboIntermitente::CalcularIntermitente() {
  const TnConexaoSemControle semControle;
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && !ds.EmEdicao()) return;
  // A row missing part of its key leaves without a message. This comes before the actions are
  // disabled, so there is nothing to restore.
  for (const char* campo : {"CODIGOEMPRESA", "COMPET", "CODIGOCONVOCACAO", "CODIGOFUNCCONTR"})
    if (ds.FieldByName(campo).EhNulo()) return;
  // From here on each way out has to enable the actions again, which is why the catch does it as
  // well as the normal end.
  HabilitarAcoes(false);
  // Taken outside the try because the catch needs it to clear ControleMemCalc.
  const auto driver = PegarExecutarIntermitente();
  try {
    const bool simulacao = controleMemCalc_ && controleMemCalc_->Estado() == TnEstadoMemCalc::Simulacao;
    bool integrar = false;
    // In test mode or in a simulation the periods are not consulted, integrar stays false and the
    // monthly calculation is left alone.
    if (!ModoTeste() && !fw::ModoTeste() && !simulacao) {
      switch (VerificarPeriodoCalculo()) {
        case TnEstadoPeriodoIntermitente::IntegrarMensal:
          // The month is prepared ahead of the receipt's run and started after it, once the result
          // has been checked.
          PrepararIntegracaoMensal();
          integrar = true;
          break;
        case TnEstadoPeriodoIntermitente::PeriodosSuperiores: driver->NotificarCalculoSuperior();
        case TnEstadoPeriodoIntermitente::DebitoBaixado: driver->NotificarDebitoBaixado();
        case TnEstadoPeriodoIntermitente::SemMensal: break;
      }
    }
    const TnData compet = Data(ds.FieldByName("COMPET"));
    driver->Empresas = std::to_string(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")));
    driver->Funcs = std::to_string(InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")));
    driver->CodigoConvocacao = InteiroOuZero(ds.FieldByName("CODIGOCONVOCACAO"));
    driver->Compet = compet;
    // The run covers the competence's month: 01/03/2025 gives 01/03/2025 to 31/03/2025.
    driver->DataInicial = compet;
    driver->DataFinal = compet.FimDoMes();
    // The payment date is not among the fields required above; when null it goes in as the zero
    // date.
    driver->DataPgto = Data(ds.FieldByName("DATAPGTO"));
    driver->LogarDB = LogarDB(*this);
    // Lent as a bare pointer and still owned by this module. It is cleared after the run and in
    // the catch, so that the driver does not keep a control that DataModuleDestroy frees.
    driver->ControleMemCalc = controleMemCalc_.get();
    driver->Recalcular = true;
    driver->CodigoTipoCalculoReciboIntermitente = 1;
    driver->SeqReciboIntermitente = 1;
    driver->Executar();
    driver->ControleMemCalc = nullptr;
    payroll::TCalculoFolha* interm = driver->CalculoInterm();
    // A receipt the engine did not calculate fails on every face, with the
    // engine's warnings as its message.
    if (interm && (interm->Resultados().empty() || interm->ContratosComFalha() > 0 || interm->Avisos().TemErro()))
      throw std::runtime_error(interm->Avisos().ObterMensagensEmString());
    // Reached once the receipt has passed the check above, so a failed receipt does not start the
    // month.
    if (integrar && driver->CalculoNormal()) {
      // The receipt's time message is handed to the monthly calculation before that starts, with a
      // blank line after it to part it from what follows.
      if (interm && !interm->MensagemTempo().empty())
        driver->CalculoNormal()->AdicionarMensagemTempo(interm->MensagemTempo() + "\r\n\r\n");
      driver->IniciarCalculoNormal();
    }
  } catch (...) {
    // The error goes on to the caller after this. The refreshes at the end are skipped, since they
    // follow a completed run.
    driver->ControleMemCalc = nullptr;
    HabilitarAcoes(true);
    throw;
  }
  HabilitarAcoes(true);
  AtualizarSelecao();
  AtualizarItens();
}

void TnRuvDMReciboIntermitente::HabilitarAcoes(bool habilitar) {
  // An import or a headless run leaves the actions as they are.
  if (Importacao() || Headless()) return;
  if (actCalcular_) actCalcular_->SetEnabled(habilitar);
  if (actMovimento_) actMovimento_->SetEnabled(habilitar);
  // The apportionment needs its switch besides the request, so the end of a calculation does not
  // enable it in a company that uses neither kind.
  if (actRateio_) actRateio_->SetEnabled(habilitar && (UsaRateioIntermitente() || UsaRateioGerencialIntermitente()));
}

// The host's selection follows the receipt's contract, when it carries one.
void TnRuvDMReciboIntermitente::AtualizarSelecao() {
  // TemContexto is asked before Contexto() is used further down.
  if (ModoTeste() || fw::ModoTeste() || !TemContexto() || nClientDataSet().IsEmpty()) return;
  TnDMSelecao* selecao = SelecaoAtivaSeExiste(Contexto());
  // A selection without a contract parameter is left as it is, because there is nothing in it to
  // set.
  if (!selecao || !selecao->Params().FindParam("CODIGOFUNCCONTR")) return;
  selecao->SetarValor("CODIGOFUNCCONTR", nClientDataSet().FieldByName("CODIGOFUNCCONTR").Valor());
}

void TnRuvDMReciboIntermitente::AtualizarItens() {
  // Brings the receipt's items up to date after the run, for the receipt's company.
  AtualizarDM(kClasseIntermitenteEvento, {}, InteiroOuZero(nClientDataSet().FieldByName("CODIGOEMPRESA")));
}

// ---------------------------------------------------------------- windows

namespace {
// Points into the module's own list of details, so the result is not to be kept beyond it. It is
// null when DataModuleCreate did not register the class.
const TnInfoDetalhe* InfoDetalheDe(const TnDMClientDataSet& dm, const char* classe) {
  for (const TnInfoDetalhe& info : dm.InfoDetalhes())
    if (IguaisSemCaixa(info.classe, classe)) return &info;
  return nullptr;
}
}  // namespace

// The movement of the receipt's row, with the lock the periods decide. On
// the desktop a modal window, closed before this returns; elsewhere the
// detail stays open for its page, and its closing closes the window.
void TnRuvDMReciboIntermitente::AbrirMovimento() {
  const TnInfoDetalhe* info = InfoDetalheDe(*this, kClasseIntermitenteMovim);
  // An unavailable process is reported even when there is no receipt; an empty list of receipts
  // just returns.
  if (!info) throw EAction(MensagemProcessoIndisponivel(kCaptionMovimentoIntermitente));
  if (nClientDataSet().IsEmpty()) return;
  // DepoisCriarDetalhe is where the new detail is handed to janelaMovimento_, which follows it
  // from then on.
  CriarDetalhe(*info);
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  // Without a presenter there is no modal window to wait for, so the detail must not be destroyed
  // here.
  if (!instancias.TemApresentador()) return;
  try {
    TnDM& form = instancias.ShowForm(kClasseIntermitenteMovim, "Modal");
    instancias.DestruirDM(&form);
  } catch (...) {
    // The window is closed on failure too; otherwise janelaMovimento_ would go on following a
    // detail whose form never finished.
    janelaMovimento_->Fechar();
    throw;
  }
  janelaMovimento_->Fechar();
}

// Works like AbrirMovimento but without a lock, so janelaMovimento_ takes no part and there is
// nothing to close afterwards.
void TnRuvDMReciboIntermitente::AbrirRateio() {
  const TnInfoDetalhe* info = InfoDetalheDe(*this, kClasseIntermitenteRateio);
  if (!info) throw EAction(MensagemProcessoIndisponivel(kCaptionRateioIntermitente));
  if (nClientDataSet().IsEmpty()) return;
  CriarDetalhe(*info);
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  if (!instancias.TemApresentador()) return;
  TnDM& form = instancias.ShowForm(kClasseIntermitenteRateio, "Modal");
  instancias.DestruirDM(&form);
}

void TnRuvDMReciboIntermitente::DepoisCriarDetalhe(TnDMClientDataSet& detalhe, const TnInfoDetalhe& info) {
  TnDMClientDataSet::DepoisCriarDetalhe(detalhe, info);
  // Just the movement is followed; other details open without a lock from this module.
  if (IguaisSemCaixa(info.classe, kClasseIntermitenteMovim)) janelaMovimento_->Acompanhar(detalhe);
}

bool TnRuvDMReciboIntermitente::DetalheVisivel(const TnInfoDetalhe& info) const {
  // The same condition enables actRateio_, so the detail and its button agree. Change both
  // together.
  if (IguaisSemCaixa(info.classe, kClasseIntermitenteRateio))
    return UsaRateioIntermitente() || UsaRateioGerencialIntermitente();
  return TnDMClientDataSet::DetalheVisivel(info);
}

// The open movement's lock follows the receipt's row.
void TnRuvDMReciboIntermitente::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  janelaMovimento_->AplicarTrava();
}

// ---------------------------------------------------------------- saving

void TnRuvDMReciboIntermitente::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  const TnClientDataSet& ds = nClientDataSet();
  // An import skips the eSocial check but not the period check below.
  if (!Importacao())
    bookkeeping::TneSocialUtil::ValidarPeriodoApuracaoeSocial(Contexto().Conexao(),
                                                               InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                                               Data(ds.FieldByName("COMPET")));
  // Cleared first, so that a flag left by an earlier deletion does not pass for this one.
  integrarAposGravar_ = false;
  switch (VerificarPeriodoCalculo()) {
    case TnEstadoPeriodoIntermitente::IntegrarMensal:
      // Prepared now, while the receipt's row can still be read for its contract and competence.
      // The calculation starts in Gravar, after the deletion is committed.
      PrepararIntegracaoMensal();
      integrarAposGravar_ = true;
      break;
    case TnEstadoPeriodoIntermitente::PeriodosSuperiores: PegarExecutarIntermitente()->NotificarCalculoSuperior();
    case TnEstadoPeriodoIntermitente::DebitoBaixado: PegarExecutarIntermitente()->NotificarDebitoBaixado();
    case TnEstadoPeriodoIntermitente::SemMensal: break;
  }
}

// Inserts the receipt's history row or, when the key exists, updates it in the same statement. A
// new row starts with status 1.
void TnRuvDMReciboIntermitente::GravarHistoricoCalculo(const TnDelta& delta) {
  TMergeUpsert u;
  u.tabela = "FUNCCONTRINTERMHSCALC";
  u.aliasDestino = "D";
  u.aliasOrigem = "O";
  // Type and sequence are not part of the key, so another receipt of the same convocation and
  // competence takes over the existing row.
  u.chave = {{"CODIGOEMPRESA", {}}, {"CODIGOFUNCCONTR", {}}, {"CODIGOCONVOCACAO", {}}, {"COMPET", {}}};
  u.colunas = {{"CODIGOTIPOCALC", {}}, {"SEQRECIBOINTERMITENTE", {}}, {"STATUS", {}}};
  // A history row already calculated or closed keeps its status.
  u.atualizar = std::vector<std::string>{"CODIGOTIPOCALC", "SEQRECIBOINTERMITENTE"};
  u.restricao = "PKFUNCCONTRINTERMHSCALC";
  // The source is the receipt as it stands in the table, so this must run after the record has
  // been written; before that, a new receipt would yield no row to merge.
  u.origem =
      "Select RI.CodigoEmpresa, RI.CodigoFuncContr, RI.CodigoConvocacao, RI.Compet, RI.CODIGOTIPOCALC, "
      "RI.SEQRECIBOINTERMITENTE, cast(1 as integer) Status from RECIBOINTERMITENTE RI where RI.CodigoEmpresa = "
      ":pCodigoEmpresa and RI.CodigoFuncContr = :pCodigoFuncContr and RI.CodigoConvocacao = :pCodigoConvocacao and "
      "RI.Compet = :pCompet and RI.CODIGOTIPOCALC = :pCODIGOTIPOCALC and RI.SEQRECIBOINTERMITENTE = "
      ":pSEQRECIBOINTERMITENTE";
  TnDMConexao& con = Contexto().Conexao();
  const TnValor compet = PegarValorDelta(delta, "COMPET");
  // The statement is built for the connection's type of database, as the merge syntax differs
  // between engines.
  con.Executar(TMontarSQLMergeUpsert(con.PegarTipoCon()).MontarSQL(u),
               {{"pCodigoEmpresa", InteiroDelta(delta, "CODIGOEMPRESA")},
                {"pCodigoFuncContr", InteiroDelta(delta, "CODIGOFUNCCONTR")},
                {"pCodigoConvocacao", InteiroDelta(delta, "CODIGOCONVOCACAO")},
                {"pCompet", compet.EhNulo() ? TnValor(TnData()) : compet},
                {"pCODIGOTIPOCALC", InteiroDelta(delta, "CODIGOTIPOCALC")},
                {"pSEQRECIBOINTERMITENTE", InteiroDelta(delta, "SEQRECIBOINTERMITENTE")}});
}

void TnRuvDMReciboIntermitente::ExcluirHistoricoCalculo(const TnDelta& delta) {
  // The key comes from the delta, the record being applied, and not from the dataset's current
  // row.
  Contexto().Conexao().Executar(kSQLExcluirHistorico,
                                {{"pCodigoEmpresa", InteiroDelta(delta, "CODIGOEMPRESA")},
                                 {"pCodigoFuncContr", InteiroDelta(delta, "CODIGOFUNCCONTR")},
                                 {"pCodigoConvocacao", InteiroDelta(delta, "CODIGOCONVOCACAO")},
                                 {"pCompet", PegarValorDelta(delta, "COMPET")}});
}

// A deleted receipt's items go with it, so that no month takes them in.
void TnRuvDMReciboIntermitente::ExcluirItensCalculados(const TnDelta& delta) {
  // Narrower than the history's deletion: type and sequence count too, so the items of another
  // sequence in the same competence stay.
  Contexto().Conexao().Executar(
      "DELETE FROM INTERMITENTEEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOCONVOCACAO = :V AND "
      "COMPET = :M AND CODIGOTIPOCALC = :T AND SEQRECIBOINTERMITENTE = :S",
      {{"E", InteiroDelta(delta, "CODIGOEMPRESA")},
       {"C", InteiroDelta(delta, "CODIGOFUNCCONTR")},
       {"V", InteiroDelta(delta, "CODIGOCONVOCACAO")},
       {"M", PegarValorDelta(delta, "COMPET")},
       {"T", InteiroDelta(delta, "CODIGOTIPOCALC")},
       {"S", InteiroDelta(delta, "SEQRECIBOINTERMITENTE")}});
}

void TnRuvDMReciboIntermitente::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  // A deletion clears the history and the items and returns before the recalculation flag is set,
  // since there is no receipt left to calculate.
  if (kind == TnUpdateKind::ukDelete) {
    ExcluirHistoricoCalculo(delta);
    ExcluirItensCalculados(delta);
    return;
  }
  GravarHistoricoCalculo(delta);
  // An imported receipt is saved without the offer, which would stop the import with a question.
  recalcularAposGravar_ = !Importacao();
}

// The recalculation offered and the month integrated only once the save
// is committed.
void TnRuvDMReciboIntermitente::Gravar() {
  // Cleared here because the save itself sets it again. integrarAposGravar_ is not cleared at this
  // point: nClientDataSetBeforeDelete may have set it already for this save.
  recalcularAposGravar_ = false;
  try {
    TnDMClientDataSet::Gravar();
  } catch (...) {
    // A failed save drops the pending integration, so a later save of something else does not
    // start it.
    integrarAposGravar_ = false;
    throw;
  }
  if (integrarAposGravar_) {
    // Cleared before the run, so that an error in it does not make the next save start the month
    // again.
    integrarAposGravar_ = false;
    const auto driver = PegarExecutarIntermitente();
    driver->LogarDB = LogarDB(*this);
    // Starts what PrepararIntegracaoMensal left prepared when the receipt was deleted.
    driver->IniciarCalculoNormal();
  }
  if (recalcularAposGravar_) {
    // Cleared before the question and the run, so that neither a refusal nor an error leaves the
    // offer pending.
    recalcularAposGravar_ = false;
    HabilitarAcoes(true);
    // The conditions run from left to right, so the user is asked only when items were calculated
    // before. The first save of a new receipt, which has none yet, goes by without a question.
    if (!nClientDataSet().IsEmpty() && ExisteItemCalculado() && ConfirmarRecalculo()) CalcularIntermitente();
  }
}

}  // namespace corvane

namespace nRuvDMReciboIntermitente_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMReciboIntermitente>(corvane::kFatosReciboIntermitente),
    fw::Classe<corvane::TnRuvDCReciboIntermitente>(corvane::kFatosConsultaReciboIntermitente));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMReciboIntermitente_U
