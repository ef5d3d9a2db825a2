#include "nRuvDMCBO_U.h"

#include "frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace fw {

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCBO{.categoria = menu::kCargos,
                                  .caption = "CBO",
                                  .ordem = 30,
                                  .tabela = "CBO",
                                  .sql = "SELECT T.* FROM CBO T ORDER BY T.CBO"};
constexpr TnFatosClasse kFatosConsultaCBO = ConsultaDe(kFatosCBO);
}  // namespace

}  // namespace fw

namespace nRuvDMCBO_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<fw::TnRuvDMCBO>(fw::kFatosCBO),
                                   fw::Classe<fw::TnRuvDCCBO>(fw::kFatosConsultaCBO));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCBO_U
