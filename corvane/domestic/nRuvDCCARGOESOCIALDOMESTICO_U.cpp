#include "nRuvDCCARGOESOCIALDOMESTICO_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosCargoDomestico{
    .categoria = menu::kConsultaCargos,
    .caption = "Cargos Doméstico",
    .ordem = 50,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "CARGOESOCIALDOMESTICO",
    .sql = "SELECT T.CODIGO, T.DESCRICAO FROM CARGOESOCIALDOMESTICO T ORDER BY T.CODIGO"};
}  // namespace

}  // namespace corvane

namespace nRuvDCCARGOESOCIALDOMESTICO_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCCARGOESOCIALDOMESTICO>(corvane::kFatosCargoDomestico));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCCARGOESOCIALDOMESTICO_U
