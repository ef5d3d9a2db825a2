/*
 * Drives the required-data page of the admission wizard, from opening its row to saving it and
 * feeding the next step. Show opens the staged row, copies the wizard's shared values over it and
 * re-evaluates the formulas; Hide first passes four values on to the optional step and then posts.
 * The dataset, the wizard_ pointer and the admission controller are the state the methods share,
 * and wizard_ may be null, in which case the row alone supplies the data. Cloud, HTTP, import and
 * checks-off modes each switch parts of this path off, so a change has to be thought through for
 * every mode.
 */
#include "nRuvDMDadosObrigatoriosAdmissao_U.h"

#include <stdexcept>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/registries/employee/nRuvDMFuncPessoa_U.h"
#include "nRuvCarregarDadosAdmissao_U.h"
#include "nRuvFieldsAddExpressionAdmissao_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "nRuvPassoWizardAdmissao_U.h"
#include "nRuvValidarDadosObrigatoriosAdmissao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nSQLGenerator_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"
#include "platform/payroll/rules/nValidacaoPessoa_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosDadosObrigatoriosAdmissao{
    .categoria = menu::kAreaAdmissao,
    .caption = "Dados Obrigatórios",
    .ordem = 3,
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "DADOSOBRIGATORIOSADMISSAO",
    .sql = "SELECT T_T.* FROM DADOSOBRIGATORIOSADMISSAO T_T ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOFUNCCONTR",
    .criarMenu = false,
    .verificaSelecao = "CodigoEmpresa"};
// Derived from the step's facts with its own area, caption, order and right, so the constant above
// must stay constexpr and be declared first.
constexpr TnFatosClasse kFatosConsultaDadosObrigatoriosAdmissao =
    ConsultaDe(kFatosDadosObrigatoriosAdmissao, {.categoria = menu::kFuncionariosCadastros,
                    .caption = "Consulta dos Dados Obrigatórios",
                    .ordem = 11,
                    .direito = TnDireitoClasse::NaoControlado});

// The shared values the step must find, and those it copies when given.
constexpr const char* kChavesObrigatoriasDicionario[] = {"REGISTROINFORM", "UTILCONTABILIZA", "CPFFUNC",
                                                         "TIPOCONTR",      "GUTILFUNCAO",     "SINDDESCONTAMES",
                                                         "GUTILCALCPROF",  "CODIGOUSUARIO",   "DATAADM",
                                                         "CATEGESOCIAL"};
// Each name serves both as the wizard's key and as the field name. A key the wizard does not hold
// leaves the row's own value alone.
constexpr const char* kChavesOpcionaisDicionario[] = {
    "SIGLAESTADO", "SEXO",        "NACIONALIDADE", "OPTANTEFGTS", "CODIGOTIPOLOGRAD", "ENDERFUNC",   "NUMEROENDER",
    "COMPLENDER",  "BAIRROFUNC",  "CODIGOMUNIC",   "CEPFUNC",     "TIPOVINCULO",      "LOGRADFUNC",  "RACACOR",
    "DEFFISICA",   "DEFVISUAL",   "DEFAUDITIVA",   "DEFMENTAL",   "DEFINTELECTUAL",   "DEFREABILITADO", "DEFOBS",
    "EXPEDCTPS",   "NUMEROCTPS",  "SERIECTPS",     "SIGLAESTADOCTPS", "DATACADPIS",   "PAISORIGEM",  "BRPDHPPP",
    "DATAOPCAOFGTS", "SINDICALIZADO", "DESCMENSSIND", "MESCONTRIBSIND"};

// Handed on to the optional step: texts, then whole numbers.
struct TnRepasse {
  // One name for three things: the wizard's key, the field of this row and the column of the
  // optional row.
  const char* chave;
  // Decides whether the text is bound as it stands or turned into a whole number first.
  TnTipoCampo tipo;
};
constexpr TnRepasse kRepassesNaoObrigatorios[] = {{"SIGLAESTADO", TnTipoCampo::String},
                                                  {"NACIONALIDADE", TnTipoCampo::SmallInt},
                                                  {"SEXO", TnTipoCampo::SmallInt},
                                                  {"OPTANTEFGTS", TnTipoCampo::String}};

// These share one formula in AnexarFormulas, which makes them enabled and required together.
constexpr const char* kSindicaisDiretor[] = {"SINDICALIZADO",  "DESCMENSSIND",   "DESCCUSTCONFED",
                                             "DESCTAXAASSIST", "DESCONTAREVSAL", "DESCCONTRIBSIND"};

// A null reads as empty text, so callers have a single "nothing there" case to handle.
std::string TextoDoCampoObrigatorio(const TnField& campo) { return campo.EhNulo() ? std::string() : campo.ComoString(); }
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMDadosObrigatoriosAdmissao::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // Gives the postal code field its button; the click arrives in nClientDataSetDefIntButtonClick.
  DeclararBotaoCampo("CEPFUNC");
}

void TnRuvDMDadosObrigatoriosAdmissao::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  DesabilitarNavegacaoPassoAdmissao(*this);
  // Under the HTTP executable no formulas are attached, and Show skips their re-evaluation under
  // the same condition; the two tests must stay in step.
  if (!EhHttpExe()) AnexarFormulas();
}

// The company's own functions, schedules, stability kinds and street types.
void TnRuvDMDadosObrigatoriosAdmissao::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (EhCloud()) return;
  // The company comes from the row being edited, not from the controller.
  const int empresa = InteiroDoTextoWizard(TextoDoCampoObrigatorio(nClientDataSet().FieldByName("CODIGOEMPRESA")));
  const std::string& nome = campo.Nome();
  // PegarFiltro receives the filter built so far and its result replaces it. Fields outside this
  // chain keep the base class's filter.
  if (nome == "CODIGOFUNCAO") filtro = payroll::TnFuncaoEmpresa(empresa).PegarFiltro(filtro);
  else if (nome == "CODIGOESCALA") filtro = payroll::TnEscalaEmpresa(empresa).PegarFiltro(filtro);
  else if (nome == "CODIGOESTABIL") filtro = payroll::TnEstabilEmpresa(empresa).PegarFiltro(filtro);
  else if (nome == "CODIGOTIPOLOGRAD") filtro = payroll::TnTipoLogradouroEmpresa(empresa).PegarFiltro(filtro);
}

// The step's formulas from the admission's registry.
void TnRuvDMDadosObrigatoriosAdmissao::AnexarFormulas() {
  using enum TnFieldsAddExpressionAdmissaoEnum;
  TnClientDataSet& ds = nClientDataSet();
  // Each chain names a field, adds its formulas and closes with FinalExpressao.
  auto b = TFieldsAddExpressionAdmissao::New(*this);
  b->AddStringField(ds.FieldByName("NUMEROCTPS")).ExpressaoValue(faeValueNumeroCTPS).FinalExpressao();
  b->AddStringField(ds.FieldByName("SERIECTPS")).ExpressaoValue(faeValueSerieCTPS).FinalExpressao();
  b->AddStringField(ds.FieldByName("SIGLAESTADOCTPS")).ExpressaoValue(faeValueSiglaEstadoCTPS).FinalExpressao();
  b->AddStringField(ds.FieldByName("TIPOADMCAGED"))
      .ExpressaoValue(faeValueTipoAdmCaged)
      .ExpressaoClear(faeClearTipoAdmCaged)
      .FinalExpressao();
  b->AddIntegerField(ds.FieldByName("FICHAREG")).ExpressaoValue(faeValueFichaReg).FinalExpressao();
  for (const char* campo : kSindicaisDiretor)
    b->AddStringField(ds.FieldByName(campo))
        .ExpressaoEnabled(faeTipoContrDiretorAposentado)
        .ExpressaoRequired(faeTipoContrDiretorAposentado)
        .FinalExpressao();
  b->AddSmallIntField(ds.FieldByName("MESCONTRIBSIND")).ExpressaoClear(faeClearMesContribSind).FinalExpressao();
  b->AddSmallIntField(ds.FieldByName("MESTAXAASSISTENCIAL"))
      .ExpressaoValue(faeValueMesTaxaAssistencial)
      .FinalExpressao();
  b->AddStringField(ds.FieldByName("RECEBE13SAL")).ExpressaoValue(faeValueRecebe13Sal).FinalExpressao();
  // Enabled and required use the same formula, so the date is demanded exactly when it can be
  // typed.
  b->AddDateField(ds.FieldByName("DATAINPERAQUIS"))
      .ExpressaoClear(faeClearDataInPerAquis)
      .ExpressaoEnabled(faeEnabledDataInPerAquis)
      .ExpressaoRequired(faeEnabledDataInPerAquis)
      .ExpressaoValue(faeValueDataInPerAquis)
      .FinalExpressao();
  if (!EhCloud())
    b->AddStringField(ds.FieldByName("ANTECIPDECIMOTERCEIROEFERIAS")).DefaultExpression("").FinalExpressao();
}

// ---------------------------------------------------------------- the PIS

// Laid into its mask (unless importing); then, unless the checks are off,
// tested: a field error from the record, a plain one from the field.
void TnRuvDMDadosObrigatoriosAdmissao::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  // A null campo stands for the whole record and goes on; a field other than the PIS has nothing
  // to do here.
  if (campo && campo->Nome() != "PISFUNC") return;
  // The mask is written into the field, which needs a row in edit.
  if (!nClientDataSet().EmEdicao() || Importacao()) return;
  try {
    // Typing 12054786588 leaves 120.54786.58.8 in the field. The last argument is true for the
    // record-wide call and picks the kind of error.
    FormatarEChecarDocumento(nClientDataSet(), "PISFUNC", campo == nullptr);
  } catch (const std::exception& e) {
    // With the checks off only the invalid-PIS error is swallowed, recognised by its exact text;
    // anything else still goes up. The mask stays, so 12054786585 is kept as 120.54786.58.5.
    if (!ChecagensDesligadasPassoAdmissao(*this) || std::string_view(e.what()) != payroll::kMsgPISInvalido) throw;
  }
}

void TnRuvDMDadosObrigatoriosAdmissao::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  // Handles the PIS as soon as the user leaves it, so the mask or the error appears before the
  // save.
  if (campo.Nome() == "PISFUNC") ChecarConfigurarAutoValor(campo);
}

// The postal code's button: the address from the server's postal-code service.
void TnRuvDMDadosObrigatoriosAdmissao::nClientDataSetDefIntButtonClick(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntButtonClick(campo);
  if (campo.Nome() == "CEPFUNC") ConsultarCEP();
}

void TnRuvDMDadosObrigatoriosAdmissao::ConsultarCEP() { ConsultarCEPPessoa(*this); }

// ---------------------------------------------------------------- checks and save

void TnRuvDMDadosObrigatoriosAdmissao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  // The base class's validation has already run at this point; imports and checks-off instances
  // skip only the step's own checker.
  if (Importacao() || ChecagensDesligadasPassoAdmissao(*this)) return;
  TnRuvValidarDadosObrigatoriosAdmissao checagem;
  // The checker works on this module through the pointer, so it has to be set before Validar.
  checagem.FFormAdmissao = this;
  checagem.Validar();
}

void TnRuvDMDadosObrigatoriosAdmissao::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  // Runs after the post, so the controller receives the values that were actually saved.
  PublicarControle();
}

void TnRuvDMDadosObrigatoriosAdmissao::PublicarControle() const {
  const TnClientDataSet& ds = nClientDataSet();
  TnruvOControleAdmissao& controle = ControleAdmissao();
  controle.tipoVisto = InteiroDoTextoWizard(TextoDoCampoObrigatorio(ds.FieldByName("TIPOVISTO")));
  // The PIS is handed over as the field holds it, mask included.
  controle.pisFunc = TextoDoCampoObrigatorio(ds.FieldByName("PISFUNC"));
  controle.codigoEstab = InteiroDoTextoWizard(TextoDoCampoObrigatorio(ds.FieldByName("CODIGOESTAB")));
}

// ---------------------------------------------------------------- the wizard page

// One check per page in our wizard ("Próximo"): the leave routine is
// registered once.
void TnRuvDMDadosObrigatoriosAdmissao::SetWizardControl(report::IWizardControl* controle) {
  wizard_ = controle;
  // The callback captures this module, which must therefore stay alive as long as the wizard can
  // call it. In the cloud nothing is registered, so leaving the page does not pass through
  // AoSairDoPasso.
  if (!EhCloud() && wizard_) wizard_->RegistrarProximo(*this, [this] { AoSairDoPasso(); });
}

void TnRuvDMDadosObrigatoriosAdmissao::AoSairDoPasso() {
  // The controller is refreshed only when the shared leave routine answers false.
  if (!SairDoPassoAdmissao(*this)) PublicarControle();
}

void TnRuvDMDadosObrigatoriosAdmissao::Show() {
  // A false answer, as with nothing staged or an admission already integrated, leaves no row in
  // edit, so copying into its fields must not go ahead.
  if (!MostrarPassoAdmissao(*this, wizard_, TnPassoAdmissao::Obrigatorio)) return;
  CopiarDoDicionario();
  // Comes after the copy so that the formulas work on the values just brought in.
  if (!EhHttpExe()) ReavaliarExpressoes();
}

void TnRuvDMDadosObrigatoriosAdmissao::CopiarDoDicionario() {
  // An instance opened outside a wizard keeps the values staged in its row.
  if (!wizard_) return;
  TnClientDataSet& ds = nClientDataSet();
  for (const char* chave : kChavesObrigatoriasDicionario) {
    const std::string& texto = wizard_->GetValor(chave);
    TnField& campo = ds.FieldByName(chave);
    // The CPF loses its punctuation, "529.982.247-25" becoming "52998224725". The contract type
    // stays text because "01" as a number would lose its zero. A date that cannot be read becomes
    // a default TnData instead of raising an error. The remaining keys are whole numbers converted
    // to the field's type.
    if (std::string_view(chave) == "CPFFUNC")
      campo.DefinirValor(TnValor(SomenteDigitos(texto)));
    else if (std::string_view(chave) == "TIPOCONTR")
      campo.DefinirValor(TnValor(texto));
    else if (std::string_view(chave) == "DATAADM")
      campo.DefinirValor(TnValor(TnData::LerBR(ApararEspacos(texto)).value_or(TnData())));
    else
      campo.DefinirValor(TnValor(InteiroDoTextoWizard(texto)).Converter(campo.Tipo()));
  }
  for (const char* chave : kChavesOpcionaisDicionario)
    if (wizard_->TemValor(chave)) DefinirCampoDoTextoWizard(ds.FieldByName(chave), wizard_->GetValor(chave));
}

void TnRuvDMDadosObrigatoriosAdmissao::Hide() {
  // Goes before the post and commits its own transaction, so when the save is then refused the
  // optional row and the shared values have already changed.
  RepassarNaoObrigatorios();
  if (!EhCloud()) PostarPassoAdmissao(*this);
}

// The state, nationality, sex and FGTS option (and whether the state is
// Brazilian) into the shared values and the staged optional row, bound, in
// one transaction 1.
void TnRuvDMDadosObrigatoriosAdmissao::RepassarNaoObrigatorios() {
  const TnClientDataSet& ds = nClientDataSet();
  // Under the HTTP executable the wizard's values are the source; elsewhere the row's fields are,
  // even when a wizard is present.
  const bool doDicionario = EhHttpExe() && wizard_;
  // An update only: if the optional row does not exist, nothing is inserted.
  auto gerador = TnSQLGenerator::New("DADOSNAOOBRIGATORIOSADMISSAO", TnSQLGenerator::kUpdate);
  // Records whether the update has any column to set; without one there is no valid statement to
  // run.
  bool temColunas = false;
  for (const TnRepasse& r : kRepassesNaoObrigatorios) {
    const std::string valor = doDicionario ? (wizard_->TemValor(r.chave) ? wizard_->GetValor(r.chave) : std::string())
                                           : TextoDoCampoObrigatorio(ds.FieldByName(r.chave));
    // Stored even when empty and before the blank test below, so a cleared state empties the
    // shared value while the optional row keeps its old one, such as "RJ".
    if (wizard_) wizard_->SetValor(r.chave, valor);
    if (ApararEspacos(valor).empty()) continue;
    const TnValor v = r.tipo == TnTipoCampo::String ? TnValor(valor) : TnValor(InteiroDoTextoWizard(valor));
    gerador->Campo(r.chave, v, r.tipo);
    temColunas = true;
  }
  // Read after the loop, which has just stored the state in the wizard; both sources therefore
  // agree by now.
  const std::string sigla =
      wizard_ ? (wizard_->TemValor("SIGLAESTADO") ? wizard_->GetValor("SIGLAESTADO") : std::string())
              : TextoDoCampoObrigatorio(ds.FieldByName("SIGLAESTADO"));
  std::string brasil;
  if (!ApararEspacos(sigla).empty()) {
    // The state goes in as a bound parameter. An unknown state, or one with a null flag, leaves
    // brasil empty.
    const TnValor lido = PegarValorCampo("ESTADO", "ESTADOBRASIL", "SIGLAESTADO = :S", {{"S", std::string(ApararEspacos(sigla))}});
    if (!lido.EhNulo()) brasil = std::string(ApararEspacos(lido.ComoString()));
  }
  // Written even when empty, so that the answer for a previously chosen state does not linger.
  if (wizard_) wizard_->SetValor("ESTADOBRASIL", brasil);
  // For "SP" the lookup gives "1", and the column is set to 1; with no answer the column is left
  // out of the update.
  if (!brasil.empty()) {
    gerador->Campo("ESTADOBRASIL", TnValor(InteiroDoTextoWizard(brasil)), TnTipoCampo::Integer);
    temColunas = true;
  }
  // Keys come from the same source as the values; a key missing from the wizard counts as 0.
  const auto chave = [&](const char* nome) {
    if (doDicionario) return wizard_->TemValor(nome) ? InteiroDoTextoWizard(wizard_->GetValor(nome)) : 0;
    return InteiroDoTextoWizard(TextoDoCampoObrigatorio(ds.FieldByName(nome)));
  };
  const int empresa = chave("CODIGOEMPRESA");
  const int contrato = chave("CODIGOFUNCCONTR");
  // Without a full key or any column the update is dropped, but the shared values set above
  // remain.
  if (empresa == 0 || contrato == 0 || !temColunas) return;
  // Both conditions are needed to confine the update to this one admission's row.
  gerador->Condicao("CODIGOEMPRESA", TnValor(empresa), TnTipoCampo::SmallInt)
      .Condicao("CODIGOFUNCCONTR", TnValor(contrato), TnTipoCampo::Integer);
  TnDMConexao& conexao = Contexto().Conexao();
  // Opened outside the try, so a failure to start is neither rolled back nor reworded. The number
  // 1 must match in the commit, the test and the rollback.
  conexao.StartTransaction(1);
  try {
    TBlockCommand bloco(conexao);
    bloco.LimparCommands();
    gerador->AdicionarEm(bloco);
    bloco.ExecutarTodos();
    conexao.Commit(1);
  } catch (const std::exception& e) {
    // The transaction may already be closed when the error arrives; rolling back only an open one
    // keeps the first error from being hidden by another.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    // Raised again with the step's message in front and the cause kept. Hide then ends here,
    // without posting the row.
    throw std::runtime_error(kMsgFalhaAtualizarNaoObrigatorios + std::string(e.what()));
  }
}

}  // namespace corvane

namespace nRuvDMDadosObrigatoriosAdmissao_U {
namespace {
// Ties each class to its facts for the framework's registry; a new class of this unit has to be
// listed here too.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMDadosObrigatoriosAdmissao>(corvane::kFatosDadosObrigatoriosAdmissao),
    fw::Classe<corvane::TnRuvDCDadosObrigatoriosAdmissao>(corvane::kFatosConsultaDadosObrigatoriosAdmissao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMDadosObrigatoriosAdmissao_U
