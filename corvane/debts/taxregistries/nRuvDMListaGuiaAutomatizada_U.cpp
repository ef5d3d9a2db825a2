#include "nRuvDMListaGuiaAutomatizada_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// No menu item and no right of its own: the guide automation opens it by name.
constexpr TnFatosClasse kFatosListaGuiaAutomatizada{
    .caption = "Cadastro Guia Automatizada",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "LISTAGUIAAUTOMATIZADA",
    .sql = "SELECT L.* FROM LISTAGUIAAUTOMATIZADA L ORDER BY L.CODIGOEMPRESA, L.COMPET, L.TIPOGUIA, L.TIPOAPURACAO"};
constexpr TnFatosClasse kFatosConsultaListaGuiaAutomatizada = ConsultaDe(
    kFatosListaGuiaAutomatizada, {.caption = "Consulta Guias Automatizadas", .direito = TnDireitoClasse::NaoControlado});
}  // namespace

}  // namespace corvane

namespace nRuvDMListaGuiaAutomatizada_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMListaGuiaAutomatizada>(corvane::kFatosListaGuiaAutomatizada),
    fw::Classe<corvane::TnRuvDCListaGuiaAutomatizada>(corvane::kFatosConsultaListaGuiaAutomatizada));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMListaGuiaAutomatizada_U
