#include "nRuvDMFuncCargo_U.h"

#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nAlteracaoSefip_U.h"
#include "platform/payroll/rules/nFuncoesHistoricoFolha_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr const char* kClasseFuncCargo = "TnRuvDMFuncCargo";

// The job-title row in force on a date, with the columns a new row is
// compared with.
constexpr const char* kTextoFuncCargo01 =
    "SELECT {LIMIT(0, 1)} C.DATAINICIAL, C.CODIGOCARGO, C.CODIGOFUNCAO FROM FUNCCARGO C "
    "WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA AND C.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
    "C.DATAINICIAL <= :DATAINICIAL ORDER BY C.DATAINICIAL DESC";
// The calculation periods whose per-employee data took this job-title row.
constexpr const char* kTextoFuncPerCalculo02 =
    "SELECT DISTINCT FP.CODIGOPERCALCULO FROM FUNCPERCALCULO FP WHERE FP.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "FP.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND FP.DATACARGO = :DATAINICIAL ORDER BY FP.CODIGOPERCALCULO";
// The CBO of the job title of the contract's latest row before a date.
constexpr const char* kTextoCBOAnterior =
    "SELECT {LIMIT(0, 1)} G.CBO FROM FUNCCARGO C JOIN CARGO G ON G.CODIGOCARGO = C.CODIGOCARGO "
    "WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C AND C.DATAINICIAL < :D ORDER BY C.DATAINICIAL DESC";

constexpr TnFatosClasse kFatosFuncCargo{.categoria = menu::kHistoricos,
                                        .caption = "Cargos",
                                        .ordem = 30,
                                        .tabela = "FUNCCARGO",
                                        .sql = "SELECT T.* FROM FUNCCARGO T ORDER BY T.CODIGOEMPRESA, "
                                               "T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosFuncCargoDet{.categoria = menu::kHistoricos,
                                           .caption = "Cargos",
                                           .ordem = 30,
                                           .direito = TnDireitoClasse::EmprestadoDe,
                                           .direitoDe = kClasseRetificacaoContrato,
                                           .web = false,
                                           .tabela = kFatosFuncCargo.tabela,
                                           .sql = kFatosFuncCargo.sql};
constexpr TnFatosClasse kFatosConsultaFuncCargo = ConsultaDe(
    kFatosFuncCargo,
    {.categoria = menu::kConsultaHistoricos,
     .caption = "Cargo do Funcionário",
     .ordem = 30,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAINICIAL, T.CODIGOCARGO, T.CODIGOMOTIVO "
            "FROM FUNCCARGO T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = "
            "T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL",
     .criarMenu = false});

bool UtilizaFuncao() { return ApararEspacos(PegarValorExternalVar("gUtilFuncao")) == "1"; }

// 0 and no value both mean "no function".
bool TemCodigo(const TnValor& v) { return !v.EhNulo() && v.ComoInt64() > 0; }

std::string CBODoCargo(const TnValor& cargo) {
  if (!TemCodigo(cargo)) return {};
  return std::string(ApararEspacos(PegarValorCampo("CARGO", "CBO", "CODIGOCARGO = :G", {{"G", cargo}}).ComoString()));
}

}  // namespace

// ---------------------------------------------------------------- configuration

// The exporter knows the dataset before the configuration runs.
void TnRuvDMFuncCargo::DataModuleCreate() {
  exportacao_->SetDataSet(nClientDataSet());
  TnRuvDMCDSDataInicial::DataModuleCreate();
}

void TnRuvDMFuncCargo::DepoisConfigurar() {
  TnRuvDMCDSDataInicial::DepoisConfigurar();
  exportacao_->DepoisConfigurar(*this);
  AplicarModoDetalhe(false);
  EdEnabledField("CODIGOFUNCAO", UtilizaFuncao());
}

void TnRuvDMFuncCargo::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCDSDataInicial::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  if (!campo || IguaisSemCaixa(campo->Nome(), "CODIGOFUNCAO"))
    if (TnField& funcao = ds.FieldByName("CODIGOFUNCAO"); funcao.EhNulo()) funcao.DefinirValor(std::int32_t{0});
  if (campo) return;
  GravarTipoAlteracaoeSocial();
  CarimbarAuditoria();
}

