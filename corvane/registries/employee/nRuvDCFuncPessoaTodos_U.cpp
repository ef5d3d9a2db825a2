/*
 * Registers the lookup of all persons, read from FUNCPESSOA alone and ordered by code.
 */
#include "nRuvDCFuncPessoaTodos_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// Without a join to the contracts, a person appears exactly once, with or without one, and there
// is no company column to select by.
constexpr TnFatosClasse kFatosFuncPessoaTodos{
    .categoria = menu::kConsultas,
    .caption = "Cadastro Geral - Geral",
    .ordem = 10,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCPESSOA",
    .sql = "select T_T.CodigoFuncPessoa, T_T.NomeFunc, T_T.NomeSocial, T_T.CPFFunc, T_T.PISFunc from FuncPessoa T_T "
           "ORDER BY T_T.CODIGOFUNCPESSOA"};
}  // namespace

}  // namespace corvane

namespace nRuvDCFuncPessoaTodos_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCFuncPessoaTodos>(corvane::kFatosFuncPessoaTodos));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFuncPessoaTodos_U
