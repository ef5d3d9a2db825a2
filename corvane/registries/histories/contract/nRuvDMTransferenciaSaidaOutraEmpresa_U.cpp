#include "nRuvDMTransferenciaSaidaOutraEmpresa_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosTransferenciaSaida{.categoria = menu::kCalculoImpostosPensaoOutros,
                                                 .caption = kCaptionTransferenciaSaida,
                                                 .ordem = 40,
                                                 .tabela = "TRANSFFUNCSAIDA",
                                                 .sql = kSQLTransferenciaSaida};
}  // namespace

}  // namespace corvane

namespace nRuvDMTransferenciaSaidaOutraEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMTransferenciaSaidaOutraEmpresa>(
                                           corvane::kFatosTransferenciaSaida));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTransferenciaSaidaOutraEmpresa_U
