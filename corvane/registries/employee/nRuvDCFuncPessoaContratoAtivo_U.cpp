/*
 * Registers a desktop lookup of persons joined to their running contracts. The company selection
 * is applied to the contract side of the join, since that is where the company is stored.
 */
#include "nRuvDCFuncPessoaContratoAtivo_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
// The join yields one row per contract with no DATADEM, and the absence of DISTINCT keeps a
// person's repeated rows.
constexpr TnFatosClasse kFatosFuncPessoaContratoAtivo{
    .categoria = menu::kConsultas,
    .caption = "Cadastro Geral Ativo",
    .ordem = 10,
    .web = false,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCPESSOA",
    .sql = "select T_T.CodigoFuncPessoa, T_T.NomeFunc, T_T.NomeSocial, T_T.CPFFunc, T_T.PISFunc from FuncPessoa T_T "
           "join FuncContrato FC on FC.CODIGOFUNCPESSOA = T_T.CODIGOFUNCPESSOA and FC.DATADEM IS NULL "
           "order by T_T.CODIGOFUNCPESSOA"};
}  // namespace

std::optional<std::string> TnRuvDCFuncPessoaContratoAtivo::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                           const std::string& alias) {
  // FC must match the contract's alias in the SQL above. Other selections keep the alias they were
  // given.
  if (IguaisSemCaixa(nome.campo, "CODIGOEMPRESA")) return TextoCondicaoSelecao(nome, "FC");
  return TnDMConsulta::CondicaoSelecao(nome, alias);
}

}  // namespace corvane

namespace nRuvDCFuncPessoaContratoAtivo_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDCFuncPessoaContratoAtivo>(corvane::kFatosFuncPessoaContratoAtivo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFuncPessoaContratoAtivo_U
