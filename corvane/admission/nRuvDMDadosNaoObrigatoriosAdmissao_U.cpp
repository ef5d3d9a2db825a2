/*
 * Runs the last step of the admission wizard, from showing the page to writing the whole
 * admission. Show copies the values shared by the wizard into the row, the record check validates
 * them, and a save then hands the staged data to the persistence driver. In the cloud mode the
 * decision to persist is taken before the post and carried to Gravar in a member flag; elsewhere
 * each save leads to the driver, except during an import. The driver's outcome goes into the
 * shared admission control, and staged dependants lead to an offer to review them.
 */
#include "nRuvDMDadosNaoObrigatoriosAdmissao_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvCarregarDadosAdmissao_U.h"
#include "nRuvFieldsAddExpressionAdmissao_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "nRuvPassoWizardAdmissao_U.h"
#include "nRuvPersistirDadosAdmissao_U.h"
#include "nRuvValidarDadosNaoObrigatoriosAdmissao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosDadosNaoObrigatoriosAdmissao{
    .categoria = menu::kAreaAdmissao,
    .caption = "Dados Não Obrigatórios",
    .ordem = 4,
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "DADOSNAOOBRIGATORIOSADMISSAO",
    .sql = "SELECT T_T.* FROM DADOSNAOOBRIGATORIOSADMISSAO T_T ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOFUNCCONTR",
    .criarMenu = false,
    .verificaSelecao = "CodigoEmpresa"};
// Starts from the step's own facts and replaces the four given here, so a change to the step's
// table or statement is meant to be made once, above.
constexpr TnFatosClasse kFatosConsultaDadosNaoObrigatoriosAdmissao =
    ConsultaDe(kFatosDadosNaoObrigatoriosAdmissao, {.categoria = menu::kFuncionariosCadastros,
                    .caption = "Consulta dos Dados Não Obrigatórios",
                    .ordem = 11,
                    .direito = TnDireitoClasse::NaoControlado});

// Used by the two controls the page keeps; the record check builds its own with the GrupoGPS
// constant instead.
constexpr const char* kGrupoImpostoGPSPasso = "4.02";
// Every one required; whole numbers through the integer setter ("01" is 1).
constexpr const char* kChavesInteirasDicionario[] = {"GUTILREFEICAO", "GUTILVALETRANSP", "NACIONALIDADE",
                                                     "SEXO",          "ESTADOBRASIL",    "OPTANTEFGTS",
                                                     "CATEGESOCIAL",  "BOLSISTA",        "TIPOCONTR"};

// Builds a control over one pair of tax fields. The groups are cleared before one is added, so
// `grupo` is the only one set, and the control is created last, once fields and group are in
// place. It receives pointers to fields of `ds`, so the dataset must outlive it.
std::shared_ptr<payroll::TnControleImposto> ControleImpostoDoPasso(TnDMClientDataSet* dono, TnClientDataSet& ds,
                                                                   const char* codigo, const char* variacao,
                                                                   const char* grupo) {
  auto controle = payroll::TnControleImposto::New(dono);
  controle->SetCodigoImposto(&ds.FieldByName(codigo));
  controle->SetVariacaoImposto(&ds.FieldByName(variacao));
  controle->LimparImpostoGrupo();
  controle->AddImpostoGrupo(grupo);
  controle->CriarControleImposto();
  return controle;
}

// A null field counts as 0, so callers cannot tell it from a stored zero; where that matters they
// test EhNulo themselves. Text goes through the wizard's conversion.
int InteiroDoCampoNaoObrigatorio(const TnField& campo) {
  return campo.EhNulo() ? 0 : InteiroDoTextoWizard(campo.ComoString());
}
}  // namespace

TnRuvDMDadosNaoObrigatoriosAdmissao::TnRuvDMDadosNaoObrigatoriosAdmissao() = default;
TnRuvDMDadosNaoObrigatoriosAdmissao::~TnRuvDMDadosNaoObrigatoriosAdmissao() = default;

// ---------------------------------------------------------------- life cycle

void TnRuvDMDadosNaoObrigatoriosAdmissao::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  DesabilitarNavegacaoPassoAdmissao(*this);
  // The insurance answer is asked again.
  ControleAdmissao().respostaSeguroCarregada = false;
  TnClientDataSet& ds = nClientDataSet();
  // The monthly and the 13th salary tax have separate field pairs, hence two controls with the
  // same group.
  controleImposto_ = ControleImpostoDoPasso(this, ds, "CODIGOIMPOSTO", "VARIACAOIMPOSTO", kGrupoImpostoGPSPasso);
  controleImposto13_ = ControleImpostoDoPasso(this, ds, "CODIGOIMPOSTO13", "VARIACAOIMPOSTO13", kGrupoImpostoGPSPasso);
  // Show makes the same test before it evaluates the formulas again; the two conditions must stay
  // alike.
  if (!EhHttpExe()) AnexarFormulas();
}

// The company's own qualifications, professional councils and RG issuers.
void TnRuvDMDadosNaoObrigatoriosAdmissao::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  const int empresa = InteiroDoCampoNaoObrigatorio(nClientDataSet().FieldByName("CODIGOEMPRESA"));
  // The filter built so far is passed in and the result replaces it, so the base call has to come
  // first. Other fields keep the base's filter.
  if (campo.Nome() == "CODIGOQUALIF") filtro = payroll::TnQualifEmpresa(empresa).PegarFiltro(filtro);
  else if (campo.Nome() == "CODIGOCONSELHO") filtro = payroll::TnConselhoProfisEmpresa(empresa).PegarFiltro(filtro);
  else if (campo.Nome() == "CODIGOORGAOEMISSORRG") filtro = payroll::TnOrgaoEmissorRGEmpresa(empresa).PegarFiltro(filtro);
}

void TnRuvDMDadosNaoObrigatoriosAdmissao::AnexarFormulas() {
  using enum TnFieldsAddExpressionAdmissaoEnum;
  TnClientDataSet& ds = nClientDataSet();
  auto b = TFieldsAddExpressionAdmissao::New(*this);
  b->AddStringField(ds.FieldByName("NUMEROINSCRINSS"))
      .ExpressaoValue(faeValueNumeroInscrINSS)
      .ExpressaoMask(EhCloud() ? faeMaskNumeroInscrINSSCloud : faeMaskNumeroInscrINSSDesktop)
      .FinalExpressao();
  b->AddSmallIntField(ds.FieldByName("TIPOINSCRSEFIP")).ExpressaoValue(faeValueTipoInscrSefip).FinalExpressao();
  // The four fields about the origin employment share one clearing expression, so they are emptied
  // under the same condition.
  b->AddSmallIntField(ds.FieldByName("CATEGORIG")).ExpressaoClear(faeCategESocialDirigente).FinalExpressao();
  b->AddStringField(ds.FieldByName("CNPJORIGEM")).ExpressaoClear(faeCategESocialDirigente).FinalExpressao();
  b->AddDateField(ds.FieldByName("DATAADMORIG")).ExpressaoClear(faeCategESocialDirigente).FinalExpressao();
  b->AddStringField(ds.FieldByName("MATRICORIG")).ExpressaoClear(faeCategESocialDirigente).FinalExpressao();
}

// ---------------------------------------------------------------- checks

void TnRuvDMDadosNaoObrigatoriosAdmissao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  // Placed ahead of the early return, so this check also holds for imported rows and when the
  // step's other checks are switched off.
  ChecarPeriodoAquisCedido();
  if (Importacao() || ChecagensDesligadasPassoAdmissao(*this)) return;
  TnClientDataSet& ds = nClientDataSet();
  TnRuvValidarDadosNaoObrigatoriosAdmissao checagem;
  checagem.FFormAdmissao = this;
  // These controls live only for this check: they have no owner and are separate from the two the
  // page keeps.
  checagem.FControleImposto = ControleImpostoDoPasso(nullptr, ds, "CODIGOIMPOSTO", "VARIACAOIMPOSTO",
                                                     payroll::TnControleImpostoConst::GrupoGPS);
  checagem.FControleImposto13 = ControleImpostoDoPasso(nullptr, ds, "CODIGOIMPOSTO13", "VARIACAOIMPOSTO13",
                                                       payroll::TnControleImpostoConst::GrupoGPS);
  checagem.Validar();
}

// The staged acquisition start (none counts as the zero date) is not
// before the admission at the assigning employer.
void TnRuvDMDadosNaoObrigatoriosAdmissao::ChecarPeriodoAquisCedido() const {
  const TnClientDataSet& ds = nClientDataSet();
  // The value is read from the table of the required step, not from this row, so that step must
  // have been saved for its date to be seen here.
  const TnValor inicio = PegarValorCampo(
      "DADOSOBRIGATORIOSADMISSAO", "DATAINPERAQUIS", "CODIGOEMPRESA = :EMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNC",
      {{"EMPRESA", InteiroDoCampoNaoObrigatorio(ds.FieldByName("CODIGOEMPRESA"))},
       {"CODIGOFUNC", InteiroDoCampoNaoObrigatorio(ds.FieldByName("CODIGOFUNCCONTR"))}});
  const TnField& cedente = ds.FieldByName("DTADMCED");
  const TnData dataInicio = inicio.EhNulo() ? TnData() : inicio.ComoData();
  const TnData dataCedente = cedente.EhNulo() ? TnData() : cedente.ComoData();
  // Equal dates pass, and so do two empty ones. With 01/04/2026 in DTADMCED, a start of 31/03/2026
  // is refused, and so is a missing start, because the zero date comes first.
  if (dataInicio < dataCedente) throw EnField("DTADMCED", kMsgPeriodoAquisCedido);
}

// ---------------------------------------------------------------- save

void TnRuvDMDadosNaoObrigatoriosAdmissao::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  // The order of the conditions matters: the question is asked only in the cloud mode and never
  // during an import. The answer waits in the flag until Gravar reads it.
  optouPersistir_ = EhCloud() && !Importacao() && TnPersistirDadosAdmissao::MensagemPersistirAdmissao(0);
  DefinirStatusConvocacao();
  if (EhCloud()) nClientDataSet().FieldByName("DATAHORALCTO").DefinirValor(TnValor(TnDataHora::Agora()));
}

// STATUS follows the status field the convocation's situation selects.
void TnRuvDMDadosNaoObrigatoriosAdmissao::DefinirStatusConvocacao() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& situacao = ds.FieldByName("SITUACAO");
  const int valor = InteiroDoCampoNaoObrigatorio(situacao);
  const char* origem = "STATUSFECHADO";
  // For example, 1 selects STATUSNOVO; null, 0, 2 and 3 select STATUSRECEBIDO; any other value,
  // such as 4, keeps STATUSFECHADO.
  if (!situacao.EhNulo() && valor == 1) origem = "STATUSNOVO";
  else if (situacao.EhNulo() || valor == 0 || valor == 2 || valor == 3) origem = "STATUSRECEBIDO";
  const TnField& escolhido = ds.FieldByName(origem);
  TnField& status = ds.FieldByName("STATUS");
  if (escolhido.EhNulo()) {
    // An empty source empties STATUS as well, so no status from an earlier situation remains; a
    // STATUS already null is left untouched.
    if (!status.EhNulo()) status.Clear();
  } else {
    // The source fields may have another type than STATUS, so the value is converted to the
    // target's type first.
    status.DefinirValor(escolhido.Valor().Converter(status.Tipo()));
  }
}

void TnRuvDMDadosNaoObrigatoriosAdmissao::Gravar() {
  // The row is saved before anything is persisted, so a failure of the base save leaves the
  // admission unwritten.
  TnDMClientDataSet::Gravar();
  const bool persistir = EhCloud() ? optouPersistir_ : true;
  // The flag is cleared before the driver runs, so a failure there cannot leave an old "yes" for
  // the next save.
  optouPersistir_ = false;
  if (persistir) PersistirAdmissao();
}

// The staged admission written in one transaction by the driver; its
// failure reaches the person with the driver's message, the row saved.
void TnRuvDMDadosNaoObrigatoriosAdmissao::PersistirAdmissao() {
  if (Importacao()) return;
  const TnClientDataSet& ds = nClientDataSet();
  TnPersistirDadosAdmissao driver;
  driver.CodigoEmpresa = InteiroDoCampoNaoObrigatorio(ds.FieldByName("CODIGOEMPRESA"));
  driver.CodigoFuncContr = InteiroDoCampoNaoObrigatorio(ds.FieldByName("CODIGOFUNCCONTR"));
  bool integrado = false;
  // The first two handlers let an abort and an unanswered question through with their own types,
  // so callers can still recognise them. They must stay ahead of the general one, which keeps only
  // the message.
  try {
    integrado = driver.PersistirDadosAdmissao();
  } catch (const EAbort&) {
    throw;
  } catch (const EnPerguntaSemResposta&) {
    throw;
  } catch (const std::exception& e) {
    throw std::runtime_error(e.what());
  }
  // Reached only when the driver did not throw; after a failure the shared control and the
  // dependants flag keep their earlier values.
  ControleAdmissao().integrado = integrado;
  temDependenteRascunho_ = driver.TemDependenteRascunho();
  if (temDependenteRascunho_ && !EhHttpExe()) OferecerRevisaoDependentes();
}

// "SIM" asks the face to open the new contract's dependants.
void TnRuvDMDadosNaoObrigatoriosAdmissao::OferecerRevisaoDependentes() {
  // The dialog gives the position of the chosen button, so 0 is "SIM"; reordering the buttons
  // would reverse the test.
  if (nMessageDlg(kPerguntaRevisarDependentes, TnTipoDialogo::Confirmacao, {"SIM", "NÃO"}) != 0) return;
  const TnruvOControleAdmissao& controle = ControleAdmissao();
  // The contracts lookup is updated for this company before the dependants are requested, and the
  // key comes from the shared control, not from this row.
  AtualizarDM("TnRuvDCFuncContrato", controle.codigoEmpresa);
  PedirAberturaCadastro(*this, {.classe = "TnRuvDMDependente",
                                .caption = "Dependente",
                                .chave = {{"CODIGOEMPRESA", std::to_string(controle.codigoEmpresa)},
                                          {"CODIGOFUNCCONTR", std::to_string(controle.codigoFuncContr)}},
                                .campoFoco = ""});
}

// ---------------------------------------------------------------- the wizard page

// The leave routine only saves; one check per page in our wizard.
void TnRuvDMDadosNaoObrigatoriosAdmissao::SetWizardControl(report::IWizardControl* controle) {
  // Stored before the return, because Show and CopiarDoDicionario need the wizard in the cloud
  // mode too. A null argument detaches the page.
  wizard_ = controle;
  if (EhCloud() || !wizard_) return;
  // The callback captures this module, so the wizard must not call it once the module is gone.
  wizard_->RegistrarProximo(*this, [this] { SairDoPassoAdmissao(*this); });
}

void TnRuvDMDadosNaoObrigatoriosAdmissao::Show() {
  if (!MostrarPassoAdmissao(*this, wizard_, TnPassoAdmissao::NaoObrigatorio)) return;
  // The copy comes before the formulas are evaluated again, so they run over the wizard's current
  // values.
  CopiarDoDicionario();
  if (!EhHttpExe()) ReavaliarExpressoes();
}

void TnRuvDMDadosNaoObrigatoriosAdmissao::CopiarDoDicionario() {
  // Without a wizard there are no shared values, and the row keeps what it has.
  if (!wizard_) return;
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("SIGLAESTADO").DefinirValor(TnValor(wizard_->GetValor("SIGLAESTADO")));
  for (const char* chave : kChavesInteirasDicionario) {
    TnField& campo = ds.FieldByName(chave);
    // Each text becomes an integer and then the field's own type. A field added to the key list
    // must exist in the dataset under the same name as in the wizard.
    campo.DefinirValor(TnValor(InteiroDoTextoWizard(wizard_->GetValor(chave))).Converter(campo.Tipo()));
  }
}

void TnRuvDMDadosNaoObrigatoriosAdmissao::Hide() { PostarPassoAdmissao(*this); }

}  // namespace corvane

namespace nRuvDMDadosNaoObrigatoriosAdmissao_U {
namespace {
// One unit registers both the step and its lookup, each with its own facts.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMDadosNaoObrigatoriosAdmissao>(corvane::kFatosDadosNaoObrigatoriosAdmissao),
    fw::Classe<corvane::TnRuvDCDadosNaoObrigatoriosAdmissao>(corvane::kFatosConsultaDadosNaoObrigatoriosAdmissao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMDadosNaoObrigatoriosAdmissao_U
