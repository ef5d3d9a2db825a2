#include "nRuvDMFuncContratoRetificacao_U.h"

#include "nNovoFuncionario_U.h"
#include "nRuvDMFuncContratoCompleto_U.h"
#include "nRuvDMFuncPessoa_U.h"

#include <optional>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nPessoaPorTexto_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosRetificacao{
    .categoria = menu::kFuncionariosCadastros,
    .caption = "Retificação Dados Cadastrais",
    .ordem = 25,
    .imageIndex = 221,
    .tabela = "FUNCIONARIORETIFICACAO",
    .sql = "SELECT T_T.CODIGOEMPRESA, T_T.CODIGOFUNCCONTR, T_T.CODIGOFUNCPESSOA, T_T.DATAADM, T_T.NOMEFUNC, "
           "T_T.CPFFUNC, T_T.DATANASC, T_T.PISFUNC, T_T.DATACADPIS, T_T.NOMESOCIAL, T_T.APELIDOFUNC, T_T.DATADEM "
           "FROM FUNCIONARIORETIFICACAO T_T ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOFUNCCONTR"};

// The details, in order: the person, the contract, the dependants, the
// histories and the succession, each joined on the row's person or contract
// (its company and code, so that another company's contract of the same
// code never shows). A detail whose class is not installed is left out.
constexpr const char* kCamposContrato = "CODIGOEMPRESA;CODIGOFUNCCONTR";
struct TnDetalheRetificacao {
  const char* classe;
  const char* campos;
  const char* nome;
  const char* titulo;
};
constexpr TnDetalheRetificacao kDetalhes[] = {
    {kClasseFuncPessoaDet, "CODIGOFUNCPESSOA", "FuncPessoa", "Dados Pessoais"},
    {"TnRuvDMFuncContratoDet", kCamposContrato, "FuncContrato", "Dados Contratuais"},
    {"TnRuvDMDependenteDet", kCamposContrato, "Dependente", "Dependentes"},
    {"TnRuvDMFuncCargoDet", kCamposContrato, "FuncCargo", "Históricos de Cargos"},
    {"TnRuvDMFuncLocal", kCamposContrato, "FuncLocal", "Históricos de Locais"},
    {"TnRuvDMFuncEscalaDet", kCamposContrato, "FuncEscala", "Históricos de Escalas"},
    {"TnRuvDMFuncSalarioDetalhe", kCamposContrato, "FuncSalario", "Históricos de Salários"},
    {kClasseTreinamentosRetificacao, kCamposContrato, "FuncTreinamentoCapacitacao",
     "Históricos de Treinamentos e Qualificações"},
    {"TnRuvDMFuncContrAntDet", kCamposContrato, "FuncContrAnt", "Sucessão de Vínculo"},
};

// The details a save changes beside their own rows: the person's head
// fields, the contract's alteration kind.
constexpr const char* kDetalhesPessoa[] = {kClasseFuncPessoaDet, kClasseFuncPessoaCompleto};
constexpr const char* kDetalhesContrato[] = {"TnRuvDMFuncContratoDet", kClasseFuncContratoCompleto};

// The person's head fields the row carries.
constexpr const char* kCamposPessoa[] = {"NOMEFUNC",   "CPFFUNC",    "DATANASC",   "PISFUNC",
                                         "DATACADPIS", "NOMESOCIAL", "APELIDOFUNC"};

// The registration forms the screen offers, with the caption of each one's action.
struct TnRelatorioFicha {
  const char *nome, *acao, *caption;
};
constexpr TnRelatorioFicha kRelatorios[] = {
    {"nRuvRRFichaRegistro", "ImprimirFichaRegistro", "Ficha de Registro"},
    {"nRuvRRFichaRegistroPaisagem", "ImprimirFichaRegistroPaisagem", "Ficha de Registro (Paisagem)"},
};

// The tables whose rows of the person and contract the save marks, in order.
constexpr const char* kTabelasMarcadas[] = {"FUNCPESSOA", "FUNCCONTRATO", "FUNCCONTRANT"};

bool EhCampoFuncContratoRetificacao(const TnField* campo, const char* nome) { return campo == nullptr || IguaisSemCaixa(campo->Nome(), nome); }

std::string TextoDe(const TnField& f) { return f.EhNulo() ? std::string() : f.ComoString(); }

template <std::size_t N>
bool EstaEm(std::string_view classe, const char* const (&classes)[N]) {
  for (const char* c : classes)
    if (IguaisSemCaixa(classe, c)) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMFuncContratoRetificacao::DataModuleCreate() {
  SetModoCarregamento(2);
  TnDMClientDataSetRescisaoeSocial::DataModuleCreate();
  DeclararBotaoCampo("NOMEFUNC");
  DeclararDetalhes();
}

void TnRuvDMFuncContratoRetificacao::DeclararDetalhes() {
  for (const TnDetalheRetificacao& d : kDetalhes)
    if (nFindClass(d.classe))
      AddInfoDetalhe({.classe = d.classe, .camposMestre = d.campos, .camposDetalhe = d.campos, .nome = d.nome,
                      .titulo = d.titulo});
}

// The trainings tab lists those begun by the admission, whatever the person
// filters there; it follows the row.
void TnRuvDMFuncContratoRetificacao::DepoisCriarDetalhe(TnDMClientDataSet& detalhe, const TnInfoDetalhe& info) {
  TnDMClientDataSetRescisaoeSocial::DepoisCriarDetalhe(detalhe, info);
  if (IguaisSemCaixa(info.classe, kClasseTreinamentosRetificacao)) FiltrarTreinamentos(detalhe);
}

void TnRuvDMFuncContratoRetificacao::nClientDataSetAfterScroll() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterScroll();
  for (TnDMClientDataSet* detalhe : Detalhes())
    if (IguaisSemCaixa(detalhe->NomeClasse(), kClasseTreinamentosRetificacao)) FiltrarTreinamentos(*detalhe);
}

void TnRuvDMFuncContratoRetificacao::FiltrarTreinamentos(TnDMClientDataSet& treinamentos) {
  const TnClientDataSet& ds = nClientDataSet();
  const TnValor admissao = ds.Active() && !ds.IsEmpty() ? ds.FieldByName("DATAADM").Valor() : TnValor();
  treinamentos.nClientDataSet().SetFiltroModulo(ValorParaFiltro("DATAINICIAL", admissao, "<="));
}

// New workers come through the complete registration, never through this
// view; rows are not deleted here.
void TnRuvDMFuncContratoRetificacao::DepoisConfigurar() {
  TnDMClientDataSetRescisaoeSocial::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Insert}, !EhCloud());
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Delete}, false);
  TnActionList& lista = ActionsDataSet();
  CriarBotoesNovoFuncionario(lista, true);
  CriarToolButton(lista, "BuscaDadosRFB", "Busca Dados Cadastrais site RFB",
                  {.imageIndex = 260, .shortCut = "F6", .onExecute = [this](TnAction&) {
                     IniciarAlteracao(*this);
                     BuscarDadosRFB(nClientDataSet());
                   }});
  for (const TnRelatorioFicha& r : kRelatorios) CriarAcaoImprimir(*this, r.nome, r.acao, r.caption);
}

// NOMEFUNC's button copies a partner's or another worker's person.
void TnRuvDMFuncContratoRetificacao::nClientDataSetDefIntButtonClick(TnField& campo) {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetDefIntButtonClick(campo);
  if (campo.Nome() == "NOMEFUNC") CopiarSocioOuFuncionario();
}

void TnRuvDMFuncContratoRetificacao::nClientDataSetBeforeInsert() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetBeforeInsert();
  if (Importacao()) return;
  if (!RedirecionarInclusao()) throw std::runtime_error(kMsgIncluirPelaAdmissao);
  Abort();
}

// ---------------------------------------------------------------- fields

// A CPF the government received an admission under stays; the eSocial
// button only for a running contract.
void TnRuvDMFuncContratoRetificacao::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisaoeSocial::ConfigurarCampo(campo);
  if (EhCampoFuncContratoRetificacao(campo, "DATAADM")) {
    EdVisibleField("DATAADM", false);
    EdRequiredField("DATAADM", false);
  }
  if (EhCampoFuncContratoRetificacao(campo, "CODIGOFUNCPESSOA")) {
    EdRequiredField("CODIGOFUNCPESSOA", false);
    EdEnabledField("CODIGOFUNCPESSOA", false);
  }
  if (EhCampoFuncContratoRetificacao(campo, "DATADEM")) EdVisibleField("DATADEM", false);
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert) return;
  if (EhCampoFuncContratoRetificacao(campo, "CPFFUNC")) EdEnabledField("CPFFUNC", !CPFComAdmissaoEnviada(ds.FieldByName("CPFFUNC")));
  if (!campo) SetAcaoGerarTransacaoHabilitada(ds.FieldByName("DATADEM").EhNulo());
}

// The PIS and the CPF in their masks and checked as the person leaves them;
// a new row's person: the next free code, or the head fields of the person
// whose code was given.
void TnRuvDMFuncContratoRetificacao::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetDefIntExit(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  for (const char* documento : {"PISFUNC", "CPFFUNC"})
    if (IguaisSemCaixa(campo.Nome(), documento)) FormatarEChecarDocumento(ds, documento, true);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOFUNCPESSOA") || ds.State() != TnDataSetState::dsInsert) return;
  if (campo.EhNulo())
    campo.DefinirValor(PegarProximoCodigo(Contexto().Conexao(), "FUNCPESSOA", "CODIGOFUNCPESSOA"));
  else
    CarregarDadosPessoa(campo.Valor());
}

// The person by its code, CPF or name.
bool TnRuvDMFuncContratoRetificacao::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  if (TnDMClientDataSetRescisaoeSocial::nClientDataSetSetText(campo, texto)) return true;
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOFUNCPESSOA")) return false;
  CODIGOFUNCPESSOASetText(campo, texto);
  return true;
}

void TnRuvDMFuncContratoRetificacao::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCPESSOA")) ChecarConfigurarCampo(campo);
}

// The person's head fields into the row, which goes into edit for them.
void TnRuvDMFuncContratoRetificacao::CarregarDadosPessoa(const TnValor& pessoa) {
  auto linha = Contexto().Conexao().Abrir(
      "SELECT NOMEFUNC, CPFFUNC, DATANASC, PISFUNC, DATACADPIS, NOMESOCIAL, APELIDOFUNC FROM FUNCPESSOA "
      "WHERE CODIGOFUNCPESSOA = :PESSOA",
      {{"PESSOA", pessoa}});
  if (linha->IsEmpty()) return;
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) ds.Edit();
  for (const char* campo : kCamposPessoa) ds.FieldByName(campo).DefinirValor(linha->FieldByName(campo).Valor());
}

void TnRuvDMFuncContratoRetificacao::ValidarDado() {
  TnDMClientDataSetRescisaoeSocial::ValidarDado();
  if (Importacao()) return;
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() == TnDataSetState::dsInsert && ds.FieldByName("DATAADM").EhNulo())
    ds.FieldByName("DATAADM").DefinirValor(TnData::Hoje());
  ChecarNomeSocial(ds.FieldByName("NOMESOCIAL"));
}

// ---------------------------------------------------------------- copying a partner or an employee

// Only a new row takes a copy; the button does nothing on a row shown.
void TnRuvDMFuncContratoRetificacao::CopiarSocioOuFuncionario() {
  if (nClientDataSet().State() != TnDataSetState::dsInsert) return;
  corvane::CopiarSocioOuFuncionario(*this, "NOMEFUNC", [this] { CopiarDeSocio(); }, [this] { CopiarDeFuncionario(); },
                                    kPerguntaCopiarSocios);
}

// The employee's person: the new row is that person's.
void TnRuvDMFuncContratoRetificacao::CopiarDeFuncionario() {
  const std::optional<TnLinhaConsulta> funcionario = EscolherFuncionario();
  if (!funcionario) return;
  const TnValor pessoa = ValorDaLinha(*funcionario, "CODIGOFUNCPESSOA");
  if (pessoa.EhNulo()) return;
  TnField& codigo = nClientDataSet().FieldByName("CODIGOFUNCPESSOA");
  CODIGOFUNCPESSOASetText(codigo, pessoa.ComoString());
  CarregarDadosPessoa(codigo.Valor());
}

// A new person under the next free code with the partner's data: the head
// fields into the row, the rest into the person tab when it shows the row.
// What the partner lacks stays to be typed: a birth date above all, which
// is never made up.
void TnRuvDMFuncContratoRetificacao::CopiarDeSocio() {
  TnField& codigo = nClientDataSet().FieldByName("CODIGOFUNCPESSOA");
  if (codigo.EhNulo()) codigo.DefinirValor(PegarProximoCodigo(Contexto().Conexao(), "FUNCPESSOA", "CODIGOFUNCPESSOA"));
  std::optional<TnLinhaConsulta> socio = EscolherSocio();
  if (!socio) return;
  socio->erase("DATAINICIOSOCIO");  // the partnership's start is no admission of this contract
  CopiarSocio(nClientDataSet(), *socio, "NOMEFUNC");
  for (TnDMClientDataSet* detalhe : Detalhes()) {
    TnClientDataSet& pessoa = detalhe->nClientDataSet();
    if (EstaEm(detalhe->NomeClasse(), kDetalhesPessoa) && (pessoa.EmEdicao() || !pessoa.IsEmpty()))
      CopiarSocio(pessoa, *socio, "NOMEFUNC");
  }
}

// ---------------------------------------------------------------- saving

// The row stands for the person and the contract: nothing is written
// through the view.
void TnRuvDMFuncContratoRetificacao::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                        bool& aplicado) {
  TnDMClientDataSetRescisaoeSocial::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  stateClientDataSet_ = kind == TnUpdateKind::ukInsert ? 1 : kind == TnUpdateKind::ukDelete ? 2 : 0;
  aplicado = true;
  if (kind != TnUpdateKind::ukModify) return;
  GravarPessoa(delta);
  RegistrarAlteracoesSefipPessoa(Contexto().Conexao(), delta);
  MarcarRetificacaoCadastral(delta);
  const int iNome = delta.IndiceCampo("NOMEFUNC");
  if (!(delta.OldValue(iNome) == delta.NewValue(iNome)) && delta.Alterado(iNome))
    MarcarSincronizacaoPortal(PegarValorDelta(delta, "CODIGOFUNCPESSOA"));
}

// The head fields go to the person, its PIS too: the person's tab does not
// show it, so a PIS corrected here would otherwise be lost. The SEFIP
// alterations of the changes follow, as the person registry records them.
void TnRuvDMFuncContratoRetificacao::GravarPessoa(TnDelta& delta) {
  TnParametros p;
  for (const char* campo : {"NOMEFUNC", "CPFFUNC", "DATANASC", "PISFUNC", "DATACADPIS", "NOMESOCIAL", "APELIDOFUNC"})
    p.Adicionar(campo, PegarValorDelta(delta, campo));
  p.Adicionar("PESSOA", PegarValorDelta(delta, "CODIGOFUNCPESSOA"));
  const std::int64_t linhas = ExecutarSQLDireto(
      "UPDATE FUNCPESSOA SET NOMEFUNC = :NOMEFUNC, CPFFUNC = :CPFFUNC, DATANASC = :DATANASC, PISFUNC = :PISFUNC, "
      "DATACADPIS = :DATACADPIS, NOMESOCIAL = :NOMESOCIAL, APELIDOFUNC = :APELIDOFUNC WHERE CODIGOFUNCPESSOA = :PESSOA",
      p);
  if (linhas == 0)
    throw std::runtime_error("A pessoa " + PegarValorDelta(delta, "CODIGOFUNCPESSOA").ComoString() +
                             " não existe mais: nada foi gravado.");
}

void TnRuvDMFuncContratoRetificacao::MarcarRetificacaoCadastral(TnDelta& delta) {
  for (const char* tabela : kTabelasMarcadas) {
    if (!TnDicionario::Instancia()->Tabela(tabela)) continue;
    const bool pessoa = IguaisSemCaixa(tabela, "FUNCPESSOA");
    TnParametros p;
    if (pessoa) {
      p.Adicionar("pCodigoFuncPessoa", PegarValorDelta(delta, "CODIGOFUNCPESSOA"));
    } else {
      p.Adicionar("pCodigoEmpresa", PegarValorDelta(delta, "CODIGOEMPRESA"));
      p.Adicionar("pCodigoFuncContr", PegarValorDelta(delta, "CODIGOFUNCCONTR"));
    }
    ExecutarSQLDireto(std::string("UPDATE ") + tabela + " TAB SET TIPOALTERACAOESOCIAL = " +
                          std::to_string(kTipoAlteracaoRetificacao) + " WHERE " +
                          (pessoa ? "TAB.CODIGOFUNCPESSOA = :pCodigoFuncPessoa"
                                  : "TAB.CODIGOEMPRESA = :pCodigoEmpresa AND TAB.CODIGOFUNCCONTR = :pCodigoFuncContr"),
                      p);
  }
}

// The details record their own operations; the row records the worker's
// cadastral alteration once it changed the person.
bool TnRuvDMFuncContratoRetificacao::GerarTransacaoParaRegistro(const TnDelta&, TnUpdateKind kind) {
  return kind == TnUpdateKind::ukModify;
}

// The contract's table has two events (admission, contract alteration): the
// cadastral retification is the person's alteration event, keyed by the
// contract.
void TnRuvDMFuncContratoRetificacao::GerarTransacaoeSocial(int codigoEmpresa) {
  TnOperacaoESocial operacao = MontarOperacao(codigoEmpresa);
  operacao.evento = kEventoAlteracaoCadastral;
  CamadaESocial(Contexto()).GravarOperacao(Contexto().Conexao(), operacao);
}

// The open person and contract details read again the rows the save
// changed beside their own; one holding changes of its own keeps them for
// its part of the save.
void TnRuvDMFuncContratoRetificacao::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterApplyUpdates();
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty()) return;
  auto par = [&ds](const char* campo) { return std::string(campo) + "=" + TextoDe(ds.FieldByName(campo)); };
  for (TnDMClientDataSet* detalhe : Detalhes()) {
    const TnClientDataSet& linhas = detalhe->nClientDataSet();
    if (linhas.ChangeCount() > 0 || linhas.EmEdicao()) continue;
    if (EstaEm(detalhe->NomeClasse(), kDetalhesPessoa)) detalhe->AtualizarRegistro(par("CODIGOFUNCPESSOA"));
    if (EstaEm(detalhe->NomeClasse(), kDetalhesContrato))
      detalhe->AtualizarRegistro(par("CODIGOEMPRESA") + ";" + par("CODIGOFUNCCONTR"));
  }
}

void TnRuvDMFuncContratoRetificacao::GuardarQualificacao(const TeSocialQualificacaoOnline& qualificacao) {
  qualificacaoOnline_ = qualificacao;
  qualificou_ = true;
}

// ---------------------------------------------------------------- person

}  // namespace corvane

namespace nRuvDMFuncContratoRetificacao_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncContratoRetificacao>(corvane::kFatosRetificacao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContratoRetificacao_U
