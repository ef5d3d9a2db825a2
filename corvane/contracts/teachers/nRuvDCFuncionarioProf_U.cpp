/*
 * Supplies the facts and query of the teacher contract lookup and registers them with its class.
 */
#include "nRuvDCFuncionarioProf_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// The inner join leaves out a contract without a FUNCPESSOA row. The contracts workspace looks up
// by the two columns in indice and shows NOMEFUNC, so all three must stay selected.
constexpr TnFatosClasse kFatosConsultaFuncionarioProf{
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCCONTRATO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.FORMACALCULO, T.DATAADM, T.DATADEM FROM "
           "FUNCCONTRATO T JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = T.CODIGOFUNCPESSOA WHERE T.FORMACALCULO IN "
           "(2, 3) ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR",
    .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR"};
}  // namespace

}  // namespace corvane

namespace nRuvDCFuncionarioProf_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDCFuncionarioProf>(corvane::kFatosConsultaFuncionarioProf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFuncionarioProf_U
