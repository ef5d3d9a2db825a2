#include "nRuvDMRefeicaoTipo_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosRefeicaoTipo{.categoria = menu::kRefeicoes,
                                           .caption = "Tipos de Refeições",
                                           .ordem = 10,
                                           .tabela = "REFEICAOTIPO",
                                           .sql = "SELECT T.* FROM REFEICAOTIPO T ORDER BY T.CODIGOTIPOREFEICAO"};
constexpr TnFatosClasse kFatosConsultaRefeicaoTipo =
    ConsultaDe(kFatosRefeicaoTipo, {.categoria = menu::kConsultaRefeicoes,
                                    .caption = "Tipos de Refeições",
                                    .direito = TnDireitoClasse::NaoControlado,
                                    .criarMenu = false});
}  // namespace

}  // namespace corvane

namespace nRuvDMRefeicaoTipo_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMRefeicaoTipo>(corvane::kFatosRefeicaoTipo),
                                   fw::Classe<corvane::TnRuvDCRefeicaoTipo>(corvane::kFatosConsultaRefeicaoTipo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRefeicaoTipo_U
