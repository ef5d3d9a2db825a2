/*
 * Registers the send-control table of the JX exchange and its query class, both built on the
 * per-company base modules, with no behaviour added to either.
 */
#include "nRuvDMJXPLANOFINANCEIROAPI_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// Rights are not controlled for this class, and CODIGOEMPRESA is named as the selection to verify.
// The rows are ordered by company and then by financial table.
constexpr TnFatosClasse kFatosJXPLANOFINANCEIROAPI{.caption = "Controle API JX",
                                 .direito = TnDireitoClasse::NaoControlado,
                                 .tabela = "JXPLANOFINANCEIROAPI",
                                 .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOTABFINANC, T.STATUSSISTEMA, T.STATUSAPI, T.MENSAGENS, T.DATAHORAINCLUSAO, T.DATAHORAALTERACAO, T.JSONAPI, T.HASHENVIO FROM JXPLANOFINANCEIROAPI T ORDER BY T.CODIGOEMPRESA, T.CODIGOTABFINANC",
                                 .verificaSelecao = "CODIGOEMPRESA"};
// Starts from the registry's facts, with caption and right stated again for the query.
constexpr TnFatosClasse kFatosConsultaJXPLANOFINANCEIROAPI =
    ConsultaDe(kFatosJXPLANOFINANCEIROAPI, {.caption = "Controle API JX", .direito = TnDireitoClasse::NaoControlado});
}  // namespace

}  // namespace corvane

namespace nRuvDMJXPLANOFINANCEIROAPI_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMJXPLANOFINANCEIROAPI>(kFatosJXPLANOFINANCEIROAPI),
                                   fw::Classe<TnRuvDCJXPLANOFINANCEIROAPI>(kFatosConsultaJXPLANOFINANCEIROAPI));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMJXPLANOFINANCEIROAPI_U
