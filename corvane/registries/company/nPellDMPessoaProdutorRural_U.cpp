#include "nPellDMPessoaProdutorRural_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {
namespace {

// Opened by class name only: no menu item of its own.
constexpr fw::TnFatosClasse kFatosPessoaProdutorRural{
    .caption = "Vínculo Produtor Rural",
    .tabela = "PESSOAPRODUTORRURAL",
    .sql = "SELECT T.* FROM PESSOAPRODUTORRURAL T ORDER BY T.CODIGOPESSOA, T.CODIGOPESSOAJURIDICA"};

}  // namespace
}  // namespace corvane

namespace nPellDMPessoaProdutorRural_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnPellDMPessoaProdutorRural>(
                                           corvane::kFatosPessoaProdutorRural));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nPellDMPessoaProdutorRural_U
