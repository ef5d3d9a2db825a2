#include "nRuvDMFuncOutraEmp_U.h"

#include <algorithm>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesConsultaFolha_U.h"
#include "platform/payroll/rules/nFuncoesHistoricoFolha_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kClasseFuncOutraEmp = "TnRuvDMFuncOutraEmp";

constexpr TnFatosClasse kFatosFuncOutraEmp{.categoria = menu::kHistoricos,
                                           .caption = "Tomadores de Serviço",
                                           .ordem = 90,
                                           .direito = TnDireitoClasse::EmprestadoDe,
                                           .direitoDe = kClasseRetificacaoContrato,
                                           .web = false,
                                           .tabela = "FUNCOUTRAEMP",
                                           .sql = "SELECT T.* FROM FUNCOUTRAEMP T ORDER BY T.CODIGOEMPRESA, "
                                                  "T.CODIGOFUNCCONTR, T.DATAINICIAL",
                                           .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaFuncOutraEmp = ConsultaDe(
    kFatosFuncOutraEmp,
    {.categoria = menu::kConsultaHistoricos,
     .caption = "Funcionário/Outra Empresa - Tomador de Serviço",
     .ordem = 90,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAINICIAL, T.DATAFINAL, T.CODIGOOUTEMP, "
            "O.NOMEOUTEMP, T.CODIGOCENTROCUSTO, T.CODIGOMOTIVO FROM FUNCOUTRAEMP T JOIN FUNCCONTRATO C ON "
            "C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON "
            "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = T.CODIGOOUTEMP "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL",
     .criarMenu = false});

const std::string kTextoTemporarioMesmaInscricao =
    "SELECT FL.CODIGOFUNCCONTR, P.NOMEFUNC, FL.CODIGOESTAB, E.INSCRFEDERAL AS INSCRESTAB, "
    "O.INSCRFEDERAL AS INSCROUTEMP FROM FUNCLOCAL FL "
    "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = FL.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "JOIN ESTAB E ON E.CODIGOEMPRESA = FL.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB "
    "JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = :CODIGOOUTEMP "
    "WHERE FL.CODIGOEMPRESA = :CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND C.DATAADM >= :DATACORTE AND C.CATEGESOCIAL = 106 AND E.INSCRFEDERAL = O.INSCRFEDERAL "
    "AND " +
    CondicaoVigente({.tabela = "FUNCLOCAL",
                     .coluna = "DATATRANSF",
                     .linha = "FL",
                     .chaves = ChavesContrato("FL"),
                     .data = ":DATAFINAL"});
// The contract's allocations that start after a date.
constexpr const char* kSQLFuncOutraEmp03 = "FuncOutraEmp03";
constexpr const char* kTextoFuncOutraEmp03 =
    "SELECT T.DATAINICIAL FROM FUNCOUTRAEMP T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "T.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND T.DATAINICIAL > :DATAINICIAL ORDER BY T.DATAINICIAL";
// The contract's allocation overlapping a period, the latest first (the
// entry screens propose its other company, cost centre and class type).
constexpr const char* kSQLFuncOutraEmp04 = "FuncOutraEmp04";
constexpr const char* kTextoFuncOutraEmp04 =
    "SELECT T.CODIGOOUTEMP, T.CODIGOCENTROCUSTO, T.CODIGOPROFTIPOAULA FROM FUNCOUTRAEMP T WHERE "
    "T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND T.DATAINICIAL <= :DATAFINAL AND "
    "T.DATAFINAL >= :DATAINICIAL ORDER BY T.DATAINICIAL DESC";
// The allocation in force on a new row's start ends the day before it; rows
// starting later are left as they are.
constexpr const char* kSQLFuncOutraEmpUpd = "FuncOutraEmpUpd";
constexpr const char* kTextoFuncOutraEmpUpd =
    "UPDATE FUNCOUTRAEMP SET DATAFINAL = :DIAANTERIOR WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAINICIAL < :DATAINICIAL AND DATAINICIAL <= :DATAFINAL AND "
    "(DATAFINAL IS NULL OR DATAFINAL >= :DATAINICIAL)";

constexpr int kTiposTomador[] = {1, 2, 5, 8, 13, 15};
constexpr int kCentroCustoSintetico = 1;

}  // namespace

TnData DataCorteTemporario(bool producaoRestrita) {
  return TnData::DeAnoMesDia(producaoRestrita ? 2023 : 2024, 4, 22);
}

bool TipoTomadorAlocavel(int tipoOutEmp) {
  return std::find(std::begin(kTiposTomador), std::end(kTiposTomador), tipoOutEmp) != std::end(kTiposTomador);
}

std::optional<std::string> CondicaoFimEmAberto(const TnNomeSelecao& nome, const std::string& alias) {
  if (nome.operador != ">=" || !IguaisSemCaixa(nome.campo, "DATAFINAL")) return std::nullopt;
  const std::string coluna = (alias.empty() ? std::string() : alias + ".") + "DATAFINAL";
  return "(" + coluna + ">=:" + nome.nome + " OR " + coluna + " IS NULL)";
}

std::optional<std::string> TnRuvDMFuncOutraEmp::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (auto aberto = CondicaoFimEmAberto(nome, alias)) return aberto;
  return TnRuvDMCDSDataInicial::CondicaoSelecao(nome, alias);
}

std::optional<std::string> TnRuvDCFuncOutraEmp::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (auto aberto = CondicaoFimEmAberto(nome, alias)) return aberto;
  return TnRuvDCCDSDataInicial::CondicaoSelecao(nome, alias);
}

void TnRuvDCFuncOutraEmp::ConfigurarCampo(TnField* campo) {
  TnRuvDCCDSDataInicial::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "NOMEOUTEMP"))
    if (TnField* f = nClientDataSet().FindField("NOMEOUTEMP")) f->DisplayLabel = "Tomador de Serviço";
}

// ---------------------------------------------------------------- configuration

// A failing read of the apportionment configuration is reported: taken as
// off, it would silently let any cost centre through.
void TnRuvDMFuncOutraEmp::LerRateio() {
  utilizaRateio_ = UtilizaRateio();
  rateioGerencial_ = RateioGerencialEmpresa(CodigoEmpresaDM());
}

void TnRuvDMFuncOutraEmp::HabilitarCentroCusto() { EdEnabledField("CODIGOCENTROCUSTO", utilizaRateio_ && rateioGerencial_); }

void TnRuvDMFuncOutraEmp::ConfigurarCampo(TnField* campo) {
  TnRuvDMCDSDataInicial::ConfigurarCampo(campo);
  if (CodigoEmpresaDM() < 1) return;
  LerRateio();
  // Under a workplace row the contract is the master's; alone the person
  // chooses it (the selection names none).
  EdEnabledField("CODIGOFUNCCONTR", DmMaster() == nullptr);
  EdEnabledField("CODIGOPROFTIPOAULA", false);
}

void TnRuvDMFuncOutraEmp::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCDSDataInicial::ConfigurarAutoValor(campo);
  if (campo) return;
  GravarTipoAlteracaoeSocial();
  CarimbarAuditoria();
}

// The event action is not this history's: it stays off.
void TnRuvDMFuncOutraEmp::DepoisConfigurar() {
  TnDMClientDataSetRescisaoeSocial::DepoisConfigurar();
  SetAcaoGerarTransacaoHabilitada(false);
  AplicarModoDetalhe(true);
  HabilitarCentroCusto();
  // The taker's default cost centre follows the taker typed; the person may
  // still change it afterwards.
  GetDefinicao("CODIGOCENTROCUSTO").SetForcarValor(true);
}

void TnRuvDMFuncOutraEmp::nClientDataSetAfterInsert() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterInsert();
  if (utilizaRateio_) nClientDataSet().FieldByName("DATAFINAL").DefinirValor(TnData::DeAnoMesDia(2100, 12, 31));
}

void TnRuvDMFuncOutraEmp::nClientDataSetAfterCancel() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterCancel();
  HabilitarCentroCusto();
}

void TnRuvDMFuncOutraEmp::nClientDataSetAfterScroll() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterScroll();
  if (!Importacao()) HabilitarCentroCusto();
}

void TnRuvDMFuncOutraEmp::DataModuleDestroy() {
  DestruirSQL(posteriores_);
  TnRuvDMCDSDataInicial::DataModuleDestroy();
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncOutraEmp::ValidarDado() {
  TnRuvDMCDSDataInicial::ValidarDado();
  ChecarTemporarioMesmaInscricao();
  ChecarEmpresaEContrato();
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOMOTIVO").Valor()) < 1) throw EnField("CODIGOMOTIVO", kMsgMotivoInvalido);
  if (InteiroOuZero(ds.FieldByName("CODIGOOUTEMP").Valor()) < 1)
    throw EnField("CODIGOOUTEMP", kMsgOutraEmpresaInvalida);
  ChecarDatas();
  ChecarCentroCusto();
  ChecarTipoTomador();
  ChecarLancamentoPosterior();
}

void ChecarTemporarioMesmaInscricao(const TnValor& empresa, const TnValor& contrato, const TnValor& dataFinal,
                                    const TnValor& outraEmpresa, const char* campo) {
  if (empresa.EhNulo() || contrato.EhNulo() || dataFinal.EhNulo() || outraEmpresa.EhNulo()) return;
  TnESocial esocial;
  const int codigo = empresa.ComoInteger();
  const bool restrita =
      esocial.TemCFGEmpresa(codigo) && esocial.PegarCFGEmpresa(codigo).tipoAmbiente == kAmbienteProducaoRestrita;
  auto achado = ExecutarSQL(kSQLTemporarioMesmaInscricao, {{"CODIGOEMPRESA", empresa},
                                                           {"CODIGOFUNCCONTR", contrato},
                                                           {"DATACORTE", DataCorteTemporario(restrita)},
                                                           {"DATAFINAL", dataFinal.ComoData()},
                                                           {"CODIGOOUTEMP", outraEmpresa}});
  if (achado->IsEmpty()) return;
  throw EnField(campo, std::string(kMsgTemporarioMesmaInscricao) + "\nFuncionário: " +
                           achado->FieldByName("CODIGOFUNCCONTR").ComoString() + " - " +
                           std::string(ApararEspacos(achado->FieldByName("NOMEFUNC").ComoString())) + ".");
}

void TnRuvDMFuncOutraEmp::ChecarTemporarioMesmaInscricao() const {
  const TnClientDataSet& ds = nClientDataSet();
  corvane::ChecarTemporarioMesmaInscricao(Empresa(), Contrato(), ds.FieldByName("DATAFINAL").Valor(),
                                          ds.FieldByName("CODIGOOUTEMP").Valor(), "CODIGOOUTEMP");
}

void TnRuvDMFuncOutraEmp::ChecarDatas() const {
  const TnField& fim = nClientDataSet().FieldByName("DATAFINAL");
  const TnData inicio = DataInicial();
  if (!inicio.EhZero() && !fim.EhNulo() && inicio > fim.ComoData()) throw EnField("DATAINICIAL", kMsgDataFinalMenorInicial);
  ChecarDataInicialAdmissao();
}

// Under managerial apportionment a cost centre must be an analytic one of the
// company.
void ChecarCentroCustoAnalitico(const TnValor& empresa, const TnValor& centroCusto) {
  if (centroCusto.EhNulo()) return;
  const TnValor tipo = PegarValorCampo("CENTROCUSTO", "TIPOCENTROCUSTO",
                                       "CODIGOEMPRESA = :E AND CODIGOCENTROCUSTO = :C",
                                       {{"E", empresa}, {"C", centroCusto}});
  if (tipo.EhNulo() || tipo.ComoInteger() == kCentroCustoSintetico)
    throw EnField("CODIGOCENTROCUSTO", kMsgCentroCustoAnalitico);
}

void TnRuvDMFuncOutraEmp::ChecarCentroCusto() const {
  if (!utilizaRateio_ || !rateioGerencial_) return;
  ChecarCentroCustoAnalitico(Empresa(), nClientDataSet().FieldByName("CODIGOCENTROCUSTO").Valor());
}

// The taker's kind is read by the field's value, bound.
void TnRuvDMFuncOutraEmp::ChecarTipoTomador() const {
  const TnField& outra = nClientDataSet().FieldByName("CODIGOOUTEMP");
  int tipo = 0;
  if (!outra.EhNulo())
    tipo = InteiroOuZero(PegarValorCampo("OUTRAEMPEMP", "TIPOOUTEMP", "CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O",
                                         {{"E", Empresa()}, {"O", outra.Valor()}}));
  if (!TipoTomadorAlocavel(tipo)) throw std::runtime_error(kMsgTipoTomadorInvalido);
}

// A new allocation cannot start before one already stored; an existing row
// (its key fixed) can still be corrected.
void TnRuvDMFuncOutraEmp::ChecarLancamentoPosterior() {
  if (nClientDataSet().State() != TnDataSetState::dsInsert || DataInicial().EhZero()) return;
  const TnParametros p{{"CODIGOEMPRESA", Empresa()}, {"CODIGOFUNCCONTR", Contrato()}, {"DATAINICIAL", DataInicial()}};
  AbrirOuAtualizar(posteriores_, kSQLFuncOutraEmp03, p);
  if (!posteriores_->IsEmpty()) throw std::runtime_error(kMsgTomadorAnteriorAoUltimo);
}

// ---------------------------------------------------------------- saving

void TnRuvDMFuncOutraEmp::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnRuvDMCDSDataInicial::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukDelete) return;
  const TnValor inicio = PegarValorDelta(delta, "DATAINICIAL");
  if (inicio.EhNulo()) return;
  Contexto().Conexao().Executar(kSQLFuncOutraEmpUpd, {{"DIAANTERIOR", inicio.ComoData().SomarDias(-1)},
                                                      {"CODIGOEMPRESA", PegarValorDelta(delta, "CODIGOEMPRESA")},
                                                      {"CODIGOFUNCCONTR", PegarValorDelta(delta, "CODIGOFUNCCONTR")},
                                                      {"DATAFINAL", PegarValorDelta(delta, "DATAFINAL")},
                                                      {"DATAINICIAL", inicio}});
}

}  // namespace corvane

namespace nRuvDMFuncOutraEmp_U {
namespace {
void AoIniciar() {
  payroll::RegistrarFuncoesConsultaFolha();
  payroll::RegistrarFuncoesHistoricoFolha();
}
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLTemporarioMesmaInscricao, corvane::kTextoTemporarioMesmaInscricao.c_str()},
              {corvane::kSQLFuncOutraEmp03, corvane::kTextoFuncOutraEmp03},
              {corvane::kSQLFuncOutraEmpUpd, corvane::kTextoFuncOutraEmpUpd},
              {corvane::kSQLFuncOutraEmp04, corvane::kTextoFuncOutraEmp04}},
     .aoIniciar = AoIniciar},
    fw::Classe<corvane::TnRuvDMFuncOutraEmp>(corvane::kFatosFuncOutraEmp),
    fw::Classe<corvane::TnRuvDCFuncOutraEmp>(corvane::kFatosConsultaFuncOutraEmp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncOutraEmp_U
