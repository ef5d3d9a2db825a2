/*
 * Registers the module class of the DAE rows with its menu facts and its query, and gives the unit
 * its start and end routines.
 */
#include "nRuvDMeSocialArquivoDAE_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// The query sorts by company, calculation period and sequence, the same three fields that identify
// a row.
constexpr TnFatosClasse kFatosArquivoDAE{
    .categoria = menu::kInterno,
    .caption = "Arquivo DAE eSocial",
    .ordem = 1,
    .direito = TnDireitoClasse::NaoControlado,
    .imageIndex = 1,
    .tabela = "ESOCIALARQUIVODAE",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.SEQ, T.ARQUIVO, T.CODIGOESOCIALTRANSACAO "
           "FROM ESOCIALARQUIVODAE T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.SEQ"};
}  // namespace

}  // namespace corvane

namespace nRuvDMeSocialArquivoDAE_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMeSocialArquivoDAE>(corvane::kFatosArquivoDAE));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialArquivoDAE_U
