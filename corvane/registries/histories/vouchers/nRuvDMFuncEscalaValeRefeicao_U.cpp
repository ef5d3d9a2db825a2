#include "nRuvDMFuncEscalaValeRefeicao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRuvUtilValidarDataHist_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosFuncEscalaValeRefeicao{
    .categoria = menu::kHistoricoValeRefeicao,
    .caption = "Vale Refeição",
    .ordem = 10,
    .tabela = "FUNCESCALAVALEREFEICAO",
    .sql = "SELECT T.* FROM FUNCESCALAVALEREFEICAO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, "
           "T.CODIGOESCALAREFEICAO"};
constexpr TnFatosClasse kFatosConsultaFuncEscalaValeRefeicao = ConsultaDe(
    kFatosFuncEscalaValeRefeicao,
    {.categoria = menu::kConsultaHistoricos,
     .caption = "Escala de Vale Refeição",
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAINICIAL, T.DATAFINAL, "
            "T.CODIGOESCALAREFEICAO FROM FUNCESCALAVALEREFEICAO T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = "
            "T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
            "C.CODIGOFUNCPESSOA ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.CODIGOESCALAREFEICAO",
     .criarMenu = false});

constexpr const char* kTextoFuncEscalaValeRefeicaoFechar =
    "UPDATE FUNCESCALAVALEREFEICAO SET DATAFINAL = :pDataFinal WHERE CODIGOEMPRESA = :pCodigoEmpresa AND "
    "CODIGOFUNCCONTR = :pCodigoFuncContr AND DATAINICIAL < :pDataFinal AND DATAFINAL IS NULL";

}  // namespace

// ---------------------------------------------------------------- configuration

// As a tab of a contract the contract is the master's.
void TnRuvDMFuncEscalaValeRefeicao::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  OcultarContratoDoMestre(*this, campo);
}

void TnRuvDMFuncEscalaValeRefeicao::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

void TnRuvDMFuncEscalaValeRefeicao::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  AplicarModoDetalheHistorico(*this, true);
  CriarAcaoImprimir(*this, "nruvRRFuncEscalaValeRefeicao");
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncEscalaValeRefeicao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  TnRuvUtilValidarDataHist::ValidarData(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                        InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
                                        kTabelaFuncEscalaValeRefeicao, DataOuZero(ds.FieldByName("DATAINICIAL")),
                                        DataOuZero(ds.FieldByName("DATAFINAL")));
}

// ---------------------------------------------------------------- saving

// Inside the save's transaction: a refused insert leaves the earlier rows open.
void TnRuvDMFuncEscalaValeRefeicao::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                        bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukInsert) return;
  const TnValor inicio = PegarValorDelta(delta, "DATAINICIAL");
  if (inicio.EhNulo()) return;
  Contexto().Conexao().Executar(kSQLFuncEscalaValeRefeicaoFechar,
                                {{"pDataFinal", inicio.ComoData().SomarDias(-1)},
                                 {"pCodigoEmpresa", PegarValorDelta(delta, "CODIGOEMPRESA")},
                                 {"pCodigoFuncContr", PegarValorDelta(delta, "CODIGOFUNCCONTR")}});
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCFuncEscalaValeRefeicao::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("CODIGOFUNCCONTR", "CODIGOFUNCCONTR");
}

void TnRuvDCFuncEscalaValeRefeicao::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "NOMEFUNC")) RotularCampoJuntado(nClientDataSet(), "NOMEFUNC", "Nome");
}

}  // namespace corvane

namespace nRuvDMFuncEscalaValeRefeicao_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLFuncEscalaValeRefeicaoFechar, corvane::kTextoFuncEscalaValeRefeicaoFechar}}},
    fw::Classe<corvane::TnRuvDMFuncEscalaValeRefeicao>(corvane::kFatosFuncEscalaValeRefeicao),
    fw::Classe<corvane::TnRuvDCFuncEscalaValeRefeicao>(corvane::kFatosConsultaFuncEscalaValeRefeicao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncEscalaValeRefeicao_U
