/*
 * Keeps the rows of FUNCCONTRATO, from the setup of the fields through typing and validation to
 * the effects of a save on related tables. The data set events call the base class before they add
 * the contract's own steps, and an import leaves out most of the questions and derived values.
 * ValidarDado runs the checks on the row being edited; the provider's before and after hooks then
 * work on the delta, where old and new values can be compared. The state shared between these
 * stages is the current row, the two tax controls, the retification choice and exportacao_, which
 * is told the kind of change and called again once updates are applied. The end of the code
 * publishes a few reading methods as JSON and registers the classes with the framework.
 */
#include "nRuvDMFuncContrato_U.h"

#include "nRuvDMFuncContratoCompleto_U.h"

#include "nNovoFuncionario_U.h"

#include "nRuvFuncionarioInsSQLContrato_U.h"
#include "nRuvGravacaoContrato_U.h"
#include "nRegrasCamposCadastro_U.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialValidarCampo_U.h"
#include "platform/bookkeeping/nFuncoesLeiauteESocial_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nConfirmacao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/datasets/nInsercaoCodigoLivre_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nAlteracaoSefip_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"
#include "platform/payroll/rules/nDataExperienciaFuncionario_U.h"
#include "platform/payroll/rules/nDocumentosAdmissao_U.h"
#include "platform/payroll/rules/nExameMedicoContrato_U.h"
#include "platform/payroll/rules/nFuncoesContratoFolha_U.h"
#include "platform/payroll/rules/nFuncoesPessoaFolha_U.h"
#include "platform/payroll/rules/nPessoaPorTexto_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"
#include "platform/payroll/rules/nSituacaoFuncionario_U.h"
#include "platform/payroll/rules/nValidacoesContratoVerdeAmarelo_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;
using json = nlohmann::json;

namespace {

constexpr const char* kClasse = "TnRuvDMFuncContrato";
// The ceiling handed to the search for the next code. Nine digits also fit the 32-bit integers
// through which the code is read elsewhere here.
constexpr std::int64_t kMaiorCodigoContrato = 999999999;
// The tax code and variation fields of the two tax controls, in order.
constexpr std::pair<const char*, const char*> kParesImposto[] = {{"CODIGOIMPOSTO", "VARIACAOIMPOSTO"},
                                                                 {"CODIGOIMPOSTO13", "VARIACAOIMPOSTO13"}};

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosFuncContrato{.categoria = menu::kFuncionariosCadastros,
                                           .caption = "Contratos de Empregados",
                                           .ordem = 15,
                                           .imageIndex = 19,
                                           .tabela = "FUNCCONTRATO",
                                           .sql = "SELECT T.* FROM FUNCCONTRATO T ORDER BY T.CODIGOEMPRESA, "
                                                  "T.CODIGOFUNCCONTR",
                                           .shortCut = "Ctrl+Shift+U"};
// Takes over the facts of the contract class and replaces the SQL. The inner join brings the
// person's name and CPF, so a contract without its FUNCPESSOA row does not appear in the list.
constexpr TnFatosClasse kFatosConsultaFuncContrato = ConsultaDe(
    kFatosFuncContrato,
    {.sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, P.CPFFUNC, T.MATRICULAESOCIAL, T.DATAADM, "
            "T.DATADEM, T.CODIGOFUNCPESSOA FROM FUNCCONTRATO T JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
            "T.CODIGOFUNCPESSOA ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR"});

// Table and SQL are taken from kFatosFuncContrato rather than written again, so a change to the
// main class reaches this one too. The access right is the one of the class named in direitoDe.
constexpr TnFatosClasse kFatosFuncContratoDet{.categoria = menu::kFuncionariosCadastros,
                                              .caption = "Contratos de Empregados",
                                              .ordem = 10,
                                              .direito = TnDireitoClasse::EmprestadoDe,
                                              .direitoDe = "TnRuvDMFuncContratoRetificacao",
                                              .imageIndex = 19,
                                              .tabela = kFatosFuncContrato.tabela,
                                              .sql = kFatosFuncContrato.sql,
                                              .shortCut = "Ctrl+Shift+U"};

// A new row's defaults, each given only to an empty field, in this order.
struct TnPadrao {
  // A field name and its default as text. PreencherPadroes converts the text to the field's own
  // type, so numeric and text columns can share the table.
  const char* campo;
  const char* valor;
};
// Some values tie in with tests further down: RECEBEADTO 3 is what AdiantamentoDivergeDaFilial
// takes as no advance, and FORMACALCULO 1 keeps the teacher page hidden, since DetalheVisivel asks
// for 2.
constexpr TnPadrao kPadroes[] = {{"OPTANTEFGTS", "1"},   {"TIPOVINCULO", "10"},          {"CATEGORIA", "01"},
                                 {"RECEBEADTO", "3"},    {"PERPGTO", "1"},               {"FORMACALCULO", "1"},
                                 {"MODOPGTO", "1"},      {"CODIGOSIT", "1"},             {"CATEGESOCIAL", "101"},
                                 {"RECEBSEGURODESEMPREGO", "0"}, {"DOCUMENTOSCOMPLETOS", "0"}};

// Columns that keep a dictionary value list but are not shown.
constexpr const char* kOcultosComLista[] = {"ESOCIALSITUACAO", "ORIGEMDADO"};

// Written to TIPOALTERACAOESOCIAL by the full pass of ConfigurarAutoValor and again in BeforePost
// for a row in edit, before the retification has its turn.
constexpr std::int16_t kTipoAlteracaoESocialAlteracao = 2;
// Appended to the eSocial key by CamposChaveeSocial. Its value is worked out in
// ValorChaveForaDaLinha, so the two methods must keep using the same name.
constexpr const char* kChaveDataAlteracao = "DATAINICIAL";
// The two origins must match the cases of TextoOrigem, which shows 2 as "Digitado" and 3 as
// "Importado".
constexpr std::int16_t kOrigemDigitado = 2;
constexpr std::int16_t kOrigemImportado = 3;

// A null field stands for all fields, so every name matches. With null, PreencherPadroes goes
// through the whole of kPadroes; with the field CATEGORIA it reaches that one entry.
bool EhCampoFuncContrato(const TnField* campo, const char* nome) { return campo == nullptr || IguaisSemCaixa(campo->Nome(), nome); }

// Codes are numbered within each company, hence the condition. InserirComCodigoLivre passes this
// function on so that the number can be taken again at the moment of saving.
std::int64_t ProximoCodigoContrato(TnDMConexao& conexao, const TnValor& empresa) {
  TnParametros p;
  p.Adicionar("CODIGOEMPRESA", empresa);
  return PegarProximoCodigo(conexao, "FUNCCONTRATO", "CODIGOFUNCCONTR", "CODIGOEMPRESA = :CODIGOEMPRESA", p, 1,
                            kMaiorCodigoContrato);
}

}  // namespace

// ---------------------------------------------------------------- menu

// ---------------------------------------------------------------- displays

namespace {

// A calculated field: AntesConfigurar creates it, DataModuleCreate labels and locks it, and
// CalcularExibicoes fills it by name. A new entry in the table needs a matching assignment there
// to show anything.
struct TnExibicao {
  const char* nome;
  const char* label;
  TnDefTipo tipo;
};
// Shown beside the form's fields and in its status bar, never typed.
const TnExibicao kExibicoes[] = {
    {"DATACONTREXP1", "Data Contrato Experiência", {TnTipoCampo::Date}},
    {"DATACONTREXP2", "Data Prorrog. Contr. Experiência", {TnTipoCampo::Date}},
    {"SITUACAOATUAL", "Situação", {TnTipoCampo::String, 30}},
    {"ULTIMAGRAVACAO", "Última Gravação", {TnTipoCampo::String, 80}},
    {"ORIGEMREGISTRO", "Origem", {TnTipoCampo::String, 10}},
};

// Origins outside 1 to 3 give an empty text, so the status shows nothing instead of a number.
const char* TextoOrigem(int origem) {
  switch (origem) {
    case 1: return "Automático";
    case 2: return "Digitado";
    case 3: return "Importado";
    default: return "";
  }
}

// A zero date (no term) shows empty.
TnValor DataOuNula(const TnData& data) { return data.EhZero() ? TnValor() : TnValor(data); }

}  // namespace

void TnRuvDMFuncContrato::DataModuleCreate() {
  // exportacao_ receives the data set ahead of the base creation, so it is already bound when the
  // later hooks call it.
  exportacao_->SetDataSet(nClientDataSet());
  TnDMClientDataSetRescisaoeSocial::DataModuleCreate();
  LigarControlesImposto();
  TnClientDataSet& ds = nClientDataSet();
  for (const TnExibicao& e : kExibicoes) {
    // The label goes to the definition and to the live field, because the field already exists at
    // this point. The displays are then closed to typing twice, on the field and on its control.
    GetDefinicao(e.nome).SetDisplayLabel(e.label);
    ds.FieldByName(e.nome).DisplayLabel = e.label;
    ds.FieldByName(e.nome).ReadOnly = true;
    EdEnabledField(e.nome, false);
  }
  // The first open ran before the hooks: its rows have no texts yet.
  if (ds.Active()) ds.Refresh();
  // The teacher page is added when its class is registered and this is not the complete
  // registration. Master and detail fields are paired by position, so both lists must keep the
  // same order.
  if (!ehCadastroCompleto_ && nFindClass(kClasseFuncContratoProf))
    AddInfoDetalhe({.classe = kClasseFuncContratoProf,
                    .camposMestre = "CODIGOEMPRESA;CODIGOFUNCCONTR",
                    .camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR",
                    .nome = "",
                    .titulo = "Vigentes"});
}

// The teacher page shows where the company calculates teachers, for a
// contract calculated as a teacher's.
bool TnRuvDMFuncContrato::DetalheVisivel(const TnInfoDetalhe& info) const {
  // Details of other classes are left to the base decision; the rules below concern the teacher
  // page alone.
  if (!IguaisSemCaixa(info.classe, kClasseFuncContratoProf))
    return TnDMClientDataSetRescisaoeSocial::DetalheVisivel(info);
  // Without a context the external variable cannot be asked for, so the page stays hidden.
  if (!TemContexto()) return false;
  // The variable arrives as text and is read as a decimal. Text that is no number gives an empty
  // optional, which hides the page just as zero does.
  const std::optional<TnDecimal> calculaProfessor =
      TnDecimal::Ler(ApararEspacos(PegarValorExternalVar("gUTILCALCPROF")));
  const TnClientDataSet& ds = nClientDataSet();
  // The optional is tested before it is dereferenced and the empty data set before its field is
  // read, so the order of these conditions matters.
  return calculaProfessor && !calculaProfessor->EhZero() && !ds.IsEmpty() &&
         InteiroOuZero(ds.FieldByName("FORMACALCULO")) == 2;
}

// The texts exist from the first open, which comes before the hooks.
void TnRuvDMFuncContrato::AntesConfigurar() {
  TnDMClientDataSetRescisaoeSocial::AntesConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  // The test for an existing field lets this hook run again without adding the same display twice.
  for (const TnExibicao& e : kExibicoes)
    if (!ds.FindField(e.nome)) ds.AdicionarCampo(e.nome, e.tipo, TnFieldKind::fkInternalCalc);
}

void TnRuvDMFuncContrato::nClientDataSetCalcFields() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetCalcFields();
  // The displays are added together in AntesConfigurar, so finding the first one is enough to know
  // they are there. Before that, CalcularExibicoes would ask for fields that do not exist.
  if (!Importacao() && nClientDataSet().FindField(kExibicoes[0].nome)) CalcularExibicoes();
}

// Fills the displays of the current row from its own columns plus two lookups, the situation and
// the user's name. It runs on every recalculation outside an import, which is why NomeUsuario
// keeps what it has read.
void TnRuvDMFuncContrato::CalcularExibicoes() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& adm = ds.FieldByName("DATAADM");
  // A missing admission enters the calculation as a zero date. DataOuNula turns zero results back
  // into empty fields, so no made-up date reaches the form.
  const TnData admissao = adm.EhNulo() ? TnData() : adm.ComoData();
  const int dias = InteiroOuZero(ds.FieldByName("DIACONTREXP"));
  const int prorrogacao = InteiroOuZero(ds.FieldByName("DIAPRORROGCONTREXP"));
  const TnDataExperienciaFuncionario experiencia(dias, prorrogacao, admissao);
  ds.FieldByName("DATACONTREXP1").DefinirValor(DataOuNula(experiencia.PegarDataExeperiencia1()));
  ds.FieldByName("DATACONTREXP2").DefinirValor(DataOuNula(experiencia.PegarDataExeperiencia2()));
  const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  const TnField& contrato = ds.FieldByName("CODIGOFUNCCONTR");
  // A row just started may still lack its company or code, and then there is no contract whose
  // situation could be looked up.
  if (!empresa.EhNulo() && !contrato.EhNulo())
    ds.FieldByName("SITUACAOATUAL").DefinirValor(
        payroll::PegarSituacaoNoDia(empresa.ComoInteger(), contrato.ComoInteger()).descricao);
  // The stamp written by ConfigurarAutoValor, shown as user, dash and time. A row that was never
  // stamped keeps this display empty.
  const TnField& quando = ds.FieldByName("DATAHORALCTO");
  if (!quando.EhNulo())
    ds.FieldByName("ULTIMAGRAVACAO").DefinirValor(NomeUsuario(ds.FieldByName("CODIGOUSUARIO")) + " - " +
                                                 quando.ComoDataHora().ParaTextoBR());
  ds.FieldByName("ORIGEMREGISTRO").DefinirValor(std::string(TextoOrigem(InteiroOuZero(ds.FieldByName("ORIGEMDADO")))));
}

// Read once per user for the module's life.
std::string TnRuvDMFuncContrato::NomeUsuario(const TnField& usuario) {
  // The cache is keyed by the user's code and also holds the substitute text, so code 7 without a
  // name is looked up once and stays "Usuário 7". A name changed meanwhile appears when the module
  // is created again.
  const int codigo = InteiroOuZero(usuario);
  if (auto it = nomesUsuario_.find(codigo); it != nomesUsuario_.end()) return it->second;
  std::string nome = "Usuário " + std::to_string(codigo);
  // The query is made only if the dictionary knows the USUARIO table; otherwise the substitute
  // text built above stands.
  if (TnDicionario::Instancia()->Tabela("USUARIO")) {
    const TnValor lido = PegarValorCampo("USUARIO", "NOMEUSUARIO", "CODIGOUSUARIO = :U", {{"U", codigo}});
    if (!lido.EhNulo() && !ApararEspacos(lido.ComoString()).empty()) nome = lido.ComoString();
  }
  return nomesUsuario_.emplace(codigo, nome).first->second;
}

// ---------------------------------------------------------------- fields

void TnRuvDMFuncContrato::ConfigurarCampo(TnField* campo) {
  // The base sets the field up first, so the visibility and enabling decided below come last. A
  // null field sets up all of the names handled here in one pass.
  TnDMClientDataSetRescisaoeSocial::ConfigurarCampo(campo);
  for (const char* nome : kOcultosComLista)
    if (EhCampoFuncContrato(campo, nome))
      if (TnField* f = nClientDataSet().FindField(nome)) f->Visible = false;
  if (EhCampoFuncContrato(campo, "MATRICULAESOCIAL")) ConfigurarMatriculaESocial();
  ConfigurarParametrosGlobais(campo);
}

// The teacher's calculation shows only where the company calculates
// teachers; the voucher fields open where the voucher module does not keep them.
void TnRuvDMFuncContrato::ConfigurarParametrosGlobais(const TnField* campo) {
  // Without a context the external variables cannot be read, and the fields stay as the base left
  // them.
  if (!TemContexto()) return;
  if (EhCampoFuncContrato(campo, "FORMACALCULO")) EdVisibleField("FORMACALCULO", PegarValorExternalVar("gUtilCalcProf") == "1");
  if (Importacao() || PegarValorExternalVar("gUtilValeTransp") == "1") return;
  for (const char* nome : {"PREVTERMAFASTVT", "NUMEROCARTAOVT"})
    if (EhCampoFuncContrato(campo, nome)) EdEnabledField(nome, true);
}

// Asked again on configuring, scrolling, inserting and cancelling, since each of these can change
// the row or the state in which the registration field stands.
void TnRuvDMFuncContrato::ConfigurarMatriculaESocial() { HabilitarMatriculaESocial(*this); }

void TnRuvDMFuncContrato::DepoisConfigurar() {
  TnDMClientDataSetRescisaoeSocial::DepoisConfigurar();
  // The label receives a function and not the present value, so it can ask whether the change is a
  // retification each time it needs to know.
  statusEsocial_ = std::make_unique<TneSocialLabelStatus>(*this, "CODIGOTIPOCONTR", [this] { return RetificarAlteracao(); });
  // The controls are linked to the data set before CriarControleImposto is called on them in the
  // next line.
  LigarControlesImposto();
  for (TnControleImposto& controle : controlesImposto_) controle.CriarControleImposto();
  CriarToolButton(ActionsDataSet(), kAcaoGerarTransacaoContrato, kCaptionGerarTransacaoContrato,
                  {.onExecute = [this](TnAction&) { actGerarTransacaoeSocial(); }});
  // Comes after the action has been created, so that the new button starts in the state that suits
  // the current row.
  HabilitarAcaoeSocial();
  exportacao_->DepoisConfigurar(*this);
  // The rest concerns the contract's own form. Since the retification button is created below this
  // point, the complete registration has none, which LimparRetificarAlteracao takes into account.
  if (ehCadastroCompleto_) return;
  // Whose contract this is stays in sight above the pages.
  for (const char* nome : {"CODIGOFUNCCONTR", "CODIGOFUNCPESSOA"})
    if (TemDefinicao(nome)) GetDefinicao(nome).SetFixado(true);
  // In the cloud new contracts come only with the complete registration.
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Insert}, !EhCloud());
  retificar_.CriarBotao(ActionsDataSet());
  if (!EhCloud()) CriarBotoesNovoFuncionario(ActionsDataSet(), false);
}

// A new contract comes with the complete registration (or the contracts work
// area) where one is installed; an import, the retification's tab and a
// module that has read no row yet start it here.
void TnRuvDMFuncContrato::nClientDataSetBeforeInsert() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetBeforeInsert();
  if (Importacao() || ehCadastroCompleto_ || (ModoCarregamento() == 2 && nClientDataSet().IsEmpty())) return;
  // A true answer means the inclusion continues elsewhere. Abort then ends the insert before a row
  // is created here.
  if (RedirecionarInclusao()) Abort();
}

void TnRuvDMFuncContrato::AtualizarAcoesModulo() {
  TnDMClientDataSetRescisaoeSocial::AtualizarAcoesModulo();
  retificar_.AtualizarDica(ActionsDataSet());
  HabilitarAcaoeSocial();
}

// The eSocial action of the row only while the contract runs: a terminated
// contract has its termination sent instead.
void TnRuvDMFuncContrato::HabilitarAcaoeSocial() {
  const TnClientDataSet& ds = nClientDataSet();
  // An empty data set disables the action as well. The flag is set first and the button copies it,
  // so the two cannot disagree.
  SetAcaoGerarTransacaoHabilitada(!ds.IsEmpty() && ds.FieldByName("DATADEM").EhNulo());
  // The button carries the prefix "act" before the constant's text. It is tested for null because
  // scrolling can bring the program here before DepoisConfigurar has created it.
  if (TnAction* acao = ActionsDataSet().FindAction(std::string("act") + kAcaoGerarTransacaoContrato))
    acao->SetEnabled(AcaoGerarTransacaoHabilitada());
}

void TnRuvDMFuncContrato::LimparRetificarAlteracao() {
  // The retification choice belongs to the change of one row. It is switched off for a new row,
  // after a cancel and after the save that used it, so it does not pass on to the next change.
  if (!ehCadastroCompleto_) retificar_.Desligar();
}

void TnRuvDMFuncContrato::nClientDataSetAfterOpen() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterOpen();
  // Linked again on every open, in addition to creation and configuration, so the controls hold
  // the data set whichever of these steps comes first.
  LigarControlesImposto();
}

void TnRuvDMFuncContrato::LigarControlesImposto() {
  // The position decides the role: index 1 is the control of the 13th salary. kParesImposto
  // follows the same order, and ChecarImpostosGPS relies on it.
  for (std::size_t i = 0; i < controlesImposto_.size(); ++i)
    LigarControleImpostoGPSContrato(controlesImposto_[i], nClientDataSet(), i == 1);
}

void TnRuvDMFuncContrato::nClientDataSetAfterScroll() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterScroll();
  ConfigurarMatriculaESocial();
  HabilitarAcaoeSocial();
  exportacao_->AfterScroll();
}

void TnRuvDMFuncContrato::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterInsert();
  LimparRetificarAlteracao();
  ConfigurarMatriculaESocial();
  // The kind of change is noted when it begins, here and in the edit and delete events, because
  // after the updates are applied the state of the data set no longer tells it.
  exportacao_->SetOperacao(payroll::kOperacaoVexInclusao);
}

void TnRuvDMFuncContrato::nClientDataSetAfterEdit() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterEdit();
  exportacao_->SetOperacao(payroll::kOperacaoVexAlteracao);
}

void TnRuvDMFuncContrato::nClientDataSetBeforeDelete() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetBeforeDelete();
  exportacao_->SetOperacao(payroll::kOperacaoVexExclusao);
}

void TnRuvDMFuncContrato::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterApplyUpdates();
  exportacao_->AfterApplyUpdates();
}

void TnRuvDMFuncContrato::nClientDataSetAfterCancel() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterCancel();
  LimparRetificarAlteracao();
  ConfigurarMatriculaESocial();
}

void TnRuvDMFuncContrato::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisaoeSocial::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  // Values are written to the fields below, which needs a row in insert or edit state.
  if (!ds.EmEdicao()) return;
  // A row opened for editing and saved without changes keeps its earlier user and time; only a new
  // or changed row gets a new stamp.
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  ds.FieldByName("ORIGEMDADO").DefinirValor(Importacao() ? kOrigemImportado : kOrigemDigitado);
  // An imported number is kept as it came. Masking can also raise a message, which would stop an
  // import for each invalid row.
  if (EhCampoFuncContrato(campo, "NUMEROINSCRINSS") && !Importacao()) MascararInscricaoINSS();
  PreencherPadroes(campo);
  // Done only in the pass over the whole row, when no field is given. This is where a new contract
  // gets its type, since BeforePost sets it for rows in edit alone.
  if (!campo) ds.FieldByName("TIPOALTERACAOESOCIAL").DefinirValor(kTipoAlteracaoESocialAlteracao);
}

// The person is typed by code, CPF or name.
bool TnRuvDMFuncContrato::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  // The base has the first chance to take the text. Returning true tells the caller that the text
  // was dealt with; false leaves it to the usual conversion.
  if (TnDMClientDataSetRescisaoeSocial::nClientDataSetSetText(campo, texto)) return true;
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOFUNCPESSOA")) return false;
  CODIGOFUNCPESSOASetText(campo, texto);
  return true;
}

// The INSS registration is masked and checked as the person leaves it; the
// advance is compared with the establishment's, the ceding company's CNPJ
// checked.
void TnRuvDMFuncContrato::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetDefIntExit(campo);
  if (IguaisSemCaixa(campo.Nome(), "NUMEROINSCRINSS") && nClientDataSet().EmEdicao()) ChecarConfigurarAutoValor(campo);
  if (IguaisSemCaixa(campo.Nome(), "CNPJCEDNT")) ChecarCNPJCedenteAoSair();
  // The advance question needs somebody to answer it and a row that can still be corrected, so an
  // import and mere browsing pass by it.
  if (!Importacao() && nClientDataSet().EmEdicao()) PerguntarAdiantamentoAoSair(campo);
}

// "Não" sends the person back to the field; on the web, where nothing keeps
// the focus, the typing is refused.
void TnRuvDMFuncContrato::PerguntarAdiantamentoAoSair(const TnField& campo) {
  const bool recebe = IguaisSemCaixa(campo.Nome(), "RECEBEADTO");
  if (!recebe && !IguaisSemCaixa(campo.Nome(), "PERCADTO")) return;
  // Read after the test of the field's name, so leaving any other field costs no query. Each of
  // the two fields raises just its own question here, while the save checks both.
  const TnDecimal percentual = PercentualAdiantamentoDaFilial();
  if (recebe && AdiantamentoDiverge(percentual)) ConfirmarOuCancelar(kPerguntaDivergenciaAdiantamento, true);
  if (!recebe && PercentualDiverge(percentual))
    ConfirmarOuCancelar(PerguntaPercentualAdiantamentoAoSair(percentual), true);
}

// An empty field is left alone: the save requires it where it is used.
void TnRuvDMFuncContrato::ChecarCNPJCedenteAoSair() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  // The number is compared without its punctuation, so a field holding nothing but mask characters
  // counts as empty and passes.
  const std::string cnpj = RemoveEditFormat(ds.FieldByName("CNPJCEDNT").ComoString());
  if (!cnpj.empty() && !ValidarCNPJ(cnpj)) throw EnField("CNPJCEDNT", kMsgCNPJInvalido);
}

// The prefix reaches the free function of the same name; without it the name would resolve to this
// method, which takes no data set.
void TnRuvDMFuncContrato::MascararInscricaoINSS() { corvane::MascararInscricaoINSS(nClientDataSet()); }

// Rewrites the number in its mask and warns when its check digits fail. The warning does not stop
// anything: the value stays in the row and the save goes on.
void MascararInscricaoINSS(TnClientDataSet& ds) {
  TnField& inscricao = ds.FieldByName("NUMEROINSCRINSS");
  if (inscricao.EhNulo()) return;
  const std::string digitos = RemoveEditFormat(inscricao.ComoString());
  if (digitos.empty()) return;
  const std::string mascarado = FormatarConteudoMascara(digitos, kMascaraInscricaoINSS);
  // Written only when the text differs, so a number already in its mask does not count as a change
  // to the row.
  if (mascarado != inscricao.ComoString()) inscricao.DefinirValor(mascarado);
  if (!ValidaPIS(digitos)) nShowMessage(kMsgInscricaoINSSInvalida);
}

void TnRuvDMFuncContrato::PreencherPadroes(const TnField* campo) {
  TnClientDataSet& ds = nClientDataSet();
  for (const TnPadrao& p : kPadroes) {
    if (!EhCampoFuncContrato(campo, p.campo)) continue;
    TnField& f = ds.FieldByName(p.campo);
    // A field with nothing but blanks counts as empty. A TIPOVINCULO without value becomes 10,
    // while any value already there is kept.
    if (f.EhNulo() || ApararEspacos(f.ComoString()).empty()) f.DefinirValor(TnValor(p.valor).Converter(f.Tipo()));
  }
}

void TnRuvDMFuncContrato::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSetRescisaoeSocial::DepoisCriarFiltro(campo, filtro);
  // Only the list of contract types depends on the company; the filters of other fields remain as
  // the base made them.
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOTIPOCONTR")) return;
  const TnField& empresa = nClientDataSet().FieldByName("CODIGOEMPRESA");
  // The filter built so far goes in and the company's version replaces it. A row without a company
  // asks with 0.
  filtro = TnTipoContratoEmpresa(empresa.EhNulo() ? 0 : empresa.ComoInteger()).PegarFiltro(filtro);
}

// An imported contract without eSocial registration is registered under its code.
void TnRuvDMFuncContrato::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetBeforePost();
  TnClientDataSet& ds = nClientDataSet();
  TnField& matricula = ds.FieldByName("MATRICULAESOCIAL");
  const TnField& codigo = ds.FieldByName("CODIGOFUNCCONTR");
  // Making the registration equal to the code matters later: InserirComCodigoLivre recognises that
  // equality and moves the registration along if the code has to change.
  if (Importacao() && !codigo.EhNulo() && ApararEspacos(matricula.ComoString()).empty())
    matricula.DefinirValor(codigo.ComoString());
  // A change is an alteration, whatever the last save sent, unless the
  // person asked to send it as a retification.
  if (ds.State() == TnDataSetState::dsEdit)
    ds.FieldByName("TIPOALTERACAOESOCIAL").DefinirValor(kTipoAlteracaoESocialAlteracao);
  // Runs after the type was set to alteration, so that assignment cannot undo what the
  // retification does with the row. A true answer switches the choice off for the next save.
  if (retificar_.AoGravar(ds)) LimparRetificarAlteracao();
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncContrato::ValidarDado() {
  // This check, the registration check, the account type and the base validation also run for an
  // import. What follows the import test is for typed contracts.
  ChecarCedidoEPrazo();
  ChecarMatriculaESocial();
  TnField& tipoConta = nClientDataSet().FieldByName("TIPOCONTA");
  // An account type that is empty or 0 becomes 1 before the base validates, so the base and
  // ChecarCedenteEBanco both see a filled value.
  if (tipoConta.EhNulo() || tipoConta.ComoInteger() == 0) tipoConta.DefinirValor(std::int16_t{1});
  TnDMClientDataSetRescisaoeSocial::ValidarDado();
  if (Importacao()) return;
  const TnField& empresa = nClientDataSet().FieldByName("CODIGOEMPRESA");
  TneSocialUtilValidarCampo::CampoModalidadeContratacao(empresa.EhNulo() ? 0 : empresa.ComoInteger(),
                                                        nClientDataSet().FieldByName("INDAPREND"));
  ChecarImpostosGPS();
  ChecarAdiantamentoFilial();
  ChecarSituacaoESocial();
  ChecarMudancaDataAdmissao();
  // Clearing comes before the last checks on purpose. For a category other than 401 it empties
  // CATEGORIG and CNPJORIGEM, so ChecarRegimePrevidencia and ChecarInscricaoOrigem do not refuse
  // the row over data that is not going to be kept.
  LimparCamposSemUso();
  ChecarCedenteEBanco();
  ChecarRegimePrevidencia();
  ChecarVerdeAmarelo();
  ChecarInscricaoOrigem();
}

namespace {

bool EhUmDe(int valor, std::initializer_list<int> valores) {
  for (int v : valores)
    if (v == valor) return true;
  return false;
}

// Names the data set does not have are skipped, and so are fields already null, which keeps an
// untouched row from being marked as changed.
void Limpar(TnClientDataSet& ds, std::initializer_list<const char*> campos) {
  for (const char* nome : campos)
    if (TnField* f = ds.FindField(nome); f && !f->EhNulo()) f->Clear();
}

}  // namespace

// Without a contract type the result is an empty one and no query is made. Callers therefore get a
// value in every case and need not test the field themselves.
TnTipoContratoLido TnRuvDMFuncContrato::TipoContratoDaLinha() const {
  const TnField& tipo = nClientDataSet().FieldByName("CODIGOTIPOCONTR");
  if (tipo.EhNulo()) return {};
  return LerTipoContrato(Contexto().Conexao(), tipo.ComoInteger());
}

void TnRuvDMFuncContrato::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetChange(campo);
  // An import keeps the values of its source; nothing is derived from them here. Typing in a row
  // that is open for editing brings the dependent fields along.
  if (Importacao() || !nClientDataSet().EmEdicao()) return;
  if (IguaisSemCaixa(campo.Nome(), "CODIGOTIPOCONTR")) AplicarTipoContrato();
  if (IguaisSemCaixa(campo.Nome(), "CATEGESOCIAL")) AplicarCategoria();
  if (IguaisSemCaixa(campo.Nome(), "DATAADM")) AcompanharOpcaoFGTS(campo);
}

// No person, no number and a number of blanks all give the same empty text, so callers have a
// single case to test.
std::string TnRuvDMFuncContrato::PISDaPessoa() const {
  const TnField& pessoa = nClientDataSet().FieldByName("CODIGOFUNCPESSOA");
  if (pessoa.EhNulo()) return {};
  const TnValor pis = PegarValorCampo("FUNCPESSOA", "PISFUNC", "CODIGOFUNCPESSOA = :P", {{"P", pessoa.Valor()}});
  return pis.EhNulo() ? std::string() : std::string(ApararEspacos(pis.ComoString()));
}

// A type that cannot be read leaves the row as it is: no category is made up.
void TnRuvDMFuncContrato::AplicarTipoContrato() {
  TnClientDataSet& ds = nClientDataSet();
  const TnTipoContratoLido tipo = TipoContratoDaLinha();
  // Leaves before anything is written, so an unknown type does not disturb the values already in
  // the row.
  if (!tipo.achado) return;
  const std::string& k = tipo.tipoContr;
  // The complete registration keeps what the person laid out.
  if (ds.State() == TnDataSetState::dsInsert && !ehCadastroCompleto_) PreencherDoTipoContrato(ds, tipo);
  // Unlike the first filling above, this follows the type in existing contracts and in the
  // complete registration too.
  ds.FieldByName("TIPOINSCRSEFIP").DefinirValor(InscricaoSefipDoTipo(k));
  // For this type the person's number is copied only if there is one, so a number typed by hand is
  // not erased. AplicarCategoriaContrato, in contrast, clears the field for category 902.
  if (k == "09")
    if (const std::string pis = PISDaPessoa(); !pis.empty()) ds.FieldByName("NUMEROINSCRINSS").DefinirValor(pis);
}

void PreencherDoTipoContrato(TnClientDataSet& ds, const TnTipoContratoLido& tipo) {
  // A category of 0 or an empty text means the type does not define one, and the field keeps its
  // value.
  if (tipo.categESocial > 0) ds.FieldByName("CATEGESOCIAL").DefinirValor(static_cast<std::int16_t>(tipo.categESocial));
  if (!tipo.categoria.empty()) ds.FieldByName("CATEGORIA").DefinirValor(tipo.categoria);
  const std::string& k = tipo.tipoContr;
  // Four types start without the 13th salary: type "05" writes "0" to RECEBE13SAL and type "01"
  // writes "1". The field is written in both cases, so a change of type also undoes the earlier
  // choice.
  const bool sem13 = k == "04" || k == "05" || k == "08" || k == "11";
  ds.FieldByName("RECEBE13SAL").DefinirValor(std::string(sem13 ? "0" : "1"));
}

// The contract row holds no PIS: the person's is read when needed.
void TnRuvDMFuncContrato::AplicarCategoria() {
  AplicarCategoriaContrato(nClientDataSet(), [this] { return PISDaPessoa(); });
}

// Returns true when the INSS registration was rewritten, which happens for category 902. The
// number comes through a function so that the person is read only in that case.
bool AplicarCategoriaContrato(TnClientDataSet& ds, const std::function<std::string()>& pisDaPessoa) {
  const int categoria = InteiroOuZero(ds.FieldByName("CATEGESOCIAL"));
  const std::string clausula = EhCategoriaVerdeAmarelo(categoria) ? "1" : "0";
  // The clause follows the category in both directions: "1" for a Verde e Amarelo category, "0"
  // for the others. It is compared first so an equal value is not written again.
  if (ds.FieldByName("CLAUSULAASSEGRESC").ComoString() != clausula)
    ds.FieldByName("CLAUSULAASSEGRESC").DefinirValor(clausula);
  if (categoria != 902) return false;
  const std::string pis = pisDaPessoa();
  // Without a number for the person the field is cleared, so the registration of a person chosen
  // earlier does not remain.
  if (pis.empty())
    ds.FieldByName("NUMEROINSCRINSS").Clear();
  else
    ds.FieldByName("NUMEROINSCRINSS").DefinirValor(pis);
  return true;
}

void TnRuvDMFuncContrato::AcompanharOpcaoFGTS(const TnField& admissao) {
  // The former admission date is handed over as a value, since the free function has no access to
  // the field that raised the change.
  corvane::AcompanharOpcaoFGTS(nClientDataSet(), nClientDataSet().State() == TnDataSetState::dsInsert,
                               admissao.OldValue());
}

// Keeps the FGTS option date together with the admission date. A new contract that opts for FGTS
// always takes the admission date; an emptied admission leaves the option as it was.
void AcompanharOpcaoFGTS(TnClientDataSet& ds, bool contratoNovo, const TnValor& admissaoAnterior) {
  const TnField& admissao = ds.FieldByName("DATAADM");
  TnField& opcao = ds.FieldByName("DATAOPCAOFGTS");
  if (admissao.EhNulo()) return;
  if (contratoNovo && ds.FieldByName("OPTANTEFGTS").ComoString() == "1") {
    opcao.DefinirValor(admissao.ComoData());
    return;
  }
  // The option follows only if it was equal to the former admission. With both on 01/03, moving
  // the admission to 05/03 moves the option as well; an option on 10/03 was chosen separately and
  // stays.
  if (!admissaoAnterior.EhNulo() && !opcao.EhNulo() && opcao.ComoData() == admissaoAnterior.ComoData())
    opcao.DefinirValor(admissao.ComoData());
}

// A ceded worker's origin cannot itself be a ceded worker; the prorogation's
// justification belongs to temporary work prorogued.
void TnRuvDMFuncContrato::ChecarCedidoEPrazo() {
  TnClientDataSet& ds = nClientDataSet();
  // Refused with a message and Abort, before any field is changed. This test also applies to
  // imported rows.
  if (InteiroOuZero(ds.FieldByName("CATEGORIGCEDIDO")) == 410) {
    nMessageDlg(kMsgCategoria410Cedido, TnTipoDialogo::Informacao, {"OK"});
    Abort();
  }
  // The category is taken from the contract type and not from the row. Type category 106 with 30
  // days of prorogation keeps JUSTPRORROG; with 0 days, or under another category, it is cleared.
  const bool prorrogado = TipoContratoDaLinha().categESocial == 106 && InteiroOuZero(ds.FieldByName("DIAPRORROGCONTREXP")) > 0;
  if (!prorrogado) Limpar(ds, {"JUSTPRORROG"});
}

void TnRuvDMFuncContrato::ChecarMatriculaESocial() {
  const TnClientDataSet& ds = nClientDataSet();
  const std::string matricula(ApararEspacos(ds.FieldByName("MATRICULAESOCIAL").ComoString()));
  // Several contracts may be without a registration, so an empty one is not compared.
  if (matricula.empty()) return;
  // The aggregate yields a null when no other contract has the number, so a null answer means it
  // is free. The search stays within the company, and the last condition keeps the contract from
  // finding itself.
  const TnValor outro = PegarValorCampo(
      "FUNCCONTRATO", "MIN(CODIGOFUNCCONTR)",
      "CODIGOEMPRESA = :E AND MATRICULAESOCIAL = :M AND CODIGOFUNCCONTR <> :C",
      {{"E", ds.FieldByName("CODIGOEMPRESA").Valor()}, {"M", matricula}, {"C", InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))}});
  if (!outro.EhNulo()) throw EnField("MATRICULAESOCIAL", kMsgMatriculaESocialEmUso);
}

