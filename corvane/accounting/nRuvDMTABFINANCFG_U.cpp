/*
 * Registers the TABFINANCFG data module and its lookup with the framework, each as a class paired
 * with constant facts, while the classes themselves add no behaviour to their bases.
 */
#include "nRuvDMTABFINANCFG_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosTABFINANCFG{.caption = "Cadastro Tabela Financeira JX",
                                 .direito = TnDireitoClasse::NaoControlado,
                                 .tabela = "TABFINANCFG",
                                 .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOLOCALCTB, T.CODIGOTABFINANC, T.IDPLANOCONTAJXORIGEM, T.IDPLANOCONTAJXDESTINO, T.HISTORICO FROM TABFINANCFG T ORDER BY T.CODIGOEMPRESA, T.CODIGOLOCALCTB, T.CODIGOTABFINANC",
                                 .verificaSelecao = "CODIGOEMPRESA"};
// Built from the record above with only the caption and the right stated again, so the table and
// its query are written once.
constexpr TnFatosClasse kFatosConsultaTABFINANCFG =
    ConsultaDe(kFatosTABFINANCFG, {.caption = "Consulta Tabela Financeira JX", .direito = TnDireitoClasse::NaoControlado});
}  // namespace

}  // namespace corvane

namespace nRuvDMTABFINANCFG_U {
namespace {
using namespace corvane;
// Each class must be paired with its own facts, the lookup with the derived record.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMTABFINANCFG>(kFatosTABFINANCFG),
                                   fw::Classe<TnRuvDCTABFINANCFG>(kFatosConsultaTABFINANCFG));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTABFINANCFG_U
