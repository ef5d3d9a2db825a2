#include "nRuvDMCargo_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/payroll/rules/nAlteracaoSefip_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/payroll/rules/nFuncoesConsultaFolha_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

// Each contract's job-title entry in force today (its latest not after today).
constexpr const char* kTextoFuncCargo04 =
    "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, MAX(FC.DATAINICIAL) AS DATAINICIAL FROM FUNCCARGO FC "
    "WHERE FC.DATAINICIAL <= CURRENT_DATE GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR "
    "ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR";
// The job of one entry, when it is the job given.
constexpr const char* kTextoFuncCargo05 =
    "SELECT FC.CODIGOCARGO FROM FUNCCARGO FC WHERE FC.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND FC.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND FC.DATAINICIAL = :DATAINICIAL AND FC.CODIGOCARGO = :CODIGOCARGO";

constexpr const char* kClasseAtividades = "TnRuvDMCargoAtivTrab";
constexpr const char* kClasseLeis = "TnRuvDMCargoLei";

// Opens the kept cursor on first use, refreshes it afterwards.
void AbrirOuAtualizar(std::unique_ptr<TnClientDataSet>& cursor, const char* nome, const TnParametros& valores) {
  if (!cursor)
    cursor = ExecutarSQL(nome, valores);
  else
    RefreshSQL(*cursor, valores);
}

}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCargo{.categoria = menu::kCargos,
                                    .caption = "Cargos",
                                    .ordem = 10,
                                    .tabela = "CARGO",
                                    .sql = "SELECT T.* FROM CARGO T ORDER BY T.CODIGOCARGO"};
constexpr TnFatosClasse kFatosConsultaCargo = ConsultaDe(kFatosCargo);
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMCargo::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The form's details (none in the HTTP executable, which shows no form).
  if (!HttpExe() && !EhHttpExe()) {
    if (nFindClass(kClasseAtividades))
      AddInfoDetalhe({kClasseAtividades, "CODIGOCARGO", "CODIGOCARGO", Sufixo(), "Atividades"});
    AddInfoDetalhe({kClasseLeis, "CODIGOCARGO", "CODIGOCARGO", Sufixo(), "Leis"});
  }
}

void TnRuvDMCargo::DataModuleDestroy() {
  DestruirSQL(funcCargo04_);
  DestruirSQL(funcCargo05_);
  TnDMClientDataSet::DataModuleDestroy();
}

// The work activities belong to the PPP: shown when the active company sends it.
void TnRuvDMCargo::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  atividadesVisivel_ = TneSocialUtil::UtilizaPPP(PegarEmpresaAtiva());
}

void TnRuvDMCargo::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "CARGOPUBLICO")) ConfigurarCargoPublico();
}

void TnRuvDMCargo::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  if (TnField* f = nClientDataSet().FindField("CARGOPUBLICO")) ChecarConfigurarCampo(*f);
}

void TnRuvDMCargo::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CARGOPUBLICO")) ChecarConfigurarCampo(campo);
}

// The law detail follows the current row's public flag.
void TnRuvDMCargo::ConfigurarCargoPublico() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField* publico = ds.FindField("CARGOPUBLICO");
  const bool temLinha = ds.Active() && (ds.State() == TnDataSetState::dsInsert || !ds.IsEmpty());
  leiVisivel_ = publico && temLinha && publico->ComoString() == "1";
}

bool TnRuvDMCargo::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (IguaisSemCaixa(info.classe, kClasseLeis)) return leiVisivel_;
  if (IguaisSemCaixa(info.classe, kClasseAtividades)) return atividadesVisivel_;
  return TnDMClientDataSet::DetalheVisivel(info);
}

// ---------------------------------------------------------------- selection

void TnRuvDMCargo::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOSELECAO")) RestringirTipoSelecao(filtro, kTipoSelecaoCargo);
}

void TnRuvDMCargo::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarTipoSelecao();
}

// A selection that is not found fails like one of another kind.
void TnRuvDMCargo::ChecarTipoSelecao() {
  if (nClientDataSet().FieldByName("CODIGOSELECAO").EhNulo()) return;
  const std::optional<int> tipo = TipoDaSelecao(*this);
  if (!tipo || (*tipo != kTipoSelecaoCargo && *tipo != 0)) throw EnField("CODIGOSELECAO", kMsgTipoSelecaoInvalido);
}

// ---------------------------------------------------------------- saving

void TnRuvDMCargo::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukModify) {
    const int i = delta.IndiceCampo("CBO94");
    const std::string antigo = delta.OldValue(i).ComoString();
    if (!antigo.empty() && antigo != delta.NewValue(i).ComoString())
      RegistrarAlteracoesCBO94(PegarValorDelta(delta, "CODIGOCARGO"));
  }
  TAlteracaoRetificacao::ValidarAlteracaoRetificacaoESocial(nClientDataSet(), delta, "CARGO", kind);
}

// One 427 alteration per contract whose entry in force holds the job; a
// month's alteration already recorded stays as it is.
void TnRuvDMCargo::RegistrarAlteracoesCBO94(const TnValor& codigoCargo) {
  AbrirOuAtualizar(funcCargo04_, kSQLFuncCargo04, {});
  const TnData dataAlter = DataAlteracaoSefip();
  TnDMConexao& conexao = Contexto().Conexao();
  for (funcCargo04_->First(); !funcCargo04_->Eof(); funcCargo04_->Next()) {
    const TnValor empresa = funcCargo04_->FieldByName("CODIGOEMPRESA").Valor();
    const TnValor contrato = funcCargo04_->FieldByName("CODIGOFUNCCONTR").Valor();
    AbrirOuAtualizar(funcCargo05_, kSQLFuncCargo05,
                     {{"CODIGOEMPRESA", empresa},
                      {"CODIGOFUNCCONTR", contrato},
                      {"DATAINICIAL", funcCargo04_->FieldByName("DATAINICIAL").ComoData()},
                      {"CODIGOCARGO", codigoCargo}});
    if (funcCargo05_->IsEmpty() || funcCargo05_->FieldByName("CODIGOCARGO").ComoInt64() != codigoCargo.ComoInt64())
      continue;
    InserirAlteracaoSefip(conexao, empresa.ComoInteger(), contrato.ComoInteger(), dataAlter, kAlteracaoSefipCBO, "");
  }
}

}  // namespace corvane

namespace nRuvDMCargo_U {
namespace {
void IniciarAlteracoesEFuncoes() {
  payroll::RegistrarSQLAlteracaoSefip();
  payroll::RegistrarFuncoesConsultaFolha();
}
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLFuncCargo04, corvane::kTextoFuncCargo04},
                                             {corvane::kSQLFuncCargo05, corvane::kTextoFuncCargo05}},
                                    .aoIniciar = IniciarAlteracoesEFuncoes,
                                    .aoFinalizar = payroll::RemoverSQLAlteracaoSefip},
                                   fw::Classe<corvane::TnRuvDMCargo>(corvane::kFatosCargo),
                                   fw::Classe<corvane::TnRuvDCCargo>(corvane::kFatosConsultaCargo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCargo_U
