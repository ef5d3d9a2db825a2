#include "nRuvDCTransferenciaSaidaOutraEmpresa_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMTransferenciaSaidaOutraEmpresa_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosConsultaTransferenciaSaida{.categoria = menu::kConsultaCalculoImpostosPensaoOutros086,
                                                         .caption = kCaptionTransferenciaSaida,
                                                         .direito = TnDireitoClasse::NaoControlado,
                                                         .tipoObjeto = kTipoClasseConsulta,
                                                         .tabela = "TRANSFFUNCSAIDA",
                                                         .sql = kSQLTransferenciaSaida};
}  // namespace

}  // namespace corvane

namespace nRuvDCTransferenciaSaidaOutraEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCTransferenciaSaidaOutraEmpresa>(
                                           corvane::kFatosConsultaTransferenciaSaida));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCTransferenciaSaidaOutraEmpresa_U
