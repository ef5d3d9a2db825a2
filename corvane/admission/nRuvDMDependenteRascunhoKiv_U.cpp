/*
 * Registers the portal drafts' module class with its menu placement, table and statement; the
 * class adds no members, so these facts carry what is particular to it.
 */
#include "nRuvDMDependenteRascunhoKiv_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// Rows sort by company, contract and dependant number, the columns of the primary key. Being
// constexpr, the facts are ready before kUnidade is built from them.
constexpr TnFatosClasse kFatosDependenteRascunhoKiv{
    .categoria = menu::kFuncionariosCadastros,
    .caption = "Dependentes",
    .ordem = 40,
    .tabela = "DEPENDENTERASCUNHOKIV",
    .sql = "SELECT T.* FROM DEPENDENTERASCUNHOKIV T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGODEPEND"};
}  // namespace

}  // namespace corvane

namespace nRuvDMDependenteRascunhoKiv_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMDependenteRascunhoKiv>(
                                           corvane::kFatosDependenteRascunhoKiv));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMDependenteRascunhoKiv_U
