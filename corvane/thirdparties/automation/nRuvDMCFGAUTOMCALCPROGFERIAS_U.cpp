/*
 * Maintains the scheduled-vacation automation settings: a data module whose overridden hooks
 * configure the fields, fill new rows, check them and rewrite the date range just before a post.
 * Whether the portal is usable is found out once, before the fields are configured, and kept in
 * usaVanta_ and tiposEnvio_, which the later hooks read. The receipt's parameters are edited in a
 * separate form that exchanges its values with the row through ARQUIVOPARAMETROS.
 */
#include "nRuvDMCFGAUTOMCALCPROGFERIAS_U.h"

#include <exception>
#include <string_view>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/thirdparties/nRuvDMCfgCalcAutoEtapa_U.h"
#include "nParametrosReciboFeriasProg_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nRuvSFuncoes_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCFGAUTOMCALCPROGFERIAS{
    .categoria = menu::kDireitoFerias,
    .caption = "Configuração Automatização Cálculo Férias Programadas - Beta",
    .tabela = "CFGAUTOMCALCPROGFERIAS",
    .sql = "SELECT T.* FROM CFGAUTOMCALCPROGFERIAS T ORDER BY T.CODIGOCONFIGFERIAS"};
// Opened by name from the settings' lookups; no menu item of its own.
constexpr TnFatosClasse kFatosConsultaCFGAUTOMCALCPROGFERIAS = ConsultaDe(
    kFatosCFGAUTOMCALCPROGFERIAS,
    {.caption = "Consulta das Configuração Automatização Cálculo Férias Programadas - Beta",
     .direito = TnDireitoClasse::NaoControlado});

constexpr const char* kSQLGrupoProcessamento =
    "SELECT COUNT(*) FROM GRUPOPROCESSAM WHERE CODIGOGRUPOPROC = :CODIGOGRUPOPROC";

// The field's text, empty when null.
std::string Texto(const TnField& campo) { return campo.EhNulo() ? std::string() : campo.ComoString(); }
}  // namespace

// ---------------------------------------------------------------- life cycle

TnRuvDMCFGAUTOMCALCPROGFERIAS::TnRuvDMCFGAUTOMCALCPROGFERIAS() = default;
TnRuvDMCFGAUTOMCALCPROGFERIAS::~TnRuvDMCFGAUTOMCALCPROGFERIAS() = default;

void TnRuvDMCFGAUTOMCALCPROGFERIAS::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  CriarToolButton(ActionsDataSet(), kActParamRelat, kCaptionParamRelat,
                  {.onExecute = [this](TnAction&) { ParametrizarRelatorio(); }})
      .SetCriarHTTP(true)
      .SetControlaDireito(false);
}

// The send types have to be loaded here, ahead of ConfigurarCampo, which reads them.
void TnRuvDMCFGAUTOMCALCPROGFERIAS::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  CarregarTiposVanta();
}

// The portal's send types, once per screen, when the installation publishes.
void TnRuvDMCFGAUTOMCALCPROGFERIAS::CarregarTiposVanta() {
  // Starts from the closed state, so a second configuration does not keep the types of an earlier
  // one.
  usaVanta_ = false;
  tiposEnvio_.clear();
  if (!payroll::UsaVanta()) return;
  try {
    // The flag is set only after the list has arrived: when the call throws, usaVanta_ stays
    // false, the user gets a warning and the screen opens with the delivery fields disabled.
    tiposEnvio_ = payroll::PegarTipos(false, false);
    usaVanta_ = true;
  } catch (const std::exception&) {
    nMessageDlg(kMsgVantaSemConexao, TnTipoDialogo::Aviso, {"ok"});
  }
}

// A null campo means that all fields are being configured, so both conditions below let it through
// as well as the portal fields by name.
void TnRuvDMCFGAUTOMCALCPROGFERIAS::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (usaVanta_ && (!campo || campo->Nome() == "TIPOENVIOVANTA"))
    GetDefinicao("TIPOENVIOVANTA").TrocarNomesValores(tiposEnvio_);
  if (!campo || campo->Nome() == "TIPOENVIOVANTA" || campo->Nome() == "ENVIOAUTOVANTA") HabilitarCamposVanta();
}

void TnRuvDMCFGAUTOMCALCPROGFERIAS::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // Repeated after the base class has finished, so that the portal's state has the last word on
  // these two fields.
  HabilitarCamposVanta();
}

// Without the portal the delivery fields stay closed.
void TnRuvDMCFGAUTOMCALCPROGFERIAS::HabilitarCamposVanta() {
  EdEnabledField("TIPOENVIOVANTA", usaVanta_);
  EdEnabledField("ENVIOAUTOVANTA", usaVanta_);
}

void TnRuvDMCFGAUTOMCALCPROGFERIAS::nClientDataSetNewRecord() {
  // The base class goes first and the defaults are written over its result. The parameter text
  // starts with empty dates, which the post fills in.
  TnDMClientDataSet::nClientDataSetNewRecord();
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("CODIGOCONFIGFERIAS")
      .DefinirValor(static_cast<int>(
          PegarProximoCodigoSomente(Contexto().Conexao(), "CFGAUTOMCALCPROGFERIAS", "CODIGOCONFIGFERIAS")));
  ds.FieldByName("ARQUIVOPARAMETROS").DefinirValor(TextoPadraoParametrosReciboFerias());
  if (EhHttpExe()) ds.FieldByName("DIRETORIO").DefinirValor(std::string(kDiretorioNuvem));
  // Without the portal its fields are disabled, so the user could not correct them: the type is
  // cleared and the automatic delivery set to "0".
  if (!usaVanta_) {
    ds.FieldByName("TIPOENVIOVANTA").Clear();
    ds.FieldByName("ENVIOAUTOVANTA").DefinirValor(std::string("0"));
  }
  HabilitarCamposVanta();
}

void TnRuvDMCFGAUTOMCALCPROGFERIAS::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  // The send type's requirement follows the automatic delivery.
  if (campo.Nome() == "ENVIOAUTOVANTA") ChecarConfigurarCampo(campo);
}

// ---------------------------------------------------------------- checks

void TnRuvDMCFGAUTOMCALCPROGFERIAS::ValidarDado() {
  // The web executable keeps the receipts itself: its folder is the cloud's.
  if (EhHttpExe() && nClientDataSet().EmEdicao())
    nClientDataSet().FieldByName("DIRETORIO").DefinirValor(std::string(kDiretorioNuvem));
  // The folder is set before the base checks run, so they already see the final value.
  TnDMClientDataSet::ValidarDado();
  ChecarGrupoProcessamento();
  ChecarParametros();
}

void TnRuvDMCFGAUTOMCALCPROGFERIAS::ChecarGrupoProcessamento() {
  const TnField& grupo = nClientDataSet().FieldByName("CODIGOGRUPOPROC");
  // The group is optional; only a code that was given has to exist.
  if (grupo.EhNulo()) return;
  auto ds = Contexto().Conexao().Abrir(kSQLGrupoProcessamento, {{"CODIGOGRUPOPROC", grupo.ComoInteger()}});
  if (ds->IsEmpty() || ds->Fields(0).ComoInteger() == 0)
    throw EnField("CODIGOGRUPOPROC", kMsgGrupoProcessamentoInexistente);
}

void TnRuvDMCFGAUTOMCALCPROGFERIAS::ChecarParametros() {
  // A text of blanks counts as missing too. It must be refused here because TextoComPeriodoFerias
  // returns such a text unchanged and would add no range.
  if (ApararEspacos(Texto(nClientDataSet().FieldByName("ARQUIVOPARAMETROS"))).empty())
    throw EnField("ARQUIVOPARAMETROS", kMsgInformeParametrosReciboFerias);
}

// ---------------------------------------------------------------- saving

void TnRuvDMCFGAUTOMCALCPROGFERIAS::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  ReescreverPeriodoFerias();
}

// The runner reads the range from the text: it is written from today on
// every save. A row made elsewhere without reprocessing days counts the
// default ones.
void TnRuvDMCFGAUTOMCALCPROGFERIAS::ReescreverPeriodoFerias() {
  TnClientDataSet& ds = nClientDataSet();
  // A null number of days in advance counts as 0, so the range then starts today. With 10 days and
  // a null reprocessing, it runs from today + 10 to today + 15.
  const TnField& antecedencia = ds.FieldByName("DIASANTECCALCULOPROGFERIAS");
  const TnField& reprocessamento = ds.FieldByName("DIASREPROCESSAMENTO");
  const int dias = antecedencia.EhNulo() ? 0 : antecedencia.ComoInteger();
  const int reprocessar = reprocessamento.EhNulo() ? kDiasReprocessamentoPadrao : reprocessamento.ComoInteger();
  TnField& parametros = ds.FieldByName("ARQUIVOPARAMETROS");
  const std::string atual = Texto(parametros);
  const std::string novo = TextoComPeriodoFerias(atual, TnData::Hoje(), dias, reprocessar);
  // Assigned only when it differs, so an unchanged text does not touch the field.
  if (novo != atual) parametros.DefinirValor(novo);
}

