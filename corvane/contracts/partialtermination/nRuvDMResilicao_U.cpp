/*
 * Runs the partial termination's form: its details and actions, the checks before saving or
 * deleting, and the clean-up that follows a deletion. Creating the module links the registered
 * details and builds the actions; the calculation then calls back into DesabilitarAcoesCalculo and
 * TerminarCalculo to switch those actions off and on. Checks work on the dataset's current row,
 * while the deletion's clean-up takes its keys from the delta being applied.
 */
#include "nRuvDMResilicao_U.h"

#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nCalculoResilicaoProf_U.h"
#include "nRecibosFeriasResilicao_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nControleMemCalc_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRegrasResilicao_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {

constexpr const char* kSQLResilicao =
    "SELECT T.* FROM RESILICAO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ";

// The selection check on CodigoEmpresa is also returned by PegarVerificaSelecao in the class, so a
// change to one has to be made in the other.
constexpr TnFatosClasse kFatosResilicao{.categoria = menu::kRescisoes,
                                        .caption = kCaptionResilicao,
                                        .ordem = 80,
                                        .tabela = "RESILICAO",
                                        .sql = kSQLResilicao,
                                        .indice = kChaveResilicao,
                                        .separador = true,
                                        .areaTrabalho = "TnRuvDPAreaTrabalhoRescisao",
                                        .verificaSelecao = "CodigoEmpresa"};

constexpr TnFatosClasse kFatosConsultaResilicao = ConsultaDe(kFatosResilicao, {.categoria = menu::kConsultas,
                                                                               .caption = kCaptionResilicao,
                                                                               .ordem = 10,
                                                                               .direito = TnDireitoClasse::NaoControlado,
                                                                               .criarMenu = false});

// The details every face shows under the row, and those its actions open.
constexpr const char* kLigacaoResilicao = "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ";

// A null value in the delta gives 0 instead of being converted.
int InteiroDaResilicao(const TnDelta& delta, const char* campo) {
  const TnValor v = PegarValorDelta(delta, campo);
  return v.EhNulo() ? 0 : v.ComoInteger();
}

}  // namespace

// ---------------------------------------------------------------- life cycle

TnRuvDMResilicao::TnRuvDMResilicao() : FDadosRescisao(std::make_unique<payroll::TDadosRescisao>()) {}
// Defined here and not in the header, which only forward-declares the types held by the two
// unique_ptr members; destroying them needs the complete types.
TnRuvDMResilicao::~TnRuvDMResilicao() = default;

void TnRuvDMResilicao::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  GetDefinicao("DATARESILICAO").SetMaxLength(22);
  GetDefinicao("DATAPGTO").SetMaxLength(22);
  // A detail is linked only when its class is registered, so the form still opens without it.
  if (nFindClass(kClasseResilicaoItem))
    AddInfoDetalhe({.classe = kClasseResilicaoItem, .camposMestre = kLigacaoResilicao,
                    .camposDetalhe = kLigacaoResilicao, .nome = {}, .titulo = kTituloItensResilicao,
                    .emGrade = true});
  if (nFindClass(kClasseResilicaoEvento))
    AddInfoDetalhe({.classe = kClasseResilicaoEvento, .camposMestre = kLigacaoResilicao,
                    .camposDetalhe = kLigacaoResilicao, .nome = {}, .titulo = "Resilição Evento", .emGrade = true});
  // These two are linked without emGrade; the person reaches them through the actions made in
  // CriarAcoes.
  for (const auto& [classe, titulo] : {std::pair{kClasseResilicaoMovim, kCaptionMovimResilicao},
                                       std::pair{kClasseResilicaoRateio, kCaptionRateioResilicao}})
    if (nFindClass(classe))
      AddInfoDetalhe({.classe = classe, .camposMestre = kLigacaoResilicao, .camposDetalhe = kLigacaoResilicao,
                      .nome = {}, .titulo = titulo});
  CriarAcoes();
  FControleMemCalc = std::make_unique<TnControleMemCalc>(*this, "DIASTRAB");
  report::CriarAcaoImprimir(*this, kRelatorioTermoResilicao);
}

void TnRuvDMResilicao::DataModuleDestroy() {
  // The control was built on this module, so it is released before the base takes the module down.
  FControleMemCalc.reset();
  TnDMClientDataSet::DataModuleDestroy();
}

