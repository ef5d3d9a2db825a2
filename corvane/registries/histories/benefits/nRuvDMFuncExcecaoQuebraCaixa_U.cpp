#include "nRuvDMFuncExcecaoQuebraCaixa_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvPeriodosQuebraCaixa_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nRuvUtilValidaCargoSelecao_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFuncExcecaoQuebraCaixa{
    .categoria = menu::kHistoricos,
    .caption = "Exceção - Quebra de Caixa",
    .ordem = 20,
    .tabela = "FUNCEXCECAOQUEBRACAIXA",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAFINAL, T.TIPOQUEBRACAIXA, "
           "T.VALORQUEBRA, T.TETOMINIMO, T.TETOMAXIMO, T.ORIGEMDADO, T.CODIGOUSUARIO, T.DATAHORALCTO "
           "FROM FUNCEXCECAOQUEBRACAIXA T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaFuncExcecaoQuebraCaixa =
    ConsultaDe(kFatosFuncExcecaoQuebraCaixa,
               {.categoria = menu::kConsultaHistoricos,
                .caption = "Exceção - Quebra de Caixa",
                .ordem = 10,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAFINAL, T.TIPOQUEBRACAIXA, "
                       "T.VALORQUEBRA, T.TETOMINIMO, T.TETOMAXIMO FROM FUNCEXCECAOQUEBRACAIXA T "
                       "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL",
                .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL",
                .criarMenu = false});
}  // namespace

// ---------------------------------------------------------------- row

// Who typed the row and when; the row is always typed here.
void TnRuvDMFuncExcecaoQuebraCaixa::ConfigurarAutoValor(TnField* campo) {
  TnDMDaEmpresa::ConfigurarAutoValor(campo);
  CarimbarAuditoriaHistorico(nClientDataSet());
}

// An edited row is stamped again as it is saved.
void TnRuvDMFuncExcecaoQuebraCaixa::nClientDataSetBeforePost() {
  TnDMDaEmpresa::nClientDataSetBeforePost();
  CarimbarAuditoriaHistorico(nClientDataSet());
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncExcecaoQuebraCaixa::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  ChecarPeriodoQuebraCaixa(nClientDataSet(), kRegrasExcecaoQuebraCaixa);
  ValidarCargoSelecao();
}

void TnRuvDMFuncExcecaoQuebraCaixa::ValidarCargoSelecao() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  const TnField& contrato = ds.FieldByName("CODIGOFUNCCONTR");
  const TnField& inicio = ds.FieldByName("DATAINICIAL");
  if (empresa.EhNulo() || contrato.EhNulo() || inicio.EhNulo()) return;
  TnRuvUtilValidaCargoSelecao selecao;
  selecao.CodigoEmpresa = empresa.ComoInteger();
  selecao.CodigoFuncContr = contrato.ComoInteger();
  selecao.Data = inicio.ComoData();
  selecao.ValidarCargoCodigoSelecao();
  if (!selecao.Cancelado) return;
  if (EhHttp() || EhHttpExe()) throw EnField("CODIGOFUNCCONTR", kMsgCanceladoPeloUsuario);
  Abort();
}

}  // namespace corvane

namespace nRuvDMFuncExcecaoQuebraCaixa_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncExcecaoQuebraCaixa>(corvane::kFatosFuncExcecaoQuebraCaixa),
    fw::Classe<corvane::TnRuvDCFuncExcecaoQuebraCaixa>(corvane::kFatosConsultaFuncExcecaoQuebraCaixa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncExcecaoQuebraCaixa_U
