/*
 * Serves a screen that edits one row per contract without writing that row: the save is
 * intercepted, turned into an update of the person, then into marks on the person and contract
 * tables. Opening the module declares the installed tabs, sets up the buttons and applies the
 * field rules, which can run for one field or for all at once. Moving to another row renews the
 * trainings filter, and a finished save refreshes the open tabs. The event handlers run the
 * inherited version first, so what they set stands over it. A read-only lookup reuses the same
 * class facts.
 */
#include "nRuvDMFuncContratoRetificacao_U.h"

#include "nNovoFuncionario_U.h"
#include "nRuvDMFuncContratoCompleto_U.h"
#include "nRuvDMFuncPessoa_U.h"

#include <string>

#include "frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;

namespace {

// Handlers below read these columns by name, hidden ones included: DATAADM feeds the trainings
// filter and DATADEM decides the eSocial button, so neither may leave the SELECT because the
// screen does not show it.
constexpr TnFatosClasse kFatosRetificacao{
    .categoria = menu::kFuncionariosCadastros,
    .caption = "Retificação Dados Cadastrais",
    .ordem = 25,
    .imageIndex = 221,
    .tabela = "FUNCIONARIORETIFICACAO",
    .sql = "SELECT T_T.CODIGOEMPRESA, T_T.CODIGOFUNCCONTR, T_T.CODIGOFUNCPESSOA, T_T.DATAADM, T_T.NOMEFUNC, "
           "T_T.CPFFUNC, T_T.DATANASC, T_T.PISFUNC, T_T.DATACADPIS, T_T.NOMESOCIAL, T_T.APELIDOFUNC, T_T.DATADEM "
           "FROM FUNCIONARIORETIFICACAO T_T ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOFUNCCONTR"};
constexpr TnFatosClasse kFatosConsultaRetificacao = ConsultaDe(
    kFatosRetificacao, {.categoria = menu::kConsultaFuncionarios,
                        .caption = "Contratos de Empregados - Retificação"});

// The tabs, in order: the person, the contract, the dependants, one tab per
// history and the succession, each module made for this screen (its
// instance named with the screen's suffix) and joined on the contract (the
// person's on the person). A tab whose class is not installed is left out.
constexpr const char* kCamposContrato = "CODIGOEMPRESA;CODIGOFUNCCONTR";
// `campos` serves both sides of the join, so the key columns must bear the same names in the
// screen's row and in the tab's module.
struct TnAba {
  const char* classe;
  const char* campos;
  const char* titulo;
};
constexpr TnAba kAbas[] = {
    {"TnRuvDMFuncPessoaCompleto", "CODIGOFUNCPESSOA", "Dados Pessoais (&1)"},
    {kClasseFuncContratoCompleto, kCamposContrato, "Dados Contratuais (&2)"},
    {"TnRuvDMDependenteDet", kCamposContrato, "Dependentes (&3)"},
    {"TnRuvDMFuncCargoDet", kCamposContrato, "Cargos (1)"},
    {"TnRuvDMFuncLocal", kCamposContrato, "Locais (2)"},
    {"TnRuvDMFuncEscalaDet", kCamposContrato, "Escalas (3)"},
    {"TnRuvDMFuncSalarioDetalhe", kCamposContrato, "Salários (4)"},
    {"TnRuvDMFuncSindicatoDet", kCamposContrato, "Sindicatos (5)"},
    {kClasseTreinamentosRetificacao, kCamposContrato, "Treinamentos e Qualificações (6)"},
    {"TnRuvDMFuncContrAntDet", kCamposContrato, "Sucessão de Vínculo (&5)"},
};

// The registration forms the screen offers, with the caption of each one's action.
struct TnRelatorioFicha {
  // `nome` is the name the report is registered under; `acao` gets "act" put before it in the
  // action list, as in actImprimirFichaRegistro.
  const char *nome, *acao, *caption;
};
constexpr TnRelatorioFicha kRelatorios[] = {
    {"nRuvRRFichaRegistro", "ImprimirFichaRegistro", "Ficha de Registro"},
    {"nRuvRRFichaRegistroPaisagem", "ImprimirFichaRegistroPaisagem", "Ficha de Registro (Paisagem)"},
};

// The tables whose rows of the person and contract the save marks, in order.
constexpr const char* kTabelasMarcadas[] = {"FUNCPESSOA", "FUNCCONTRATO", "FUNCCONTRANT"};

// A null field matches every name. ConfigurarCampo(nullptr) therefore applies all its rules in one
// pass, while a call with CPFFUNC applies only that field's.
bool EhCampo(const TnField* campo, const char* nome) { return campo == nullptr || IguaisSemCaixa(campo->Nome(), nome); }

std::string TextoDe(const TnField& f) { return f.EhNulo() ? std::string() : f.ComoString(); }

}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMFuncContratoRetificacao::DataModuleCreate() {
  // Set ahead of the inherited creation, so that the base already runs with this mode.
  SetModoCarregamento(2);
  TnDMClientDataSetRescisaoeSocial::DataModuleCreate();
  DeclararDetalhes();
}

// The installed classes are looked up once, at creation: a class registered later gets no tab
// until the module is destroyed and opened again.
void TnRuvDMFuncContratoRetificacao::DeclararDetalhes() {
  for (const TnAba& aba : kAbas)
    if (nFindClass(aba.classe))
      AddInfoDetalhe({.classe = aba.classe,
                      .camposMestre = aba.campos,
                      .camposDetalhe = aba.campos,
                      .nome = kSufixoRetificacao,
                      .titulo = aba.titulo});
}

// The trainings tab lists those begun by the admission, whatever the person
// filters there; it follows the row.
void TnRuvDMFuncContratoRetificacao::DepoisCriarDetalhe(TnDMClientDataSet& detalhe, const TnInfoDetalhe& info) {
  TnDMClientDataSetRescisaoeSocial::DepoisCriarDetalhe(detalhe, info);
  // A tab may be created long after the row was reached, when the scroll handler could not yet
  // find it, so its first filter is set here.
  if (IguaisSemCaixa(info.classe, kClasseTreinamentosRetificacao)) FiltrarTreinamentos(detalhe);
}

void TnRuvDMFuncContratoRetificacao::nClientDataSetAfterScroll() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterScroll();
  // Only tabs already created are found here; the others get their filter on creation.
  for (TnDMClientDataSet* detalhe : Detalhes())
    if (IguaisSemCaixa(detalhe->NomeClasse(), kClasseTreinamentosRetificacao)) FiltrarTreinamentos(*detalhe);
}

void TnRuvDMFuncContratoRetificacao::FiltrarTreinamentos(TnDMClientDataSet& treinamentos) {
  const TnClientDataSet& ds = nClientDataSet();
  // A closed or empty dataset has no row to read the admission from, so a null value goes into the
  // filter instead.
  const TnValor admissao = ds.Active() && !ds.IsEmpty() ? ds.FieldByName("DATAADM").Valor() : TnValor();
  // The admission day itself counts: of trainings begun 10 days before, on the day and one day
  // after, the first two are listed. The module's filter is kept apart from the person's own, so a
  // filter typed there narrows this list and removing it brings back these two, not the third.
  treinamentos.nClientDataSet().SetFiltroModulo(ValorParaFiltro("DATAINICIAL", admissao, "<="));
}

// New workers come through the complete registration, never through this
// view; rows are not deleted here.
void TnRuvDMFuncContratoRetificacao::DepoisConfigurar() {
  TnDMClientDataSetRescisaoeSocial::DepoisConfigurar();
  // Outside the cloud the insert button stays enabled although no row is made here: its click must
  // reach nClientDataSetBeforeInsert, which hands the insert over.
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Insert}, !EhCloud());
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Delete}, false);
  TnActionList& lista = ActionsDataSet();
  CriarBotoesNovoFuncionario(lista, true);
  // The action keeps `this`, so it must not outlive the module. The edit is begun before the
  // fetch, which is handed the dataset itself.
  CriarToolButton(lista, "BuscaDadosRFB", "Busca Dados Cadastrais site RFB",
                  {.imageIndex = 260, .shortCut = "F6", .onExecute = [this](TnAction&) {
                     IniciarAlteracao(*this);
                     BuscarDadosRFB(nClientDataSet());
                   }});
  // A form whose report is not registered at this moment gets no action; registering it later
  // shows only when the module is opened anew.
  for (const TnRelatorioFicha& r : kRelatorios) CriarAcaoImprimir(*this, r.nome, r.acao, r.caption);
}

void TnRuvDMFuncContratoRetificacao::nClientDataSetBeforeInsert() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetBeforeInsert();
  // An import fills rows itself and must not open another screen, so its insert goes on.
  if (Importacao()) return;
  if (!RedirecionarInclusao()) throw std::runtime_error(kMsgIncluirPelaAdmissao);
  // Reached when the handover succeeded: the new row now belongs to the other screen, and this
  // dataset's insert must still end, leaving it in browse.
  Abort();
}

// ---------------------------------------------------------------- fields

// A CPF the government received an admission under stays; the eSocial
// button only for a running contract.
void TnRuvDMFuncContratoRetificacao::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisaoeSocial::ConfigurarCampo(campo);
  if (EhCampo(campo, "DATAADM")) {
    EdVisibleField("DATAADM", false);
    EdRequiredField("DATAADM", false);
  }
  if (EhCampo(campo, "CODIGOFUNCPESSOA")) {
    EdRequiredField("CODIGOFUNCPESSOA", false);
    EdEnabledField("CODIGOFUNCPESSOA", false);
  }
  if (EhCampo(campo, "DATADEM")) EdVisibleField("DATADEM", false);
  const TnClientDataSet& ds = nClientDataSet();
  // The rules below read the current row. An empty dataset has none, except during an insert, when
  // the row being typed can be read.
  if (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert) return;
  if (EhCampo(campo, "CPFFUNC")) EdEnabledField("CPFFUNC", !CPFComAdmissaoEnviada(ds.FieldByName("CPFFUNC")));
  // The button belongs to the screen and not to a field, so it is set only in the pass for all
  // fields.
  if (!campo) SetAcaoGerarTransacaoHabilitada(ds.FieldByName("DATADEM").EhNulo());
}

// The PIS and the CPF in their masks and checked as the person leaves them.
void TnRuvDMFuncContratoRetificacao::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetDefIntExit(campo);
  // Formatting writes the field, as 52998224725 becoming 529.982.247-25, so leaving a field that
  // is merely being viewed must not get that far.
  if (!nClientDataSet().EmEdicao()) return;
  for (const char* documento : {"PISFUNC", "CPFFUNC"})
    if (IguaisSemCaixa(campo.Nome(), documento)) FormatarEChecarDocumento(nClientDataSet(), documento, true);
}

void TnRuvDMFuncContratoRetificacao::ValidarDado() {
  TnDMClientDataSetRescisaoeSocial::ValidarDado();
  if (Importacao()) return;
  ChecarNomeSocial(nClientDataSet().FieldByName("NOMESOCIAL"));
}

// ---------------------------------------------------------------- saving

// The row stands for the person and the contract: nothing is written
// through the view.
void TnRuvDMFuncContratoRetificacao::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                        bool& aplicado) {
  TnDMClientDataSetRescisaoeSocial::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  // Recorded before the early return below, so inserts and deletions leave their kind too.
  stateClientDataSet_ = kind == TnUpdateKind::ukInsert ? 1 : kind == TnUpdateKind::ukDelete ? 2 : 0;
  // Set after the inherited call, so the base cannot reset it, and before the kind is tested:
  // inserts and deletions also count as applied, with nothing written.
  aplicado = true;
  if (kind != TnUpdateKind::ukModify) return;
  // The person comes first because it throws when the person is gone, before any mark is made.
  GravarPessoa(delta);
  MarcarRetificacaoCadastral(delta);
  const int iNome = delta.IndiceCampo("NOMEFUNC");
  // Only a name that really differs sets the portal mark: a new name takes the contract's
  // STATUSSINCKIV from 1 to 2, while a changed nickname leaves it at 1.
  if (!(delta.OldValue(iNome) == delta.NewValue(iNome)) && delta.Alterado(iNome))
    MarcarSincronizacaoPortal(PegarValorDelta(delta, "CODIGOFUNCPESSOA"));
}

// The head fields go to the person, its PIS too: the person's tab does not
// show it, so a PIS corrected here would otherwise be lost.
void TnRuvDMFuncContratoRetificacao::GravarPessoa(TnDelta& delta) {
  TnParametros p;
  // All seven columns are written at each save, changed or not, so the delta must yield the
  // standing value of an untouched one. A column added here also belongs in the UPDATE below and
  // in the SELECT of the class facts.
  for (const char* campo : {"NOMEFUNC", "CPFFUNC", "DATANASC", "PISFUNC", "DATACADPIS", "NOMESOCIAL", "APELIDOFUNC"})
    p.Adicionar(campo, PegarValorDelta(delta, campo));
  p.Adicionar("PESSOA", PegarValorDelta(delta, "CODIGOFUNCPESSOA"));
  const std::int64_t linhas = ExecutarSQLDireto(
      "UPDATE FUNCPESSOA SET NOMEFUNC = :NOMEFUNC, CPFFUNC = :CPFFUNC, DATANASC = :DATANASC, PISFUNC = :PISFUNC, "
      "DATACADPIS = :DATACADPIS, NOMESOCIAL = :NOMESOCIAL, APELIDOFUNC = :APELIDOFUNC WHERE CODIGOFUNCPESSOA = :PESSOA",
      p);
  // No row updated means the person's code no longer exists. With person 4 recoded to 99
  // meanwhile, the save stops with the message for person 4 and the typed name is stored nowhere.
  if (linhas == 0)
    throw std::runtime_error("A pessoa " + PegarValorDelta(delta, "CODIGOFUNCPESSOA").ComoString() +
                             " não existe mais: nada foi gravado.");
}

void TnRuvDMFuncContratoRetificacao::MarcarRetificacaoCadastral(TnDelta& delta) {
  for (const char* tabela : kTabelasMarcadas) {
    // A table absent from the dictionary is skipped, so the save still works where its part is not
    // installed.
    if (!TnDicionario::Instancia()->Tabela(tabela)) continue;
    const bool pessoa = IguaisSemCaixa(tabela, "FUNCPESSOA");
    TnParametros p;
    if (pessoa) {
      p.Adicionar("pCodigoFuncPessoa", PegarValorDelta(delta, "CODIGOFUNCPESSOA"));
    } else {
      p.Adicionar("pCodigoEmpresa", PegarValorDelta(delta, "CODIGOEMPRESA"));
      p.Adicionar("pCodigoFuncContr", PegarValorDelta(delta, "CODIGOFUNCCONTR"));
    }
    // The table name is joined into the text because it cannot be a parameter; it comes only from
    // the constant list. The key values are bound, and the same flag picks both them and the
    // WHERE. Saving contract 2 turns its kind from 2 to 4 and leaves contracts 1, 3 and 4 at 2.
    // The row count is not checked, so a contract without a row in one of the tables is no error.
    ExecutarSQLDireto(std::string("UPDATE ") + tabela + " TAB SET TIPOALTERACAOESOCIAL = " +
                          std::to_string(kTipoAlteracaoRetificacao) + " WHERE " +
                          (pessoa ? "TAB.CODIGOFUNCPESSOA = :pCodigoFuncPessoa"
                                  : "TAB.CODIGOEMPRESA = :pCodigoEmpresa AND TAB.CODIGOFUNCCONTR = :pCodigoFuncContr"),
                      p);
  }
}

bool TnRuvDMFuncContratoRetificacao::GerarTransacaoParaRegistro(const TnDelta&, TnUpdateKind) { return false; }

// The open person and contract tabs show what was saved.
void TnRuvDMFuncContratoRetificacao::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterApplyUpdates();
  AtualizarDM("TnRuvDMFuncPessoaCompleto");
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty()) return;
  auto literal = [&ds](const char* campo) { return TextoDe(ds.FieldByName(campo)); };
  // The suffix picks the instance made for this screen, and the condition names a single row, such
  // as "CodigoEmpresa = 1 and CodigoFuncContr = 2 and CodigoFuncPessoa = 2".
  AtualizarDMRecord(TnDM::NomeModulo(kClasseFuncContratoCompleto) + kSufixoRetificacao,
                    "CodigoEmpresa = " + literal("CODIGOEMPRESA") + " and CodigoFuncContr = " +
                        literal("CODIGOFUNCCONTR") + " and CodigoFuncPessoa = " + literal("CODIGOFUNCPESSOA"));
}

// The view's termination date, hidden on the screen, is a column of the
// lookup: it carries the contract's caption.
void TnRuvDCFuncContratoRetificacao::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  // The field is looked up by name because `campo` may be null here, in the pass for all fields.
  if (EhCampo(campo, "DATADEM"))
    if (TnField* f = nClientDataSet().FindField("DATADEM")) f->DisplayLabel = "Data de Demissão";
}

// ---------------------------------------------------------------- person

std::string TnRuvDMFuncContratoRetificacao::PegarCPFPessoa() const {
  return TextoDe(nClientDataSet().FieldByName("CPFFUNC"));
}

// Returned as a value and not as text, so a missing birth date stays null, where the CPF and PIS
// getters give an empty string.
TnValor TnRuvDMFuncContratoRetificacao::PegarDataNasc() const { return nClientDataSet().FieldByName("DATANASC").Valor(); }

std::string TnRuvDMFuncContratoRetificacao::PegarPISFunc() const {
  return TextoDe(nClientDataSet().FieldByName("PISFUNC"));
}

}  // namespace corvane

namespace nRuvDMFuncContratoRetificacao_U {
namespace {
// Ties each class to its own facts; a class left out here would not be found by name, nor get its
// menu action.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncContratoRetificacao>(corvane::kFatosRetificacao),
    fw::Classe<corvane::TnRuvDCFuncContratoRetificacao>(corvane::kFatosConsultaRetificacao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContratoRetificacao_U