void TnRuvDMResilicao::CriarAcoes() {
  TnActionList& lista = ActionsDataSet();
  // Gives the three actions the same settings and returns the reference it received, so the
  // address stored in each member is that of the action in the list. The members are plain
  // pointers that this class does not delete.
  auto daForm = [](TnAction& a) -> TnAction& {
    a.SetCategoria(kCategoriaAcoesProcesso).SetCriarHTTP(true).SetSemMenu(true).SetControlaDireito(false);
    return a;
  };
  // Despite its name, FActionResilicaoEvento opens the apportionment, not the calculated items;
  // ActionRateio() returns this same pointer.
  FActionResilicaoEvento = &daForm(CriarToolButton(lista, kActRateioResilicao, kCaptionRateioResilicao,
                                                   {.imageIndex = 55, .shortCut = "Ctrl+R",
                                                    .onExecute = [this](TnAction&) {
                                                      AbrirDetalheDaAcao(kClasseResilicaoRateio,
                                                                         kCaptionRateioResilicao);
                                                    }}));
  FActionResilicaoMovim = &daForm(CriarToolButton(lista, kActMovimResilicao, kCaptionMovimResilicao,
                                                  {.imageIndex = 210, .shortCut = "Ctrl+M",
                                                   .onExecute = [this](TnAction&) {
                                                     AbrirDetalheDaAcao(kClasseResilicaoMovim, kCaptionMovimResilicao);
                                                   }}));
  FActionCalculo = &daForm(CriarToolButton(lista, kActCalcularResilicao, kCaptionCalcularResilicao,
                                           {.imageIndex = 48, .shortCut = "F9",
                                            .onExecute = [this](TnAction& a) { nActCalcularResilicaoExecute(a); }}));
}

// The detail follows the row the person stands on.
void TnRuvDMResilicao::AbrirDetalheDaAcao(const char* classe, const char* titulo) {
  // Tested before the empty dataset, so an unregistered class is reported even when there is no
  // row; with the class present and no row, the action quietly does nothing.
  if (!nFindClass(classe)) throw EAction(MensagemProcessoIndisponivel(titulo));
  if (nClientDataSet().IsEmpty()) return;
  CriarDetalhe(classe);
  ShowForm(classe);
}

void TnRuvDMResilicao::nActCalcularResilicaoExecute(TnAction& /*acao*/) {
  if (nClientDataSet().IsEmpty()) return;
  CalcularResilicaoProf(*this);
}

void TnRuvDMResilicao::DesabilitarAcoesCalculo(bool simulando) {
  // Without a form, or before DataModuleCreate has built the actions and the control, there is
  // nothing to switch off.
  if (SemForm() || !FActionResilicaoEvento || !FActionResilicaoMovim || !FActionCalculo || !FControleMemCalc) return;
  FActionResilicaoEvento->SetEnabled(false);
  FActionResilicaoMovim->SetEnabled(false);
  if (!simulando) FActionCalculo->SetEnabled(false);
}

void TnRuvDMResilicao::TerminarCalculo() {
  TnClientDataSet& ds = nClientDataSet();
  // While the row is being edited the actions stay as they are.
  if (!ds.EmEdicao() && !SemForm() && FActionResilicaoEvento && FActionResilicaoMovim && FActionCalculo) {
    // The apportionment comes back only if one of the switches gUtilRateio, gRateioGerencial or
    // gUtilCalcProf is on; the other two actions come back regardless.
    FActionResilicaoEvento->SetEnabled(RateioResilicaoPermitido());
    FActionResilicaoMovim->SetEnabled(true);
    FActionCalculo->SetEnabled(true);
  }
  // Outside the condition above and before the refresh, so the flag is cleared without a form,
  // during an edit and when the refresh fails.
  FCalculando = false;
  try {
    // The run writes to the stored row, AVOSFERIASPROP for example, so the row is read again to
    // show it. A row being edited is left alone, which keeps what the person typed.
    if (ds.Active() && !ds.IsEmpty() && !ds.EmEdicao()) ds.RefreshRecord();
  } catch (const std::exception&) {
    // The row may have gone meanwhile: the run's own outcome stands.
  }
}

// ---------------------------------------------------------------- checks

void TnRuvDMResilicao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  // Comes before the competence check, so a dismissed contract is refused on its field without the
  // other check's message being shown.
  ChecarDemitido();
  const TnClientDataSet& ds = nClientDataSet();
  payroll::ChecarCalculoProfSuperiorResilicao(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), DataParaChecar());
  const TnField& pagamento = ds.FieldByName("DATAPGTO");
  // A row without a payment date has no eSocial period to check and skips this step.
  if (!pagamento.EhNulo())
    bookkeeping::TneSocialUtil::ValidarPeriodoApuracaoeSocial(Contexto().Conexao(), InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                                 pagamento.ComoData(), bookkeeping::kIndApuracaoMensal);
}

// A new row is checked at its own date, an edited one at the date it had.
TnData TnRuvDMResilicao::DataParaChecar() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& data = ds.FieldByName("DATARESILICAO");
  // With July 2025 calculated, a row stored at 20/07/2025 and moved to 20/06/2025 is checked at
  // 20/07 and saves. Using the new value for edits would refuse it.
  const TnValor v = ds.State() == TnDataSetState::dsInsert ? data.Valor() : data.OldValue();
  return v.EhNulo() ? TnData() : v.ComoData();
}

void TnRuvDMResilicao::ChecarDemitido() {
  const TnClientDataSet& ds = nClientDataSet();
  // Only new rows are refused, so a stored partial termination can still be edited after the
  // contract is dismissed.
  if (ds.State() != TnDataSetState::dsInsert) return;
  // Any dismissal date counts, even one after the partial termination: a contract dismissed on
  // 31/08/2025 refuses a new row dated 30/06/2025.
  if (PegarTemRegistro("FUNCCONTRATO", "CODIGOFUNCCONTR",
                       "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATADEM IS NOT NULL",
                       {{"E", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
                        {"C", InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))}}))
    throw EnField("DATARESILICAO", kMsgResilicaoFuncionarioDemitido);
}

// ---------------------------------------------------------------- deletion

void TnRuvDMResilicao::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& data = ds.FieldByName("DATARESILICAO");
  // Uses the date the row has now, unlike an edit, which uses the old one. A refusal here leaves
  // the row in place, since nothing has been deleted yet.
  payroll::ChecarCalculoProfSuperiorResilicao(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                              data.EhNulo() ? TnData() : data.ComoData());
}

void TnRuvDMResilicao::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  // Inserts and updates pass through; only a deletion has closings, receipts and debts to undo.
  if (kind == TnUpdateKind::ukDelete) ExcluirDaResilicao(delta);
}

// The header goes first: the class types come back and the receipts go here,
// once; the items' own deletions that follow find no header and undo nothing.
void TnRuvDMResilicao::ExcluirDaResilicao(const TnDelta& delta) {
  // The keys come from the delta because the deleted row is no longer the dataset's current one.
  const int empresa = InteiroDaResilicao(delta, "CODIGOEMPRESA");
  const int contrato = InteiroDaResilicao(delta, "CODIGOFUNCCONTR");
  const int seq = InteiroDaResilicao(delta, "SEQ");
  const TnValor data = PegarValorDelta(delta, "DATARESILICAO");
  DesfazerItensDaResilicao({empresa, contrato, 0, seq}, data.EhNulo() ? TnData() : data.ComoData());
  payroll::TnFiltroDebitoFolha debitos;
  debitos.empresa = empresa;
  debitos.contrato = contrato;
  // Narrows the filter to this partial termination: with debts of sequences 1 and 2 on the same
  // contract, deleting sequence 1 leaves the debt of 2.
  debitos.resilicaoSeq = seq;
  payroll::LimparDebitoFolha(debitos);
  // Covers the details not open in the module, so the rows go whether or not the person had the
  // items on screen.
  ExcluirDetalhesNaoAbertos(delta);
}

}  // namespace corvane

namespace nRuvDMResilicao_U {
namespace {
// Pairs each class with its facts; a class and the facts of the other would still compile, so keep
// the pairs matched.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMResilicao>(corvane::kFatosResilicao),
                                   fw::Classe<corvane::TnRuvDCResilicao>(corvane::kFatosConsultaResilicao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMResilicao_U
