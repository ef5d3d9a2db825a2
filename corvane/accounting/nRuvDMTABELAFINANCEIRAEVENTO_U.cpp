/*
 * Registers the pay items of the financial tables and their query class, while the save checks
 * come from the shared base through the names its overrides return.
 */
#include "nRuvDMTABELAFINANCEIRAEVENTO_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// Access follows the right of the financial-table registry, named here by its class name as text.
// SINALEVENTO is the sign that the consolidation query reads to add or subtract an item's value.
constexpr TnFatosClasse kFatosTabelaFinanceiraEvento{
    .caption = "Tabela Financeira Evento",
    .ordem = 30,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMTABELAFINANCEIRA",
    .tabela = "TABELAFINANCEIRAEVENTO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOTABFINANC, T.CODIGOEVENTO, T.SINALEVENTO FROM TABELAFINANCEIRAEVENTO T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOTABFINANC, T.CODIGOEVENTO",
    .verificaSelecao = "CODIGOEMPRESA"};
// Unlike the registry, the query does not borrow a right: it is marked as not controlled.
constexpr TnFatosClasse kFatosConsultaTabelaFinanceiraEvento =
    ConsultaDe(kFatosTabelaFinanceiraEvento, {.ordem = 30, .direito = TnDireitoClasse::NaoControlado});
}  // namespace

}  // namespace corvane

namespace nRuvDMTABELAFINANCEIRAEVENTO_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMTABELAFINANCEIRAEVENTO>(kFatosTabelaFinanceiraEvento),
                                   fw::Classe<TnRuvDCTABELAFINANCEIRAEVENTO>(kFatosConsultaTabelaFinanceiraEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTABELAFINANCEIRAEVENTO_U
