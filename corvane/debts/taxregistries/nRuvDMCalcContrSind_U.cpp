#include "nRuvDMCalcContrSind_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// Opened by name: no menu item of its own.
constexpr TnFatosClasse kFatosCalcContrSind{
    .categoria = menu::kConsultaCadastros,
    .caption = "CalcContrSind",
    .ordem = 1,
    .tabela = "CALCCONTRSIND",
    .sql = "SELECT C.* FROM CALCCONTRSIND C ORDER BY C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, C.COMPET",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaCalcContrSind =
    ConsultaDe(kFatosCalcContrSind, {.categoria = menu::kConsultaCadastros,
                                     .caption = "CalcContrSind",
                                     .ordem = 1,
                                     .direito = TnDireitoClasse::NaoControlado,
                                     .criarMenu = false});
}  // namespace

}  // namespace corvane

namespace nRuvDMCalcContrSind_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCalcContrSind>(corvane::kFatosCalcContrSind),
                                   fw::Classe<corvane::TnRuvDCCalcContrSind>(corvane::kFatosConsultaCalcContrSind));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalcContrSind_U