// Only the codes the company enabled are offered.
void TnRuvDMFuncCargo::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnRuvDMCDSDataInicial::DepoisCriarFiltro(campo, filtro);
  const int empresa = Empresa().EhNulo() ? 0 : Empresa().ComoInteger();
  if (IguaisSemCaixa(campo.Nome(), "CODIGOCARGO")) filtro = TnCargoEmpresa(empresa).PegarFiltro(filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCAO")) filtro = TnFuncaoEmpresa(empresa).PegarFiltro(filtro);
}

// A new row starts on the contract's admission date.
void TnRuvDMFuncCargo::nClientDataSetChange(TnField& campo) {
  TnRuvDMCDSDataInicial::nClientDataSetChange(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR") || ds.State() != TnDataSetState::dsInsert || campo.EhNulo() ||
      !ds.FieldByName("DATAINICIAL").EhNulo() || Empresa().EhNulo())
    return;
  const TnData admissao = payroll::PegarDataAdmFunc(Empresa().ComoInteger(), campo.ComoInteger());
  if (!admissao.EhZero()) ds.FieldByName("DATAINICIAL").DefinirValor(admissao);
}

// ---------------------------------------------------------------- checks

// The company's inactive codes are told apart before the lookups refuse
// them as codes the company does not offer.
void TnRuvDMFuncCargo::ValidarDado() {
  const TnClientDataSet& ds = nClientDataSet();
  ChecarCodigosInativos();
  TnRuvDMCDSDataInicial::ValidarDado();
  ChecarTipoContratoDuracao();
  const TnValor cargo = ds.FieldByName("CODIGOCARGO").Valor();
  if (!TemCodigo(cargo)) throw EnField("CODIGOCARGO", kMsgCargoInvalido);
  ChecarEmpresaEContrato();
  if (!TemCodigo(ds.FieldByName("CODIGOMOTIVO").Valor())) throw EnField("CODIGOMOTIVO", kMsgMotivoInvalido);
  ChecarDataInicialAdmissao();
  ChecarCodigosInativos();
}

// Function 0 is "none"; another code must exist.
void TnRuvDMFuncCargo::ChecarCodigosInativos() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (Empresa().EhNulo()) return;
  const int empresa = Empresa().ComoInteger();
  const TnValor cargo = ds.FieldByName("CODIGOCARGO").Valor(), funcao = ds.FieldByName("CODIGOFUNCAO").Valor();
  if (TemCodigo(cargo) && EhCargoInativo(empresa, cargo.ComoInt64())) throw EnField("CODIGOCARGO", kMsgCargoInativo);
  if (!TemCodigo(funcao)) return;
  if (EhFuncaoInativo(empresa, funcao.ComoInt64())) throw EnField("CODIGOFUNCAO", kMsgFuncaoInativa);
  if (!PegarTemRegistro("FUNCAO", "CODIGOFUNCAO", "CODIGOFUNCAO = :F", {{"F", funcao}}))
    throw EnField("CODIGOFUNCAO", kMsgFuncaoInexistente);
}

void TnRuvDMFuncCargo::nClientDataSetBeforePost() {
  TnRuvDMCDSDataInicial::nClientDataSetBeforePost();
  ConfirmarHistoricoRepetido(kSQLFuncCargo01, {"CODIGOCARGO", "CODIGOFUNCAO"});
}

void TnRuvDMFuncCargo::nClientDataSetBeforeDelete() {
  TnRuvDMCDSDataInicial::nClientDataSetBeforeDelete();
  ChecarExclusaoDataAdmissao();
  ChecarPeriodosCalculo(kSQLFuncPerCalculo02);
  AvisarEventoExclusao();
  exportacao_->SetOperacao(kOperacaoVexExclusao);
}

void TnRuvDMFuncCargo::nClientDataSetAfterInsert() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterInsert();
  exportacao_->SetOperacao(kOperacaoVexInclusao);
}

void TnRuvDMFuncCargo::nClientDataSetAfterEdit() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterEdit();
  exportacao_->SetOperacao(kOperacaoVexAlteracao);
}

void TnRuvDMFuncCargo::nClientDataSetAfterApplyUpdates() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterApplyUpdates();
  exportacao_->AfterApplyUpdates();
}

void TnRuvDCFuncCargo::nClientDataSetBeforeDelete() {
  TnRuvDCCDSDataInicial::nClientDataSetBeforeDelete();
  ChecarPeriodosCalculo(kSQLFuncPerCalculo02);
}

// ---------------------------------------------------------------- saving

void TnRuvDMFuncCargo::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnRuvDMCDSDataInicial::nDataSetProviderAfterUpdateRecord(delta, kind);
  TnDMConexao& conexao = Contexto().Conexao();
  const int empresa = PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger();
  const TnValor cargo = PegarValorDelta(delta, "CODIGOCARGO"), funcao = PegarValorDelta(delta, "CODIGOFUNCAO");
  if (TemCodigo(cargo)) CadastrarNaEmpresa(conexao, empresa, "CARGOEMPRESA", "CODIGOCARGO", cargo.ComoInt64());
  if (TemCodigo(funcao)) CadastrarNaEmpresa(conexao, empresa, "FUNCAOEMPRESA", "CODIGOFUNCAO", funcao.ComoInt64());
  if (kind != TnUpdateKind::ukDelete) RegistrarAlteracaoCBO(delta, kind);
}

// The former CBO: an edit's former job title, an insert's the latest row
// before it (none for the first row). Reported with the month's date.
void TnRuvDMFuncCargo::RegistrarAlteracaoCBO(const TnDelta& delta, TnUpdateKind kind) {
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA"), contrato = PegarValorDelta(delta, "CODIGOFUNCCONTR");
  std::string anterior;
  try {
    if (kind == TnUpdateKind::ukModify) {
      anterior = CBODoCargo(delta.OldValue(delta.IndiceCampo("CODIGOCARGO")));
    } else {
      auto ds = ExecutarSQL(kTextoCBOAnterior,
                            {{"E", empresa}, {"C", contrato}, {"D", PegarValorDelta(delta, "DATAINICIAL")}}, 1);
      if (!ds->IsEmpty()) anterior = std::string(ApararEspacos(ds->Fields(0).ComoString()));
    }
  } catch (const std::exception&) {
    throw std::runtime_error(kMsgFalhaUltimoCargo);
  }
  const std::string novo = CBODoCargo(PegarValorDelta(delta, "CODIGOCARGO"));
  if (anterior.empty() || anterior == "0" || anterior == novo) return;
  InserirAlteracaoSefip(Contexto().Conexao(), empresa.ComoInteger(), contrato.ComoInteger(), DataAlteracaoSefip(),
                        kAlteracaoSefipCBO, anterior, 1);
}

std::string TnRuvDMFuncCargo::PegarJsonConfigExtra() const {
  return nlohmann::json{{"gUtilFuncao", PegarValorExternalVar("gUtilFuncao")}}.dump();
}

namespace {

void AoIniciarFuncCargo() {
  RegistrarFuncoesHistoricoFolha();
  RegistrarSQLAlteracaoSefip();
  PublicarMetodosHistorico(kClasseFuncCargo, [](TnDM& dm) { return dynamic_cast<TnRuvDMFuncCargo&>(dm).PegarJsonConfigExtra(); });
}

void AoFinalizarFuncCargo() {
  RemoverMetodosHistorico(kClasseFuncCargo);
  RemoverSQLAlteracaoSefip();
}

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncCargo_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLFuncCargo01, corvane::kTextoFuncCargo01},
                                             {corvane::kSQLFuncPerCalculo02, corvane::kTextoFuncPerCalculo02}},
                                    .aoIniciar = corvane::AoIniciarFuncCargo,
                                    .aoFinalizar = corvane::AoFinalizarFuncCargo},
                                   fw::Classe<corvane::TnRuvDMFuncCargo>(corvane::kFatosFuncCargo),
                                   fw::Classe<corvane::TnRuvDMFuncCargoDet>(corvane::kFatosFuncCargoDet),
                                   fw::Classe<corvane::TnRuvDCFuncCargo>(corvane::kFatosConsultaFuncCargo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncCargo_U
