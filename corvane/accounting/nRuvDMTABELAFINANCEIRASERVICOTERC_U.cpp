/*
 * Registers the third-party services of the financial tables and their query class, with the same
 * structure and inherited checks as the pay items but with CODIGOSERVICO as the item column.
 */
#include "nRuvDMTABELAFINANCEIRASERVICOTERC_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// One constant for both captions, so registry and query cannot drift apart.
constexpr std::string_view kCaptionServicos = "Tabela financeira Serviços";
// The order of 40 compares with the pay items' 30, and the right is borrowed from the same
// financial-table registry.
constexpr TnFatosClasse kFatosTabelaFinanceiraServico{
    .caption = kCaptionServicos,
    .ordem = 40,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMTABELAFINANCEIRA",
    .tabela = "TABELAFINANCEIRASERVICOTERC",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOTABFINANC, T.CODIGOSERVICO, T.SINALEVENTO FROM TABELAFINANCEIRASERVICOTERC T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOTABFINANC, T.CODIGOSERVICO",
    .verificaSelecao = "CODIGOEMPRESA"};
// The query replaces the borrowed right with an uncontrolled one.
constexpr TnFatosClasse kFatosConsultaTabelaFinanceiraServico =
    ConsultaDe(kFatosTabelaFinanceiraServico, {.caption = kCaptionServicos, .direito = TnDireitoClasse::NaoControlado});
}  // namespace

}  // namespace corvane

namespace nRuvDMTABELAFINANCEIRASERVICOTERC_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<TnRuvDMTABELAFINANCEIRASERVICOTERC>(kFatosTabelaFinanceiraServico),
    fw::Classe<TnRuvDCTABELAFINANCEIRASERVICOTERC>(kFatosConsultaTabelaFinanceiraServico));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTABELAFINANCEIRASERVICOTERC_U
