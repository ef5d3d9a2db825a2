/*
 * Narrows the termination screen to the complementary terminations that belong to a raise. Each
 * override calls the inherited step first and then applies its own settings, so the raise's rules
 * have the last word. The termination's own calculation is switched off and an effectuation
 * action, run for the current row, takes its place. ValidarDado fills the values the person is not
 * asked for and checks the payment month and the dismissal month against the raise. In the wizard,
 * Show limits the rows to the raise chosen there.
 */
#include "nRuvDMRescisaoComplDissidio_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/terminations/nCalculoRescisao_U.h"
#include "corvane/terminations/nFormMovimentoRescisao_U.h"
#include "nRuvDMSindDissidio_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// COMPLEMENTAR >= 2 leaves out each contract's first termination, even if it carries a raise code.
// Show repeats the same limit in its filter.
constexpr TnFatosClasse kFatosRescisaoComplDissidio{
    .categoria = menu::kAreaDissidioCalculo,
    .caption = "Cadastro de Rescisão Complementar do Dissídio",
    .ordem = 130,
    .tabela = "RESCISAO",
    .sql = "SELECT T.* FROM RESCISAO T WHERE T.CODIGOSINDDISSIDIOEMP IS NOT NULL AND T.COMPLEMENTAR >= 2 "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR",
    .indice = "CodigoEmpresa;CodigoFuncContr;Complementar",
    .areaTrabalho = "TnRuvDPAreaTrabalhoDissidio"};
// Where the web client's menu lists it.
constexpr const char* kCaptionWebRescisaoComplDissidio = "Rescisão Complementar Dissidio";

// The calculation type of the period whose payment date ChecarCompetenciaPagamento compares with
// the row's.
constexpr int kTipoCalcPagamentoDissidio = 7;
constexpr int kImagemCalcDissidioEfetivacao = 224;
constexpr int kConsiderarDataEfeito = 1;  // CONSIDERARHISTSAL "Data Efeito"

// Hidden: what the raise's complementary termination takes from the normal
// one or never has.
constexpr const char* kCamposOcultos[] = {
    "CODIGOPERCALCULO",   "CONSIDERARHISTSAL",  "CODIGOSAQUE",        "TIPOAFASTSEFIP",
    "TIPOAFASTCAGED",     "TIPOAFASTRAIS",      "CODIGOMOTDEM",       "INICIOCONTAGEM",
    "REPOSICAOVAGA",      "NOVOEMPREGOAVPREVIO", "DISPENSAAVPREVIO",  "CUMPRIUJORNADAINTEGRALSEMAFAST",
    "JORNADATRABSABCOMPENSEMAFAST", "DATAPGTOREVISADO", "MOTIVODESLIGAMENTODIRETOR", "NUMCERTOBITO",
    "QUARENTENAREMUNERADA", "DATAQUARENTENA",   "INDCUMPPARCIALAVISOPREVIO"};
// Still shown, unlike the fields above, but not open to typing.
constexpr const char* kCamposDesabilitados[] = {"DIASAVISOTRAB", "DIASAVINDEN", "DIASTRAB"};
}  // namespace

// ---------------------------------------------------------------- life cycle

TnRuvDMRescisaoComplDissidio::TnRuvDMRescisaoComplDissidio() {
  // Known before the termination module builds its actions.
  FEhComplDissidio = true;
}

// The action can come back null, so it is tested before the web menu's category and caption
// replace the ones in the class facts.
void TnRuvDMRescisaoComplDissidio::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                    const TnModulos& rodando) {
  TnAction* acao = AdicionarActionDe<TnRuvDMRescisaoComplDissidio>(lista, kFatosRescisaoComplDissidio, executar, rodando);
  if (acao && EhWebOrHttp())
    acao->SetCategoria(std::string(menu::kFuncionariosCadastros.caminho)).SetCaption(kCaptionWebRescisaoComplDissidio);
}

// Every date: the raise's rows of the company selected.
std::optional<std::string> TnRuvDMRescisaoComplDissidio::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                         const std::string& alias) {
  // The field name is compared without regard to case; any other field keeps the termination
  // module's condition.
  if (IguaisSemCaixa(nome.campo, "DataResc")) return std::string();
  return TnRuvDMRescisao::CondicaoSelecao(nome, alias);
}

// The inherited creation comes first: the calculation action has to exist before it can be found
// and switched off.
void TnRuvDMRescisaoComplDissidio::DataModuleCreate() {
  TnRuvDMRescisao::DataModuleCreate();
  CriarAcoesDissidio();
  DesligarCalculoRescisao();
}

void TnRuvDMRescisaoComplDissidio::AntesConfigurar() {
  TnRuvDMRescisao::AntesConfigurar();
  GetDefinicao("CODIGOSINDDISSIDIOEMP").SetRequired(true);
  // Set here as well as in the constructor, so the flag holds whenever the configuration runs.
  FEhComplDissidio = true;
}

void TnRuvDMRescisaoComplDissidio::DepoisConfigurar() {
  TnRuvDMRescisao::DepoisConfigurar();
  ConfigurarCamposDissidio();
  DesligarCalculoRescisao();
}

// The termination's own calculation gives way to the raise's effectuation,
// whatever the row.
void TnRuvDMRescisaoComplDissidio::HabilitaAcao() {
  // The inherited method decides the state of the actions again, so the calculation is switched
  // off after it each time. Without this the button could come back when the row changes.
  TnRuvDMRescisao::HabilitaAcao();
  DesligarCalculoRescisao();
}

void TnRuvDMRescisaoComplDissidio::DesligarCalculoRescisao() {
  // The action may not exist, in which case there is nothing to switch off.
  if (TnAction* calcular = AcaoCalcular()) calcular->SetEnabled(false).SetVisible(false);
}

// The cloud's toolbar shows the row's movement and effectuation; the
// desktop keeps the termination's movement and adds the effectuation's tool
// button with its shortcut.
void TnRuvDMRescisaoComplDissidio::CriarAcoesDissidio() {
  // Both branches lead to actCalcularDissidioEfetivacao; only the buttons differ. The handlers
  // capture this, so the actions must not outlive the module.
  TnActionList& lista = ActionsDataSet();
  if (Cloud() || EhCloud()) {
    CriarToolButton(lista, kActCalcDissidioEfetivacao, kCaptionCalcDissidioEfetivacao,
                    {.hint = "Cálculo Dissídio Efetivação",
                     .onExecute = [this](TnAction& a) { actCalcularDissidioEfetivacao(&a); }})
        .SetControlaDireito(false);
    CriarToolButton(lista, kActMovimComplDissidio, kCaptionMovimentoRescisao,
                    {.hint = "Movimento Rescisão", .onExecute = [this](TnAction& a) {
                       // The action is recorded before the movement form is opened, so that it is
                       // already in place while the form works.
                       FSenderMovimento = &a;
                       FormMovimento().AbrirMovimentoRescisao();
                     }})
        .SetSemMenu(true);
    return;
  }
  CriarToolButton(lista, kBotaoCalcDissidioEfetivacao, kCaptionBotaoCalcDissidioEfetivacao,
                  {.imageIndex = kImagemCalcDissidioEfetivacao,
                   .shortCut = "F6",
                   .onExecute = [this](TnAction& a) { actCalcularDissidioEfetivacao(&a); }})
      .SetControlaDireito(false);
}

void TnRuvDMRescisaoComplDissidio::ConfigurarCamposDissidio() {
  GetDefinicao("CODIGOSINDDISSIDIOEMP").SetRequired(true);
  // These fields are looked up in the dataset first, so one that is not there is passed over.
  // USAMEMCALC and CODIGOSINDDISSIDIOEMP are set without that test and are expected to be defined.
  for (const char* campo : kCamposOcultos)
    if (nClientDataSet().FindField(campo)) GetDefinicao(campo).SetVisible(false);
  GetDefinicao("USAMEMCALC").SetVisible(false);
  for (const char* campo : kCamposDesabilitados)
    if (nClientDataSet().FindField(campo)) GetDefinicao(campo).SetEnabled(false);
  // The raise is typed once: a saved row keeps its own.
  GetDefinicao("CODIGOSINDDISSIDIOEMP").SetExpressao(TnSlotExpressao::Enabled, "VAZIO(CODIGOSINDDISSIDIOEMP)");
}

// The salary history the raise's row considers is hidden here: never asked
// of the person, it takes the effect date, as a complementary termination
// typed on the termination screen does.
void TnRuvDMRescisaoComplDissidio::ConfigurarCampo(TnField* campo) {
  // The mark is removed after the inherited setup, which could otherwise leave a hidden field
  // required, and the person would have no way to fill it. ValidarDado supplies the value when it
  // is null.
  TnRuvDMRescisao::ConfigurarCampo(campo);
  if (nClientDataSet().FindField("CONSIDERARHISTSAL")) EdRequiredField("CONSIDERARHISTSAL", false);
}

// Typing a sequence also fixes the row's type, which ValidarDado later uses to decide whether the
// raise's checks apply. The test on the field name keeps the change of TIPORESCISAO made here from
// leading back into the same step.
void TnRuvDMRescisaoComplDissidio::nClientDataSetChange(TnField& campo) {
  TnRuvDMRescisao::nClientDataSetChange(campo);
  if (campo.Nome() == "COMPLEMENTAR" && Editando() && Int("TIPORESCISAO") != kTipoRescisaoComplDissidio)
    SetInt("TIPORESCISAO", kTipoRescisaoComplDissidio);
}

// ---------------------------------------------------------------- the effectuation

void TnRuvDMRescisaoComplDissidio::actCalcularDissidioEfetivacao(const TnAction* sender) {
  // Without a current row, or with a row that has no raise yet, the action does nothing and gives
  // no message.
  if (!TemLinha() || Nulo("CODIGOSINDDISSIDIOEMP")) return;
  Calculo().EfetivarDissidioDaLinha(sender);
}

// ---------------------------------------------------------------- the wizard page

void TnRuvDMRescisaoComplDissidio::Show() {
  // The raise is read from the wizard each time the page is shown, so going back and choosing
  // another one changes the rows. For raise 12 the filter reads "CODIGOSINDDISSIDIOEMP = 12 AND
  // COMPLEMENTAR >= 2".
  FCodigoSindiDissidio = CodigoDissidioDoAssistente(wizard_);
  TnClientDataSet& ds = nClientDataSet();
  ds.SetFilter("CODIGOSINDDISSIDIOEMP = " + std::to_string(FCodigoSindiDissidio) + " AND COMPLEMENTAR >= 2");
  ds.SetFiltered(true);
}

// ---------------------------------------------------------------- checks

void TnRuvDMRescisaoComplDissidio::ValidarDado() {
  // The inherited checks run first, and a row of another type stops after them. Of the raise's
  // checks, the first to fail throws and the rest do not run, so the notice date is filled only
  // once the payment month is accepted.
  TnRuvDMRescisao::ValidarDado();
  if (Int("TIPORESCISAO") != kTipoRescisaoComplDissidio) return;
  if (Nulo("CONSIDERARHISTSAL")) SetInt("CONSIDERARHISTSAL", kConsiderarDataEfeito);
  ChecarCompetenciaPagamento();
  PreencherDataAvisoPrevio();
  ChecarAbrangenciaDissidio();
}

// Paid in the month of the raise's payment period of the company (none
// refuses every row).
void TnRuvDMRescisaoComplDissidio::ChecarCompetenciaPagamento() {
  const TnValor pagamento = PegarValorCampo(
      "PERIODOCALCULO", "DATAPGTO", "CODIGOEMPRESA = :E AND CODIGOSINDDISSIDIOEMP = :D AND CODIGOTIPOCALC = :T",
      {{"E", TnValor(Int("CODIGOEMPRESA"))}, {"D", TnValor(Int("CODIGOSINDDISSIDIOEMP"))},
       {"T", TnValor(kTipoCalcPagamentoDissidio)}});
  const TnData periodo = pagamento.EhNulo() ? TnData() : pagamento.ComoData();
  // Both dates are brought to the first of their month, so the day is free but the year counts.
  // With a period paid on 30/04/2025, 02/04/2025 is accepted, while 02/05/2025 and 30/04/2024 are
  // refused.
  if (Data("DATAPGTORESC").InicioDoMes() != periodo.InicioDoMes())
    throw EnField("DATAPGTORESC", kMsgPagamentoForaCompetenciaDissidio);
}

void TnRuvDMRescisaoComplDissidio::PreencherDataAvisoPrevio() {
  // A notice date already typed is kept; only a null one takes the dismissal date.
  if (Nulo("DATAAVPREVIO")) F("DATAAVPREVIO").DefinirValor(F("DATARESC").Valor());
}

// Dismissed up to the month of the raise's last competence, when it has one.
void TnRuvDMRescisaoComplDissidio::ChecarAbrangenciaDissidio() {
  const TnValor fim = PegarValorCampo("SINDDISSIDIO", "COMPETFIM", "CODIGOSINDDISSIDIO = :D",
                                      {{"D", TnValor(Int("CODIGOSINDDISSIDIOEMP"))}});
  // A null last competence, or one not later than a default TnData, means the raise has no end and
  // every dismissal passes.
  if (fim.EhNulo() || !(TnData() < fim.ComoData())) return;
  // The dismissal is compared by its month: with a last competence of 01/03/2025, a dismissal on
  // 31/03/2025 passes and one on 01/04/2025 is refused. The error is placed on COMPLEMENTAR, not
  // on the dismissal date.
  if (fim.ComoData() < Data("DATARESC").InicioDoMes())
    throw EnField("COMPLEMENTAR", kMsgRescisaoForaAbrangenciaDissidio);
}

}  // namespace corvane

namespace nRuvDMRescisaoComplDissidio_U {
namespace {
// Pairs the class with its facts in a namespace-level constant, which the line below hands to the
// framework's unit routines.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMRescisaoComplDissidio>(
                                           corvane::kFatosRescisaoComplDissidio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRescisaoComplDissidio_U
