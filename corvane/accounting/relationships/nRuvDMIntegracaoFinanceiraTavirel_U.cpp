/*
 * Declares the registry and the lookup of the financial integration entirely through constant
 * facts, with no behaviour of their own. The facts are tied to the two classes in one unit object,
 * from which the macro at the end provides the unit's start and finish routines.
 */
#include "nRuvDMIntegracaoFinanceiraTavirel_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosIntegracaoFinanceira{
    .categoria = menu::kOutros,
    .caption = "Cadastro Integração Financeira Tavirel",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "INTEGRACAOFINANCEIRATAVIREL",
    .sql = "SELECT T.* FROM INTEGRACAOFINANCEIRATAVIREL T ORDER BY T.CODIGOPESSOA, T.CODIGOAGRUPAMENTOEVENTO, "
           "T.CODIGOEVENTO, T.CODIGOCONTAFINANCEIRA, T.CODIGOLOCALCONTABIL"};
// Built from the registry's facts, so only menu category, caption and access right are given here
// and the table and query are written once.
constexpr TnFatosClasse kFatosConsultaIntegracaoFinanceira =
    ConsultaDe(kFatosIntegracaoFinanceira, {.categoria = menu::kOutros,
                                            .caption = "Consulta Integração Financeira Tavirel",
                                            .direito = TnDireitoClasse::NaoControlado});
}  // namespace

}  // namespace corvane

namespace nRuvDMIntegracaoFinanceiraTavirel_U {
namespace {
using namespace corvane;
// The facts are constexpr and so are ready before this object is constructed.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<TnRuvDMIntegracaoFinanceiraTavirel>(kFatosIntegracaoFinanceira),
    fw::Classe<TnRuvDCIntegracaoFinanceiraTavirel>(kFatosConsultaIntegracaoFinanceira));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMIntegracaoFinanceiraTavirel_U
