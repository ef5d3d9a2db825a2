/*
 * Registers the wizard's staged-dependants module under its menu category, with its table and the
 * statement declared in the header.
 */
#include "nRuvDMDependenteRascunho_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The statement is the constant shared with the lookup twin, so changing its order here would
// change it there. The company is also named as the selection to verify.
constexpr TnFatosClasse kFatosDependenteRascunho{
    .categoria = menu::kFuncionariosCadastros,
    .caption = "Cadastro Dependente Rascunho",
    .ordem = 40,
    .tabela = "DEPENDENTERASCUNHO",
    .sql = kSQLDependenteRascunho,
    .verificaSelecao = "CodigoEmpresa"};
}  // namespace

}  // namespace corvane

namespace nRuvDMDependenteRascunho_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMDependenteRascunho>(corvane::kFatosDependenteRascunho));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMDependenteRascunho_U
