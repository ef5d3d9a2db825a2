#include "nRuvDMPeriodoCalculoOutInf_U.h"

#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/payroll/rules/nFuncaoDataFolhaPeriodo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts
// A detail page of the period: the period's right, no menu item of its own.
constexpr TnFatosClasse kFatosPeriodoCalculoOutInf{
    .categoria = menu::kCalculoFolha,
    .caption = kCaptionPeriodoCalculoOutInf,
    .ordem = 3,
    .direitoDe = "TnRuvDMPeriodoCalculo",
    .tabela = "PERIODOCALCULOOUTINF",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.PROCESSO, T.PROCESSOANO, T.VARAJCJ, T.PERIODOINICIAL, "
           "T.PERIODOFINAL, T.DATAHOMOLG, T.OBSERVACAO FROM PERIODOCALCULOOUTINF T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO",
    .criarMenu = false};

// Discount type 3: labour claim, prior conciliation or collective agreement.
constexpr const char* kTipoDctoReclamatoria = "3";
// A grouping period of complementary payrolls, and its monthly integrations
// ("Mensal Unificada", "Mensal Separada").
constexpr int kTipoCalcAgrupada = 9;
constexpr int kIntegracaoMensalUnificada = 4;
constexpr int kIntegracaoMensalSeparada = 5;

bool TemLinha(const TnClientDataSet& ds) { return ds.Active() && (!ds.IsEmpty() || ds.EmEdicao()); }

bool Vazio(const TnField& f) { return f.EhNulo() || ApararEspacos(f.ComoString()).empty(); }

TnData PrimeiroDeJaneiro1890() { return TnData::DeAnoMesDia(1890, 1, 1); }

}  // namespace

// ---------------------------------------------------------------- configuration

void TnRuvDMPeriodoCalculoOutInf::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
}

void TnRuvDMPeriodoCalculoOutInf::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  EdVisibleField("CODIGOPERCALCULO", false);
  ConfigurarObservacaoObrigatoria();
}

void TnRuvDMPeriodoCalculoOutInf::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "OBSERVACAO")) ConfigurarObservacaoObrigatoria();
}

void TnRuvDMPeriodoCalculoOutInf::ConfigurarObservacaoObrigatoria() {
  const TnDMClientDataSet* mestre = DmMaster();
  if (!mestre || !nClientDataSet().FindField("OBSERVACAO")) return;
  const TnClientDataSet& periodo = mestre->nClientDataSet();
  const TnField* tipo = TemLinha(periodo) ? periodo.FindField("TIPODCTOCOMPL") : nullptr;
  const bool obrigatoria = tipo && !tipo->EhNulo() && ApararEspacos(tipo->ComoString()) == kTipoDctoReclamatoria;
  EdRequiredField("OBSERVACAO", obrigatoria);
}

// The note follows the period shown.
void TnRuvDMPeriodoCalculoOutInf::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  ConfigurarObservacaoObrigatoria();
}

void TnRuvDMPeriodoCalculoOutInf::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  ConfigurarObservacaoObrigatoria();
}

void TnRuvDMPeriodoCalculoOutInf::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  ConfigurarObservacaoObrigatoria();
}

// One row per period: under its period the rows shown are the period's, and
// a second is not begun. Without a master the rows shown are the company's,
// and the table's key refuses a second row of a period.
void TnRuvDMPeriodoCalculoOutInf::nClientDataSetBeforeInsert() {
  TnDMClientDataSet::nClientDataSetBeforeInsert();
  if (DmMaster() && !nClientDataSet().IsEmpty()) Abort();
}

void TnRuvDMPeriodoCalculoOutInf::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo) PreencherProcessoPadrao();
}

void TnRuvDMPeriodoCalculoOutInf::PreencherProcessoPadrao() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  if (TnField* f = ds.FindField("PROCESSO"); f && Vazio(*f)) f->DefinirValor(TnValor("0"));
  if (TnField* f = ds.FindField("PROCESSOANO"); f && f->EhNulo()) f->DefinirValor(TnValor(0));
  if (TnField* f = ds.FindField("VARAJCJ"); f && Vazio(*f)) f->DefinirValor(TnValor("0"));
}

// ---------------------------------------------------------------- the row check

void TnRuvDMPeriodoCalculoOutInf::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (!DmMaster()) return;
  ChecarDataHomologacao();
  PreencherProcessoPadrao();
}

void TnRuvDMPeriodoCalculoOutInf::ChecarDataHomologacao() {
  const TnField& homologacao = nClientDataSet().FieldByName("DATAHOMOLG");
  if (homologacao.EhNulo()) return;
  const TnData data = homologacao.ComoData();
  if (!SemForm() && data < PrimeiroDeJaneiro1890()) throw EnField("DATAHOMOLG", kMsgHomologacaoAntesDe1890);
  const TnClientDataSet& periodo = DmMaster()->nClientDataSet();
  if (!TemLinha(periodo)) return;
  const int integracao = InteiroOuZero(periodo.FieldByName("TIPOINTEGRACAO"));
  if (InteiroOuZero(periodo.FieldByName("CODIGOTIPOCALC")) != kTipoCalcAgrupada ||
      (integracao != kIntegracaoMensalUnificada && integracao != kIntegracaoMensalSeparada))
    return;
  const TnField& compet = periodo.FieldByName("COMPET");
  if (compet.EhNulo() || data.InicioDoMes() != compet.ComoData())
    throw EnField("DATAHOMOLG", kMsgHomologacaoForaDaCompetencia);
}

}  // namespace corvane

namespace nRuvDMPeriodoCalculoOutInf_U {
namespace {
// The lawsuit period's defaults call the payroll's function of the period dates.
void AoIniciar() { payroll::RegistrarFuncaoDataFolhaPeriodoCalc(); }

const fw::TnUnidadeModulo kUnidade({.sqls = {}, .aoIniciar = AoIniciar},
                                   fw::Classe<corvane::TnRuvDMPeriodoCalculoOutInf>(
                                       corvane::kFatosPeriodoCalculoOutInf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPeriodoCalculoOutInf_U
