/*
 * Registers the lookup of CADASTROEPI on its own, with no maintenance class beside it.
 */
#include "nRuvDCCadastroEpi_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// These facts are written out rather than derived with ConsultaDe, so the object type has to be
// set here. Sorting by company and then code keeps each company's equipment together.
constexpr TnFatosClasse kFatosConsultaCadastroEpi{
    .categoria = menu::kESocialConfiguracoes,
    .caption = "Consulta Cadastro de EPI",
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "CADASTROEPI",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOEPI, T.CERTIFICADOAPROVEPI, T.DATAVALCERTAPROV, T.DESCRICAOEPI, T.OBSEPI "
           "FROM CADASTROEPI T ORDER BY T.CODIGOEMPRESA, T.CODIGOEPI",
    .verificaSelecao = "CODIGOEMPRESA"};
}  // namespace

}  // namespace corvane

namespace nRuvDCCadastroEpi_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCCadastroEpi>(corvane::kFatosConsultaCadastroEpi));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCCadastroEpi_U
