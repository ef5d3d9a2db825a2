#include "nRuvDMCBO_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCBO{.categoria = menu::kCargos,
                                  .caption = "CBO",
                                  .ordem = 30,
                                  .tabela = "CBO",
                                  .sql = "SELECT T.* FROM CBO T ORDER BY T.CBO"};
constexpr TnFatosClasse kFatosConsultaCBO = ConsultaDe(kFatosCBO);
}  // namespace

}  // namespace corvane

namespace nRuvDMCBO_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCBO>(corvane::kFatosCBO),
                                   fw::Classe<corvane::TnRuvDCCBO>(corvane::kFatosConsultaCBO));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCBO_U
