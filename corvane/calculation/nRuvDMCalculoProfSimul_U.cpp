#include "nRuvDMCalculoProfSimul_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCalculoProfSimul{
    .categoria = menu::kConsultaCadastros,
    .caption = kCaptionCalculoProfSimul,
    .ordem = 1,
    .web = false,
    .tabela = "CALCULOPROFSIMUL",
    .sql = "SELECT T.* FROM CALCULOPROFSIMUL T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaCalculoProfSimul =
    ConsultaDe(kFatosCalculoProfSimul, {.categoria = menu::kConsultaCadastros,
                                        .caption = kCaptionCalculoProfSimul,
                                        .ordem = 1,
                                        .direito = TnDireitoClasse::NaoControlado,
                                        .web = false,
                                        .criarMenu = false});
}  // namespace

}  // namespace corvane

namespace nRuvDMCalculoProfSimul_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMCalculoProfSimul>(corvane::kFatosCalculoProfSimul),
                                   fw::Classe<corvane::TnRuvDCCalculoProfSimul>(corvane::kFatosConsultaCalculoProfSimul));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalculoProfSimul_U
