#include "nRuvDMFuncSindicato_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesHistoricoFolha_U.h"
#include "platform/payroll/rules/nFuncoesSindicatoFolha_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kClasseFuncSindicato = "TnRuvDMFuncSindicato";

// The calculation periods whose per-employee data took a union, ending on or
// after a start date, newest payment first.
constexpr const char* kTextoFuncSindicatoPerCalculo =
    "SELECT FP.CODIGOPERCALCULO, PC.DATAPGTO FROM FUNCPERCALCULO FP JOIN PERIODOCALCULO PC ON "
    "PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO "
    "WHERE FP.CODIGOEMPRESA = :CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
    "FP.CODIGOSIND = :CODIGOSIND AND PC.DATAFINALFOLHA >= :DATAFUNCSIND "
    "ORDER BY PC.DATAPGTO DESC, FP.CODIGOPERCALCULO DESC";
// The list names six periods; "..." says there may be more.
constexpr int kPeriodosListados = 6;

constexpr TnFatosClasse kFatosFuncSindicato{.categoria = menu::kHistoricoSindicato,
                                            .caption = "Sindicatos",
                                            .ordem = 10,
                                            .tabela = "FUNCSINDICATO",
                                            .sql = "SELECT T.* FROM FUNCSINDICATO T ORDER BY T.CODIGOEMPRESA, "
                                                   "T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosFuncSindicatoDet{.categoria = menu::kHistoricoSindicato,
                                               .caption = "Sindicatos",
                                               .ordem = 10,
                                               .direito = TnDireitoClasse::EmprestadoDe,
                                               .direitoDe = kClasseRetificacaoContrato,
                                               .web = false,
                                               .tabela = kFatosFuncSindicato.tabela,
                                               .sql = kFatosFuncSindicato.sql};

TnValor Campo(const TnClientDataSet& ds, const char* nome) { return ds.FieldByName(nome).Valor(); }

}  // namespace

// ---------------------------------------------------------------- the period list

std::string ListaPeriodosSindicato(const TnValor& empresa, const TnValor& contrato, const TnValor& codigoSind,
                                   const TnValor& dataInicial) {
  if (empresa.EhNulo() || contrato.EhNulo() || codigoSind.EhNulo() || dataInicial.EhNulo()) return {};
  auto ds = ExecutarSQL(kSQLFuncSindicatoPerCalculo,
                        {{"CODIGOEMPRESA", empresa},
                         {"CODIGOFUNCCONTR", contrato},
                         {"CODIGOSIND", codigoSind},
                         {"DATAFUNCSIND", dataInicial}},
                        kPeriodosListados);
  std::string lista;
  int lidos = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    lista += (lista.empty() ? "" : ", ") + ds->Fields(0).ComoString();
    if (++lidos == kPeriodosListados) {
      lista += "...";
      break;
    }
  }
  return lista;
}

void RecusarPeriodosSindicato(const char* mensagem, const std::string& periodos) {
  nMessageDlg(std::string(mensagem) + "\n" + kRotuloPeriodosCalculo + periodos, TnTipoDialogo::Erro, {"OK"});
  Abort();
}

std::string TnRuvDMFuncSindicato::PegarFuncPerCalculo(const TnValor& codigoSind, const TnValor& dataInicial) const {
  const TnClientDataSet& ds = nClientDataSet();
  return ListaPeriodosSindicato(Campo(ds, "CODIGOEMPRESA"), Campo(ds, "CODIGOFUNCCONTR"), codigoSind, dataInicial);
}

// ---------------------------------------------------------------- configuration

// The contribution month follows the admission answer whatever was there.
void TnRuvDMFuncSindicato::DataModuleCreate() {
  TnDMClientDataSeteSocial::DataModuleCreate();
  GetDefinicao("MESCONTRIBSIND").SetForcarValor(true);
}

void TnRuvDMFuncSindicato::DataModuleDestroy() {
  statusEsocial_.reset();
  TnDMClientDataSeteSocial::DataModuleDestroy();
}

void TnRuvDMFuncSindicato::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSeteSocial::ConfigurarAutoValor(campo);
  if (campo) return;
  TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao()) TneSocialUtil::GravarTipoAlteracaoEsocialCadastral(Sufixo(), ds);
  CarimbarAuditoriaHistorico(ds);
}

void TnRuvDMFuncSindicato::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSeteSocial::ConfigurarCampo(campo);
  if (!campo && statusEsocial_ && !EhHttp() && !EhHttpExe() && !SemForm()) HabilitarAcaoeSocial();
}

void TnRuvDMFuncSindicato::DepoisConfigurar() {
  TnDMClientDataSeteSocial::DepoisConfigurar();
  AplicarModoDetalheHistorico(*this, false);
  statusEsocial_ = std::make_unique<TneSocialLabelStatus>(*this, "DATAINICIAL");
  if (!EhCloud() && !SemForm()) HabilitarAcaoeSocial();
}

void TnRuvDMFuncSindicato::HabilitarAcaoeSocial() {
  SetAcaoGerarTransacaoHabilitada(AcaoeSocialHistoricoHabilitada(nClientDataSet()));
}

// Only the unions the company enabled are offered.
void TnRuvDMFuncSindicato::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSeteSocial::DepoisCriarFiltro(campo, filtro);
  const TnValor empresa = Campo(nClientDataSet(), "CODIGOEMPRESA");
  if (IguaisSemCaixa(campo.Nome(), "CODIGOSIND"))
    filtro = TnSindicatoEmpresa(empresa.EhNulo() ? 0 : empresa.ComoInteger()).PegarFiltro(filtro);
}

// A detail is joined to its master after its configuration, and reads the
// master's rows at once: as a tab it offers no deletion from then on.
void TnRuvDMFuncSindicato::nClientDataSetAfterRefresh() {
  TnDMClientDataSeteSocial::nClientDataSetAfterRefresh();
  if (DmMaster()) AplicarModoDetalheHistorico(*this, false);
}

// An imported row brings its own charges and month.
void TnRuvDMFuncSindicato::nClientDataSetAfterInsert() {
  TnDMClientDataSeteSocial::nClientDataSetAfterInsert();
  if (!Importacao()) return;
  for (const char* campo : {"DESCTAXAASSIST", "DESCCUSTCONFED", "MESCONTRIBSIND"})
    nClientDataSet().FieldByName(campo).Clear();
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncSindicato::ValidarDado() {
  TnDMClientDataSeteSocial::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnValor empresa = Campo(ds, "CODIGOEMPRESA"), contrato = Campo(ds, "CODIGOFUNCCONTR");
  dataAdm_ = empresa.EhNulo() || contrato.EhNulo()
                 ? TnData()
                 : payroll::PegarDataAdmFunc(empresa.ComoInteger(), contrato.ComoInteger());
  ChecarAdmitidoEmDezembro();
  ChecarTipoContratoDuracaoHistorico(ds);
}

// The admission row of a December admission whose contribution was not
// discounted that year takes it in December or January.
void TnRuvDMFuncSindicato::ChecarAdmitidoEmDezembro() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& inicio = ds.FieldByName("DATAINICIAL");
  if (dataAdm_.EhZero() || inicio.EhNulo() || inicio.ComoData() != dataAdm_ || dataAdm_.Mes() != 12) return;
  if (ApararEspacos(ds.FieldByName("DESCANOADMISSAO").ComoString()) != "0") return;
  TnField& mes = ds.FieldByName("MESCONTRIBSIND");
  const int informado = InteiroOuZero(mes);
  if (informado == 1 || informado == 12) return;
  mes.DefinirValor(std::int16_t{12});
  throw EnField("MESCONTRIBSIND", kMsgAdmitidoDezembro);
}

void TnRuvDMFuncSindicato::nClientDataSetBeforeDelete() {
  TnDMClientDataSeteSocial::nClientDataSetBeforeDelete();
  ChecarExclusaoDataAdmissaoHistorico(nClientDataSet());
  const TnClientDataSet& ds = nClientDataSet();
  const std::string periodos = PegarFuncPerCalculo(Campo(ds, "CODIGOSIND"), Campo(ds, "DATAINICIAL"));
  if (!periodos.empty()) RecusarPeriodosSindicato(kMsgPeriodoUtilizandoSindicato, periodos);
}

void TnRuvDMFuncSindicato::nClientDataSetBeforePost() {
  TnDMClientDataSeteSocial::nClientDataSetBeforePost();
  if (nClientDataSet().State() == TnDataSetState::dsEdit) ChecarSindicatoUtilizado();
}

// A row periods took keeps its union; its charges change only when the
// person confirms.
void TnRuvDMFuncSindicato::ChecarSindicatoUtilizado() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& sindicato = ds.FieldByName("CODIGOSIND");
  const TnValor anterior = sindicato.OldValue();
  const std::string periodos = PegarFuncPerCalculo(anterior, Campo(ds, "DATAINICIAL"));
  if (periodos.empty()) return;
  if (anterior.ComoString() != sindicato.Valor().ComoString())
    RecusarPeriodosSindicato(kMsgSindicatoNaoPodeAlterar, periodos);
  if (nMessageDlg(std::string(kMsgAlterarAssimMesmo) + "\n" + kRotuloPeriodosCalculo + periodos,
                  TnTipoDialogo::Aviso, {"Sim", "Não"}) != 0)
    Abort();
}

// ---------------------------------------------------------------- saving

void TnRuvDMFuncSindicato::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSeteSocial::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukDelete) return;
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA"), sindicato = PegarValorDelta(delta, "CODIGOSIND");
  // Union 0 is no union (directors, the registration's workers without one).
  if (empresa.EhNulo() || sindicato.EhNulo() || sindicato.ComoInt64() < 1) return;
  CadastrarNaEmpresa(Contexto().Conexao(), empresa.ComoInteger(), "SINDICATOEMPRESA", "CODIGOSIND",
                     sindicato.ComoInt64());
}

namespace {

void AoIniciarFuncSindicato() {
  RegistrarFuncoesHistoricoFolha();
  RegistrarFuncoesSindicatoFolha();
  PublicarMetodosHistorico(kClasseFuncSindicato, nullptr);
}

void AoFinalizarFuncSindicato() {
  RemoverMetodosHistorico(kClasseFuncSindicato);
  DesregistrarFuncoesSindicatoFolha();
}

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncSindicato_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLFuncSindicatoPerCalculo,
                                              corvane::kTextoFuncSindicatoPerCalculo}},
                                    .aoIniciar = corvane::AoIniciarFuncSindicato,
                                    .aoFinalizar = corvane::AoFinalizarFuncSindicato},
                                   fw::Classe<corvane::TnRuvDMFuncSindicato>(corvane::kFatosFuncSindicato),
                                   fw::Classe<corvane::TnRuvDMFuncSindicatoDet>(corvane::kFatosFuncSindicatoDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncSindicato_U
