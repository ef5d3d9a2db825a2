#include "nRuvDMEscalaEmpresa_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEscalaEmpresa{.categoria = menu::kEspecificosEmpresa,
                                            .caption = "Escala de Horário por Empresa",
                                            .ordem = 30,
                                            .tabela = "ESCALAEMPRESA",
                                            .sql = "SELECT T.* FROM ESCALAEMPRESA T ORDER BY T.CODIGOESCALA"};
constexpr TnFatosClasse kFatosConsultaEscalaEmpresa = ConsultaListadaDaCopia(kFatosEscalaEmpresa);
}  // namespace

}  // namespace corvane

namespace nRuvDMEscalaEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEscalaEmpresa>(corvane::kFatosEscalaEmpresa),
                                   fw::Classe<corvane::TnRuvDCEscalaEmpresa>(corvane::kFatosConsultaEscalaEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEscalaEmpresa_U
