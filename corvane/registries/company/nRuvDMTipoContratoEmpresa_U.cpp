#include "nRuvDMTipoContratoEmpresa_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosTipoContratoEmpresa{
    .categoria = menu::kEspecificosEmpresa,
    .caption = "Tipo Contratos por Empresa",
    .ordem = 120,
    .tabela = "TIPOCONTRATOEMPRESA",
    .sql = "SELECT T.* FROM TIPOCONTRATOEMPRESA T ORDER BY T.CODIGOTIPOCONTR"};
constexpr TnFatosClasse kFatosConsultaTipoContratoEmpresa = ConsultaListadaDaCopia(kFatosTipoContratoEmpresa);
}  // namespace

}  // namespace corvane

namespace nRuvDMTipoContratoEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMTipoContratoEmpresa>(corvane::kFatosTipoContratoEmpresa),
    fw::Classe<corvane::TnRuvDCTipoContratoEmpresa>(corvane::kFatosConsultaTipoContratoEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTipoContratoEmpresa_U