// ---------------------------------------------------------------- report parameters

void TnRuvDMCFGAUTOMCALCPROGFERIAS::ParametrizarRelatorio() {
  formParams_.reset();
  TnClientDataSet& ds = nClientDataSet();
  // The row is put in edit before the form opens, as saving there writes to its field. An empty
  // dataset has no row to edit, and the next line then gives the form an empty text instead of
  // reading a field.
  if (!ds.EmEdicao() && !ds.IsEmpty()) ds.Edit();
  const std::string texto = ds.IsEmpty() && !ds.EmEdicao() ? std::string() : Texto(ds.FieldByName("ARQUIVOPARAMETROS"));
  // The form is a member because the two button handlers reach it through formParams_. It has to
  // live until ShowModal returns and is released right after.
  formParams_ = std::make_unique<report::TnFormParametrosRelatorio>(
      kRelatorioReciboFeriasGraf, payroll::GetParamsToList(texto), ParametrosFiltroReciboFerias());
  report::TnFormParametrosRelatorio& form = *formParams_;
  form.OcultarAba(report::kAbaOpcoes);
  form.OcultarBotoesBarra();
  form.OcultarEDesabilitarAcoes();
  form.AdicionarBotao("SalvarParametros", kCaptionSalvarParametros, "F4", kCaptionSalvarParametros,
                      [this](TnAction&) { SalvarParametros(); });
  form.AdicionarBotao("CancelarParametros", kCaptionCancelarParametros, "Shift+Esc", kCaptionCancelarParametros,
                      [this](TnAction&) { RestaurarParametros(); });
  for (const std::string& nome : ParametrosOcultosReciboFerias()) form.OcultarParametro(nome);
  form.ShowModal();
  formParams_.reset();
}

// A row without its code stores nothing: the form stays open.
void TnRuvDMCFGAUTOMCALCPROGFERIAS::SalvarParametros() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& codigo = ds.FieldByName("CODIGOCONFIGFERIAS");
  // The check comes before Edit, so a refused save changes neither the row nor the form.
  if (codigo.EhNulo() || codigo.ComoInteger() <= 0) return;
  if (!ds.EmEdicao()) ds.Edit();
  // Replaces the whole text with the form's values and leaves the row in edit; the range in it is
  // written again by ReescreverPeriodoFerias when the row is posted.
  ds.FieldByName("ARQUIVOPARAMETROS")
      .DefinirValor(payroll::SetListToParams(kSecaoReciboFeriasGraf, formParams_->NomesValores()));
  formParams_->Fechar();
}

// The stored values back on the form, which stays open.
void TnRuvDMCFGAUTOMCALCPROGFERIAS::RestaurarParametros() {
  const std::vector<std::string> lista = payroll::GetParamsToList(Texto(nClientDataSet().FieldByName("ARQUIVOPARAMETROS")));
  // Walks the pairs by two; a last name without a value would be skipped. Only names present in
  // the stored text are set, so other values on the form stay as typed.
  for (std::size_t i = 0; i + 1 < lista.size(); i += 2) formParams_->SetControlValues(lista[i], lista[i + 1]);
}

}  // namespace corvane

namespace nRuvDMCFGAUTOMCALCPROGFERIAS_U {
namespace {
// Ties each class to its facts, the maintenance screen and its lookup, in one unit object built at
// start-up.
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMCFGAUTOMCALCPROGFERIAS>(
                                       corvane::kFatosCFGAUTOMCALCPROGFERIAS),
                                   fw::Classe<corvane::TnRuvDCCFGAUTOMCALCPROGFERIAS>(
                                       corvane::kFatosConsultaCFGAUTOMCALCPROGFERIAS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCFGAUTOMCALCPROGFERIAS_U