namespace {

// The percentage as a number is written: "40", "12,5".
std::string NumeroPercentual(const TnDecimal& percentual) {
  std::string numero = percentual.ParaTextoBR(-1, false);
  // Zeros are cut only behind a decimal comma, since otherwise "40" would become "4". "12,50"
  // turns into "12,5"; "40,00" loses its zeros and then the comma that is left over, giving "40".
  if (numero.find(',') != std::string::npos) {
    numero.erase(numero.find_last_not_of('0') + 1);
    if (numero.back() == ',') numero.pop_back();
  }
  return numero;
}

// The common beginning of the two questions: the one asked on saving and the one asked on leaving
// the field.
constexpr const char* kPercentualDiferente =
    "O Percentual de Adiantamento está diferente do previsto nas Configurações da Filial, que é ";

}  // namespace

std::string PerguntaPercentualAdiantamento(const TnDecimal& percentual) {
  return kPercentualDiferente + NumeroPercentual(percentual) + "%. Confirma a inclusão?";
}

std::string PerguntaPercentualAdiantamentoAoSair(const TnDecimal& percentual) {
  // The explicit std::string is needed because two plain character pointers cannot be joined with
  // a plus sign. The question on saving has a string as its second operand and does without it.
  return std::string(kPercentualDiferente) + "de " + NumeroPercentual(percentual) + "%. Continuar?";
}

// The percentage is the one in force today for this contract's establishment, whatever the
// admission date is.
TnDecimal TnRuvDMFuncContrato::PercentualAdiantamentoDaFilial() const {
  const TnClientDataSet& ds = nClientDataSet();
  return PercentualAdiantamentoFilial(Contexto().Conexao(), InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                      InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")), TnData::Hoje());
}

// Compares two yes-or-no facts: the establishment pays nothing, and the contract is marked 3. With
// 0% and 3 both hold and they agree; with 40% and 3 only the second holds, so they diverge; with
// 40% and 1 neither holds and they agree again.
bool AdiantamentoDivergeDaFilial(const TnDecimal& percentualFilial, const TnField& recebeAdto) {
  return percentualFilial.EhZero() != (InteiroOuZero(recebeAdto) == 3);
}

// An empty percentage counts as 0. It agrees with an establishment that pays nothing and diverges
// from one that pays 40%.
bool PercentualDivergeDaFilial(const TnDecimal& percentualFilial, const TnField& percAdto) {
  return (percAdto.EhNulo() ? TnDecimal(0) : percAdto.ComoDecimal()) != percentualFilial;
}

bool TnRuvDMFuncContrato::AdiantamentoDiverge(const TnDecimal& percentual) const {
  return AdiantamentoDivergeDaFilial(percentual, nClientDataSet().FieldByName("RECEBEADTO"));
}

bool TnRuvDMFuncContrato::PercentualDiverge(const TnDecimal& percentual) const {
  return PercentualDivergeDaFilial(percentual, nClientDataSet().FieldByName("PERCADTO"));
}

// The advance against what the contract's establishment pays.
void TnRuvDMFuncContrato::ChecarAdiantamentoFilial() {
  const TnDecimal percentual = PercentualAdiantamentoDaFilial();
  auto confirmar = [](const std::string& pergunta, const char* campo) {
    // The dialog answers with the position of the button, so 0 is "Sim". Any other answer raises
    // the field error, which stops the save and points to the field concerned.
    if (nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
      throw EnField(campo, kMsgCanceladoPeloUsuario);
  };
  // The two questions are independent: a contract marked 3 and without percentage, in an
  // establishment that pays 40%, is asked about both.
  if (AdiantamentoDiverge(percentual)) confirmar(kMsgDivergenciaAdiantamento, "RECEBEADTO");
  if (PercentualDiverge(percentual)) confirmar(PerguntaPercentualAdiantamento(percentual), "PERCADTO");
}

// Once complete, the eSocial registration situation stays.
void TnRuvDMFuncContrato::ChecarSituacaoESocial() {
  const TnClientDataSet& ds = nClientDataSet();
  // A new contract may start in any situation; only a stored one can be complete already.
  if (ds.State() != TnDataSetState::dsEdit) return;
  const TnField& situacao = ds.FieldByName("ESOCIALSITUACAO");
  const TnValor antiga = situacao.OldValue();
  // A stored 1 cannot be replaced by another value, not even by an empty one. Reaching 1 from 0 or
  // from null passes.
  if (!antiga.EhNulo() && antiga.ComoInteger() == 1 && !(situacao.Valor() == antiga))
    throw EnField("ESOCIALSITUACAO", kMsgSituacaoESocialCompleta);
}

// A new admission date removes what lay before it: refused when that undoes
// paid vacations or calculated or closed periods, otherwise asked.
void TnRuvDMFuncContrato::ChecarMudancaDataAdmissao() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsEdit) return;
  const TnField& adm = ds.FieldByName("DATAADM");
  const TnValor antiga = adm.OldValue();
  // With one of the dates missing, or with both equal, nothing is moved and no question is needed.
  if (adm.EhNulo() || antiga.EhNulo() || adm.ComoData() == antiga.ComoData()) return;
  // Brings the periods the new date would remove, so the question can be put together from them.
  // Nothing is deleted here; the removal happens in MudarDataAdmissao, once the row is being
  // saved.
  const auto periodos = ChecarMudancaAdmissao(Contexto().Conexao(), InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                              InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")), adm.ComoData());
  if (nMessageDlg(PerguntaMudancaAdmissao(periodos), TnTipoDialogo::Aviso, {"Sim", "Não"}) != 0)
    CancelarOperacao(kMsgCanceladoPeloUsuario);
}

// Fields of other kinds and categories are not kept.
void TnRuvDMFuncContrato::LimparCamposSemUso() {
  TnClientDataSet& ds = nClientDataSet();
  const TnTipoContratoLido tipo = TipoContratoDaLinha();
  // Types outside the individual guide lose the INSS registration and both tax pairs. The two
  // flags are set to "0" instead of being emptied, and only if they hold something else.
  if (!EhTipoGPSIndividual(tipo.tipoContr)) {
    Limpar(ds, {"NUMEROINSCRINSS", "CODIGOIMPOSTO", "VARIACAOIMPOSTO", "CODIGOIMPOSTO13", "VARIACAOIMPOSTO13"});
    for (const char* nome : {"EMITIRCARNE", "INSSFOLHA"})
      if (ds.FieldByName(nome).ComoString() != "0") ds.FieldByName(nome).DefinirValor(std::string("0"));
  }
  // Both conditions must hold: the type is marked for scholarship holders and the category is 901,
  // 902 or 903. Category 902 under a type without the mark loses the trainee fields.
  const bool estagiario = tipo.bolsista && EhUmDe(InteiroOuZero(ds.FieldByName("CATEGESOCIAL")), {901, 902, 903});
  LimparCamposCategoriaSemUso(ds, estagiario);
}

// Each group of fields is cleared on its own test, so groups can overlap. A trainee of category
// 901 keeps both trainee groups, one of 902 keeps the first and loses NATUREZAESTAGIO and
// NIVELESTAGIO.
void LimparCamposCategoriaSemUso(TnClientDataSet& ds, bool estagiario) {
  const int categoria = InteiroOuZero(ds.FieldByName("CATEGESOCIAL"));
  if (categoria != 410) Limpar(ds, {"CATEGORIGCEDIDO", "CNPJCEDNT", "MATRICCED", "DTADMCED", "INFONUS"});
  if (categoria != 401) Limpar(ds, {"CATEGORIG", "CNPJORIGEM", "DATAADMORIG", "MATRICORIG"});
  if (!estagiario) Limpar(ds, {"AREAATUACAO", "INSTITUICAOENSINO", "AGENTEINTEGRACAO", "CODIGOSUPERVISORESTAGIO"});
  if (categoria != 901) Limpar(ds, {"NATUREZAESTAGIO", "NIVELESTAGIO"});
}

void TnRuvDMFuncContrato::ChecarCedenteEBanco() {
  const TnClientDataSet& ds = nClientDataSet();
  // For category 410 an empty CNPJ is not let through as it is on leaving the field; it goes to
  // the same validation as a typed one.
  if (InteiroOuZero(ds.FieldByName("CATEGESOCIAL")) == 410 &&
      !ValidarCNPJ(RemoveEditFormat(ds.FieldByName("CNPJCEDNT").ComoString())))
    throw EnField("CNPJCEDNT", kMsgCNPJInvalido);
  // "Sim" goes back to the account type; "Não" keeps it as typed.
  if (InteiroOuZero(ds.FieldByName("CODIGOBANCO")) == 33 &&
      !EhUmDe(InteiroOuZero(ds.FieldByName("TIPOCONTA")), {1, 2}) &&
      nMessageDlg(kMsgBanco33TipoConta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}, 1) == 0)
    throw EnField("TIPOCONTA", kMsgCanceladoPeloUsuario);
}

void TnRuvDMFuncContrato::ChecarRegimePrevidencia() {
  const TnClientDataSet& ds = nClientDataSet();
  const int categoria = InteiroOuZero(ds.FieldByName("CATEGESOCIAL"));
  const int regime = InteiroOuZero(ds.FieldByName("REGIMEPREV"));
  // Category 104 is absent from the list because it has a stricter rule of its own in the next
  // test.
  const auto empregados = {101, 102, 103, 105, 106, 107, 108};
  // Category 104 accepts regime 1 alone, while the listed ones refuse just regime 2. Regime 3
  // therefore passes for 101 and is refused for 104, and an unfilled regime passes for 101 as
  // well.
  if ((categoria == 104 && regime != 1) || (EhUmDe(categoria, empregados) && regime == 2))
    throw EnField("REGIMEPREV", kMsgRegimePrevCategoria);
  // The second rule looks at the category of origin, which LimparCamposSemUso has already emptied
  // for contracts that are not of category 401.
  if (!EhUmDe(InteiroOuZero(ds.FieldByName("CATEGORIG")), empregados) || regime != 2) return;
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  TnESocial esocial;
  // The configuration is read only if the company has one. Without it, or with a layout older than
  // 2.5, the origin category does not restrict the regime.
  if (esocial.TemCFGEmpresa(empresa) &&
      EnumToValue(esocial.PegarCFGEmpresa(empresa).versaoLeiauteESocial) >=
          EnumToValue(TneSocialVersaoLeiaute::nvl02_05_00))
    throw EnField("REGIMEPREV", kMsgRegimePrevCategoriaOrigem);
}

namespace {

// The worker's latest Verde e Amarelo contract that ended, other than this one.
constexpr const char* kSQLContratoVerdeAmarelo =
    "SELECT {LIMIT(0, 1)} C.DATADEM FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "WHERE C.CODIGOEMPRESA = :E AND P.CPFFUNC = :CPF AND C.CATEGESOCIAL IN (:V1, :V2) AND C.CODIGOFUNCCONTR <> :C "
    "AND C.DATADEM IS NOT NULL ORDER BY C.DATADEM DESC";

// Every other contract of the CPF in the base, and whether it came by a
// transfer from another employer.
constexpr const char* kSQLOutrosContratosCPF =
    "SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, C.CATEGESOCIAL, C.DATAADM, C.DATADEM, C.DIACONTREXP, "
    "C.DIAPRORROGCONTREXP, (SELECT COUNT(*) FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
    "L.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND L.TIPOADMCAGED = '70') AS TRANSFERENCIAS FROM FUNCCONTRATO C "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE P.CPFFUNC = :CPF AND "
    "NOT (C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C) ORDER BY C.CODIGOEMPRESA, C.CODIGOFUNCCONTR";

std::vector<TnOutroContratoCPF> OutrosContratosCPF(TnDMConexao& conexao, const std::string& cpf, int empresa,
                                                   int contrato) {
  std::vector<TnOutroContratoCPF> outros;
  // A blank CPF would match the contracts of every other person stored with the same blank, so no
  // search is made.
  if (ApararEspacos(cpf).empty()) return outros;
  auto ds = conexao.Abrir(kSQLOutrosContratosCPF, {{"CPF", cpf}, {"E", empresa}, {"C", contrato}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnOutroContratoCPF c;
    c.empresa = InteiroOuZero(ds->FieldByName("CODIGOEMPRESA"));
    c.contrato = InteiroOuZero(ds->FieldByName("CODIGOFUNCCONTR"));
    c.categoria = InteiroOuZero(ds->FieldByName("CATEGESOCIAL"));
    // The trial period counts with its prorogation: 45 and 45 days are kept as 90.
    c.diasExperiencia = InteiroOuZero(ds->FieldByName("DIACONTREXP")) + InteiroOuZero(ds->FieldByName("DIAPRORROGCONTREXP"));
    c.transferido = InteiroOuZero(ds->FieldByName("TRANSFERENCIAS")) > 0;
    // The dates are assigned only when present, so a contract that is still running keeps the
    // initial value of demissao.
    if (!ds->FieldByName("DATAADM").EhNulo()) c.admissao = ds->FieldByName("DATAADM").ComoData();
    if (!ds->FieldByName("DATADEM").EhNulo()) c.demissao = ds->FieldByName("DATADEM").ComoData();
    outros.push_back(c);
  }
  return outros;
}

// "Não" leaves the row in edit on the contract type.
void ConfirmarVerdeAmarelo(const std::string& pergunta) {
  if (nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    throw EnField("CODIGOTIPOCONTR", kMsgCanceladoPeloUsuario);
}

}  // namespace

// Loads two different views of the past: the latest ended contract of these categories within the
// company, and all other contracts of the CPF in any company. The checks that depend on them must
// come after this call.
void CarregarContratosAnterioresVerdeAmarelo(TnValidacoesContratoVerdeAmarelo& validacoes, TnDMConexao& conexao,
                                             int empresa, int contrato, const std::string& cpf) {
  const TnParametros parametros{{"E", empresa},
                                {"CPF", cpf},
                                {"C", contrato},
                                {"V1", kCategoriaVerdeAmareloSemAntecipacao},
                                {"V2", kCategoriaVerdeAmareloComAntecipacao}};
  auto anterior = conexao.Abrir(kSQLContratoVerdeAmarelo, parametros, 1);
  // The query puts the latest termination first, so the first row is the one wanted. Without such
  // a contract the date is not set at all.
  if (!anterior->IsEmpty()) validacoes.SetDataDemissaoContratoAnterior(anterior->FieldByName("DATADEM").ComoData());
  validacoes.SetOutrosContratos(OutrosContratosCPF(conexao, cpf, empresa, contrato));
}

std::string MensagemVerdeAmareloAdmissaoAtiva(int empresa, const std::string& nomeEmpresa) {
  return "Atenção\r\nEste CPF encontra-se Ativo na Empresa.: " + std::to_string(empresa) + " - " + nomeEmpresa +
         "\r\nCom Contrato de Experiência que poderá evoluir para o prazo indeterminado.";
}

std::string PerguntaVerdeAmareloNaoEmpregados(const std::string& categorias) {
  return "Foi localizado, nesta base de dados, um ou mais contratos para este CPF, categoria: " + categorias + "\r\n" +
         kPerguntaVerdeAmareloContinuar;
}

std::string PerguntaVerdeAmareloContratoMigrado(const std::string& categorias) {
  return "Foi localizado, nesta base de dados, um ou mais contratos para este CPF, categoria:" + categorias +
         " que foi transferido, não sendo possível validar a regra do primeiro Emprego. \r\n" +
         kPerguntaVerdeAmareloContinuar;
}

void TnRuvDMFuncContrato::ChecarVerdeAmarelo() {
  const TnClientDataSet& ds = nClientDataSet();
  TnValidacoesContratoVerdeAmarelo v;
  v.SetCategoriaEsocial(InteiroOuZero(ds.FieldByName("CATEGESOCIAL")));
  // Other categories leave before the first query, so ordinary contracts do not pay for these
  // lookups.
  if (!v.EhCategoriaContratoVerdeAmarelo()) return;
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  // The code of a new row is provisional and may already belong to a contract saved by someone
  // else. With 0 no stored contract is left out of the searches by mistake; an edited one leaves
  // itself out.
  const int contrato = ds.State() == TnDataSetState::dsEdit ? InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) : 0;
  v.SetEmpresa(empresa);
  const TnField& adm = ds.FieldByName("DATAADM");
  v.SetDataAdmissao(adm.EhNulo() ? TnData() : adm.ComoData());
  v.SetDiaContrExp(InteiroOuZero(ds.FieldByName("DIACONTREXP")));
  v.SetDiaProrrogContrExp(InteiroOuZero(ds.FieldByName("DIAPRORROGCONTREXP")));
  TnDMConexao& conexao = Contexto().Conexao();
  auto pessoa = conexao.Abrir("SELECT CPFFUNC, DATANASC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = :P",
                              {{"P", InteiroOuZero(ds.FieldByName("CODIGOFUNCPESSOA"))}}, 1);
  // The person's birth date and earlier contracts are added when the person is found; otherwise
  // the checks below work with the contract's own data.
  if (!pessoa->IsEmpty()) {
    const TnField& nascimento = pessoa->FieldByName("DATANASC");
    if (!nascimento.EhNulo()) v.SetDataNascimento(nascimento.ComoData());
    CarregarContratosAnterioresVerdeAmarelo(v, conexao, empresa, contrato, pessoa->FieldByName("CPFFUNC").ComoString());
  }
  const bool usoInterno = ModosHost(Contexto()).opcoes.usoInterno;
  // Use in internal mode lifts this period check alone; the others apply to it as well.
  if (!v.ValidarCategoriaEPeriodoContratoVerdeAmarelo() && !usoInterno) throw EnField("DATAADM", kMsgVerdeAmareloPeriodo);
  // The answers do not all point the same way: the period check above is true when the contract
  // passes, this one is true when it is refused. Look at the negation in each test before moving
  // or copying it.
  if (v.ValidarCategoriaPeriodoIdadeContratoVerdeAmarelo()) throw EnField("CODIGOTIPOCONTR", kMsgVerdeAmareloIdade);
  if (v.ValidarPrazoContratoVerdeAmarelo()) throw EnField("DIACONTREXP", kMsgVerdeAmareloPrazo);
  if (!v.InformouPrazoContratoVerdeAmarelo()) throw EnField("DIACONTREXP", kMsgVerdeAmareloSemPrazo);
  if (!v.GetCTVAPrimeiroEmprego()) throw EnField("CATEGESOCIAL", kMsgVerdeAmareloPrimeiroEmprego);
  if (v.PossuiContratoEncerradoMenor180Dias()) throw EnField("DATAADM", kMsgVerdeAmareloRecontratacao);
  if (v.PossuiAdmisaoMesmaEmpresaSemRescisao()) {
    // The company's number comes from the check that has just answered true, and its name is
    // looked up for the message. Without a name the message goes out with the number.
    const TnValor nome = PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = :E", {{"E", v.EmpresaEncontrada()}});
    throw EnField("DATAADM", MensagemVerdeAmareloAdmissaoAtiva(v.EmpresaEncontrada(),
                                                                nome.EhNulo() ? std::string() : nome.ComoString()));
  }
  // The check returns the categories it found as text, and an empty text means none. This case and
  // the transferred contracts further down can be confirmed; the others refuse the save.
  if (const std::string categorias = v.PossuiCPFEmNaoEmpregados(); !categorias.empty())
    ConfirmarVerdeAmarelo(PerguntaVerdeAmareloNaoEmpregados(categorias));
  if (v.ExisteCPFAtivoOutrosContratoEmExperiencia(empresa))
    throw EnField("CODIGOTIPOCONTR", v.MensagemContratoAtivo(true));
  if (v.ExisteCPFAtivoOutrosContrato()) throw EnField("CODIGOTIPOCONTR", v.MensagemContratoAtivo(false));
  if (const std::string categorias = v.ExisteCPFPrimeiroEmpregoComContratoMigrado(); !categorias.empty())
    ConfirmarVerdeAmarelo(PerguntaVerdeAmareloContratoMigrado(categorias));
}

// The union officer's origin: a CPF or a CNPJ by its inscription kind.
void TnRuvDMFuncContrato::ChecarInscricaoOrigem() {
  const TnClientDataSet& ds = nClientDataSet();
  const std::string origem = RemoveEditFormat(ds.FieldByName("CNPJORIGEM").ComoString());
  if (origem.empty()) return;
  // Only 1 selects a CPF. Every other value, an unfilled kind included, has the number checked as
  // a CNPJ.
  const int tipo = InteiroOuZero(ds.FieldByName("TPINSCR"));
  if (tipo == 1 && !ValidarCPF(origem)) throw EnField("CNPJORIGEM", kMsgCPFInvalido);
  if (tipo != 1 && !ValidarCNPJ(origem)) throw EnField("CNPJORIGEM", kMsgCNPJInvalido);
}

// The taxes of the individual guide belong to its group, the 13th salary's too.
void TnRuvDMFuncContrato::ChecarImpostosGPS() {
  const TnClientDataSet& ds = nClientDataSet();
  for (std::size_t i = 0; i < controlesImposto_.size(); ++i) {
    // The control and the pair of field names share the same index: 0 for the ordinary guide and 1
    // for the 13th salary.
    const auto [codigo, variacao] = kParesImposto[i];
    const TnField& imposto = ds.FieldByName(codigo);
    // A tax that was not filled in is not an error here, so the group check is left out for it.
    if (imposto.EhNulo()) continue;
    if (!controlesImposto_[i].ValidarImpostoGrupo(imposto.Valor(), ds.FieldByName(variacao).Valor()))
      throw EnField(codigo, kMsgImpostoGPSIncorreto);
  }
}

// ---------------------------------------------------------------- saving

void TnRuvDMFuncContrato::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSetRescisaoeSocial::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukInsert && !aplicado) {
    InserirComCodigoLivre(delta);
    // Tells the provider that the row has already been written. Without it the same contract would
    // be inserted a second time.
    aplicado = true;
  }
  const int empresa = PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger();
  const int contrato = PegarValorDelta(delta, "CODIGOFUNCCONTR").ComoInteger();
  // The dependents go while the contract still exists, so none of them is left pointing to a
  // deleted row.
  if (kind == TnUpdateKind::ukDelete) ExcluirDependentesContrato(Contexto().Conexao(), empresa, contrato);
  const int iAdm = delta.IndiceCampo("DATAADM");
  if (kind == TnUpdateKind::ukModify && delta.Alterado(iAdm)) {
    const TnData antiga = delta.OldValue(iAdm).ComoData();
    // Room for eight digits and the terminator. The former date is written as day, month and year:
    // 5 March 2020 gives "05032020".
    char texto[9];
    std::snprintf(texto, sizeof texto, "%02d%02d%04d", antiga.Dia(), antiga.Mes(), antiga.Ano());
    // What is recorded is the date being replaced, taken from the delta's old value, since the row
    // will hold only the new one after this update.
    InserirAlteracaoSefip(Contexto().Conexao(), empresa, contrato, DataAlteracaoSefip(), kAlteracaoSefipDataAdmissao,
                          texto);
  }
}

void TnRuvDMFuncContrato::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSetRescisaoeSocial::nDataSetProviderAfterUpdateRecord(delta, kind);
  const bool admissaoMudou = kind == TnUpdateKind::ukModify && delta.Alterado(delta.IndiceCampo("DATAADM"));
  // The new date is already in the contract row when the periods are adjusted to it.
  if (admissaoMudou) MudarDataAdmissao(delta);
  if (!Importacao()) AcompanharExameAdmissional(delta, kind, admissaoMudou);
  // A deleted contract gets no checklist.
  if (kind != TnUpdateKind::ukDelete && PegarValorDelta(delta, "DOCUMENTOSCOMPLETOS").ComoString() == "1")
    payroll::IncluirDocumentos(Contexto().Conexao(), PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger(),
                      PegarValorDelta(delta, "CODIGOFUNCCONTR").ComoInteger(), PegarValorDelta(delta, "DATAADM").ComoData());
}

// The admission examination belongs to the admission date: it goes with the
// contract, or when that date moves.
void TnRuvDMFuncContrato::AcompanharExameAdmissional(TnDelta& delta, TnUpdateKind kind, bool admissaoMudou) {
  // Leaves for an insert and for a change that does not touch the admission date, because in both
  // cases no examination has to be removed.
  if (kind != TnUpdateKind::ukDelete && !admissaoMudou) return;
  const int empresa = PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger();
  // The examination was recorded under the former date, so it has to be searched for by the old
  // value.
  const TnValor antiga = delta.OldValue(delta.IndiceCampo("DATAADM"));
  if (antiga.EhNulo()) return;
  RemoverExameMedicoPorDataETipo(Contexto().Conexao(), empresa, PegarValorDelta(delta, "CODIGOFUNCCONTR").ComoInteger(),
                                 antiga.ComoData(), kExameMedAdmissional);
  // Modules showing the examinations are refreshed so that they do not go on listing the removed
  // one.
  if (admissaoMudou)
    for (const char* classe : kClassesExameMedico) fw::AtualizarDM(classe, empresa);
}

std::string TnRuvDMFuncContrato::CamposChaveeSocial() const {
  // The key of the base comes first and the date last, separated by a semicolon.
  return TnDMClientDataSetRescisaoeSocial::CamposChaveeSocial() + ";" + kChaveDataAlteracao;
}

TnValor TnRuvDMFuncContrato::ValorChaveForaDaLinha(std::string_view campo, const std::vector<TnCampoOperacao>& campos) {
  if (!IguaisSemCaixa(campo, kChaveDataAlteracao))
    return TnDMClientDataSetRescisaoeSocial::ValorChaveForaDaLinha(campo, campos);
  const TnData hoje = TnData::Hoje();
  const TnValor* admissao = ValorCampoOperacao(campos, "DATAADM");
  // Without an admission among the fields, today is the starting date.
  if (!admissao || admissao->EhNulo()) return hoje;
  // The later of the two dates is used. A contract admitted last year starts its alteration today;
  // one whose admission lies ten days ahead starts it on the admission date.
  return std::max(hoje, admissao->ComoData());
}

// Each row is checked and applied on its own dates: the periods it removes
// are those of its own contract, read now, not what an earlier validation kept.
void TnRuvDMFuncContrato::MudarDataAdmissao(TnDelta& delta) {
  TnDMConexao& conexao = Contexto().Conexao();
  const int iAdm = delta.IndiceCampo("DATAADM");
  TnMudancaAdmissao m{.empresa = PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger(),
                      .contrato = PegarValorDelta(delta, "CODIGOFUNCCONTR").ComoInteger(),
                      .antiga = delta.OldValue(iAdm).ComoData(),
                      .nova = delta.NewValue(iAdm).ComoData()};
  // Called for its refusal; the periods it returns are not needed here. An exception at this point
  // comes before anything is adjusted to the new date.
  ChecarMudancaAdmissao(conexao, m.empresa, m.contrato, m.nova);
  // The vacation rule comes from the contract type and completes the data that
  // AplicarMudancaAdmissao receives.
  m.codigoDirFerias = LerTipoContrato(conexao, PegarValorDelta(delta, "CODIGOTIPOCONTR").ComoInteger()).codigoDirFerias;
  const TnData inicio = AplicarMudancaAdmissao(conexao, m, TnData::Hoje());
  // The notice is shown when the acquisition period starts on a date other than the new admission,
  // and not over HTTP, where no dialog can be answered.
  if (!inicio.EhZero() && inicio != m.nova && !EhHttp() && !EhHttpExe())
    nMessageDlg(AvisoInicioPeriodoAquisitivo(inicio), TnTipoDialogo::Aviso, {"OK"});
}

// The code was the next free one when the row was started; another user may
// have saved it since. The registration number that followed the code
// follows the new one.
void TnRuvDMFuncContrato::InserirComCodigoLivre(TnDelta& delta) {
  const int iMatricula = delta.IndiceCampo("MATRICULAESOCIAL");
  const TnValor empresa = delta.NewValue(delta.IndiceCampo("CODIGOEMPRESA"));
  const TnValor inicial = delta.NewValue(delta.IndiceCampo("CODIGOFUNCCONTR"));
  // Decided before the insertion, from the code the row started with. Afterwards the code may be
  // another one and the comparison would no longer tell whether the two went together.
  const bool matriculaSegue =
      !inicial.EhNulo() && ApararEspacos(delta.NewValue(iMatricula).ComoString()) == inicial.ComoString();
  TnDMConexao& conexao = Contexto().Conexao();
  // The function for the next code is handed over so it can be called when the number is needed.
  // The result is the code under which the contract was really saved.
  const std::int64_t codigo = GravarInsercaoComCodigoLivre(
      nProvider(), delta, conexao, "CODIGOFUNCCONTR", [&] { return ProximoCodigoContrato(conexao, empresa); },
      kMsgSemCodigoContrato);
  // Nothing remains to be done if the registration was given separately or the first code was
  // still free.
  if (!matriculaSegue || codigo == inicial.ComoInt64()) return;
  const std::string matricula = std::to_string(codigo);
  // The row was stored with the former registration and is corrected now. A contract started as 57
  // with registration "57" and saved as 58 ends with "58"; a registration "A-1" would have stayed.
  conexao.Executar("UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = :M WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                   {{"M", matricula}, {"E", empresa}, {"C", codigo}});
  // The delta receives the same text, so the row held in memory agrees with the stored one.
  delta.SetNewValue(iMatricula, TnValor(matricula));
}

// The person's columns come from FUNCPESSOA, which the contract's dictionary
// does not describe.
void TnRuvDCFuncContrato::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  // A null field labels both columns in one pass, and a column that is not in the data set is
  // skipped.
  for (const auto& [nome, rotulo] : {std::pair{"NOMEFUNC", "Nome"}, std::pair{"CPFFUNC", "CPF"}})
    if (EhCampoFuncContrato(campo, nome))
      if (TnField* f = nClientDataSet().FindField(nome)) f->DisplayLabel = rotulo;
}

// ---------------------------------------------------------------- published

std::string TnRuvDMFuncContrato::PegarJsonConfigExtra() const {
  return json{{"gUtilCalcProf", PegarValorExternalVar("gUtilCalcProf")},
              {"gUtilValeTransp", PegarValorExternalVar("gUtilValeTransp")},
              {"eSocialLigado", true}}
      .dump();
}

// Returns the given contract if the query finds it, otherwise the one with the highest code in the
// company, and 0 for a company without contracts.
std::string PegarUltimoContratoFuncionario(int codigoEmpresa, int codigoFuncContr) {
  const auto atual = nRuvFuncionarioInsSQL::GetDadoContratoAtual(codigoEmpresa, codigoFuncContr);
  std::int64_t contrato = codigoFuncContr;
  if (ExecutarSQL(atual.sql, atual.parametros, 1)->IsEmpty()) {
    const TnValor maior = PegarValorCampo("FUNCCONTRATO", "MAX(CODIGOFUNCCONTR)", "CODIGOEMPRESA = :E",
                                          {{"E", codigoEmpresa}});
    contrato = maior.EhNulo() ? 0 : maior.ComoInt64();
  }
  return json{{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOFUNCCONTR", contrato}}.dump();
}

// The answer has three parts separated by semicolons: admission, situation text and colour name.
// Without an admission the first part is a blank, so the other two keep their places.
std::string PegarSituacaoFuncionario(int codigoEmpresa, int codigoFuncContr) {
  const TnValor adm = PegarValorCampo("FUNCCONTRATO", "DATAADM",
                                      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                      {{"E", codigoEmpresa}, {"C", codigoFuncContr}});
  const std::string admissao = adm.EhNulo() ? " " : "[Adm:" + adm.ComoData().ParaTextoBR() + "]";
  const TnSituacaoFuncionario situacao = payroll::PegarSituacaoFuncionario(codigoEmpresa, codigoFuncContr);
  return admissao + ";" + situacao.texto + ";" + NomeCorSituacao(situacao.cor);
}

namespace {

// Takes the nearest lower code within the same calculation: below the given one, highest first,
// one row. Among 3, 5 and 9, asking from 9 gives 5.
constexpr const char* kTextoVizinhoAnterior =
    "SELECT {LIMIT(0, 1)} FP.CODIGOFUNCCONTR FROM FUNCPERCALCULO FP "
    "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = FP.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = FP.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
    "AND L.DATATRANSF = FP.DATALOCAL "
    "WHERE FP.CODIGOEMPRESA = :E AND FP.CODIGOPERCALCULO = :P AND FP.CODIGOFUNCCONTR < :C "
    "ORDER BY FP.CODIGOFUNCCONTR DESC";
// The mirror of the text above: codes greater than the given one, lowest first. Joins and period
// condition must stay equal in both, or stepping forward and back would pass through different
// contracts.
constexpr const char* kTextoVizinhoSeguinte =
    "SELECT {LIMIT(0, 1)} FP.CODIGOFUNCCONTR FROM FUNCPERCALCULO FP "
    "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = FP.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = FP.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
    "AND L.DATATRANSF = FP.DATALOCAL "
    "WHERE FP.CODIGOEMPRESA = :E AND FP.CODIGOPERCALCULO = :P AND FP.CODIGOFUNCCONTR > :C "
    "ORDER BY FP.CODIGOFUNCCONTR";

// Accepts the number as a JSON integer or as text, since callers may send either. A missing name,
// a null and a blank text give 0.
std::int64_t InteiroDoJSON(const json& j, const char* nome) {
  const auto it = j.find(nome);
  if (it == j.end() || it->is_null()) return 0;
  if (it->is_number_integer()) return it->get<std::int64_t>();
  if (it->is_string()) {
    const std::string texto(ApararEspacos(it->get<std::string>()));
    try {
      return texto.empty() ? 0 : std::stoll(texto);
    } catch (const std::exception&) {
      // Text without a number at its start and numbers too large for 64 bits end in the same
      // conversion error, which names the argument.
      throw EConvertError(std::string(nome) + ": não é um número: " + texto);
    }
  }
  // Reached by decimals, booleans, lists and objects, none of which is taken as a code.
  throw EConvertError(std::string(nome) + ": não é um número");
}

}  // namespace

std::string DadosContratoAjax(std::string_view argumentosJSON) {
  // An empty text is no valid JSON, so it is replaced by an empty object before parsing; the
  // arguments then count as missing.
  const json args = argumentosJSON.empty() ? json::object() : json::parse(argumentosJSON);
  const auto origem = args.find("ORIGEM");
  // The previous contract is the rule. A missing ORIGEM, one that is not text and "anterior" all
  // lead there; any other text asks for the next one.
  const bool anterior = origem == args.end() || !origem->is_string() || origem->get<std::string>() == "anterior";
  const TnParametros p{{"E", InteiroDoJSON(args, "CODIGOEMPRESA")},
                       {"P", InteiroDoJSON(args, "CODIGOPERCALCULO")},
                       {"C", InteiroDoJSON(args, "CODIGOFUNCCONTR")}};
  auto ds = ExecutarSQL(anterior ? kTextoVizinhoAnterior : kTextoVizinhoSeguinte, p, 1);
  // At either end of the list there is no neighbour, and 0 tells the caller so.
  const std::int64_t contrato = ds->IsEmpty() ? 0 : ds->FieldByName("CODIGOFUNCCONTR").ComoInt64();
  return json{{"CODIGOFUNCCONTR", contrato}}.dump();
}

// ---------------------------------------------------------------- unit

namespace {

// The company and contract a published method was asked about; a company
// other than the one the person selected is refused, as the histories and
// the termination refuse it.
std::pair<int, int> EmpresaEContrato(std::string_view argumentosJSON) {
  const json args = argumentosJSON.empty() ? json::object() : json::parse(argumentosJSON);
  const int empresa = static_cast<int>(InteiroDoJSON(args, "CODIGOEMPRESA"));
  // Checked before the pair is returned, so a published method that begins with this function
  // makes no query for another company.
  ExigirEmpresaSelecionada(empresa);
  return {empresa, static_cast<int>(InteiroDoJSON(args, "CODIGOFUNCCONTR"))};
}

struct TnMetodoPublicado {
  const char* nome;
  TnMetodoCloud metodo;
};

const TnMetodoPublicado* MetodosPublicados() {
  // Static, because a pointer to the table is given out. The last entry has a null name, and both
  // loops over the table stop at it.
  static const TnMetodoPublicado metodos[] = {
      {"PegarUltimoContratoFuncionario",
       [](TnDM&, std::string_view a) {
         const auto [e, c] = EmpresaEContrato(a);
         return PegarUltimoContratoFuncionario(e, c);
       }},
      {"PegarSituacaoFuncionario",
       [](TnDM&, std::string_view a) {
         const auto [e, c] = EmpresaEContrato(a);
         // The method returns plain text with semicolons; passing it through json quotes it, so
         // this answer is valid JSON like the others.
         return json(PegarSituacaoFuncionario(e, c)).dump();
       }},
      {"DadosContratoAjax",
       [](TnDM&, std::string_view a) {
         // Called for the company check alone; its result is dropped because DadosContratoAjax
         // reads the arguments again, including the ones this pair does not carry.
         EmpresaEContrato(a);
         return DadosContratoAjax(a);
       }},
      {"PegarJsonConfigExtra",
       [](TnDM& dm, std::string_view) { return dynamic_cast<TnRuvDMFuncContrato&>(dm).PegarJsonConfigExtra(); }},
      {nullptr, {}}};
  return metodos;
}

void AoIniciar() {
  RegistrarSQLAlteracaoSefip();
  RegistrarFuncoesLeiauteESocial();
  RegistrarFuncoesPessoaFolha();
  RegistrarFuncoesContratoFolha();
  // All methods of the table are registered with the reading effect, so one that writes data must
  // not simply be added to it.
  for (const TnMetodoPublicado* m = MetodosPublicados(); m->nome; ++m) RegistrarMetodoCloud(kClasse, m->nome, fw::TnEfeitoMetodo::Le, m->metodo);
}

void AoFinalizar() {
  RemoverSQLAlteracaoSefip();
  DesregistrarFuncoesContratoFolha();
  // Walks the same table as the registration, so a method added there is also removed here.
  for (const TnMetodoPublicado* m = MetodosPublicados(); m->nome; ++m) DesregistrarMetodoCloud(kClasse, m->nome);
}

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncContrato_U {
namespace {
// A constant at namespace level, built when the program loads the unit. It ties the SQL texts, the
// start and finish routines and the four classes with their facts into one module.
const fw::TnUnidadeModulo kUnidade({.sqls = corvane::SQLsGravacaoContrato(),
                                    .aoIniciar = corvane::AoIniciar,
                                    .aoFinalizar = corvane::AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMFuncContrato>(corvane::kFatosFuncContrato),
                                   fw::Classe<corvane::TnRuvDMFuncContratoDet>(corvane::kFatosFuncContratoDet),
                                   fw::Classe<corvane::TnRuvDMFuncContratoCompleto>(corvane::FatosFuncContratoCompleto()),
                                   fw::Classe<corvane::TnRuvDCFuncContrato>(corvane::kFatosConsultaFuncContrato));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContrato_U
