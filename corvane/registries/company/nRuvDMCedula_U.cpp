#include "nRuvDMCedula_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosCedula{.categoria = menu::kGerais,
                                     .caption = "Cédulas (Notas Dinheiro)",
                                     .ordem = 40,
                                     .tabela = "CEDULA",
                                     .sql = "SELECT T.* FROM CEDULA T ORDER BY T.VALORCEDULA"};
constexpr TnFatosClasse kFatosConsultaCedula = ConsultaDe(kFatosCedula, {.categoria = menu::kConsultas,
                                                                         .caption = "Cédulas (Dinheiro)",
                                                                         .ordem = 43,
                                                                         .direito = TnDireitoClasse::NaoControlado});
}  // namespace

}  // namespace corvane

namespace nRuvDMCedula_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCedula>(corvane::kFatosCedula),
                                   fw::Classe<corvane::TnRuvDCCedula>(corvane::kFatosConsultaCedula));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCedula_U
