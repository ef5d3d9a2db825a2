/*
 * Describes the CALCULOPROF lookup as constant class facts and hands them to the unit object,
 * which ties them to TnRuvDCCalculoProf.
 */
#include "nRuvDCCalculoProf_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMCalculoProf_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// The caption constant comes from the entry class's header, so both change together. Rows of a
// contract sort by SEQ before pay item, unlike the entry class's query, and no amounts are
// selected.
constexpr TnFatosClasse kFatosConsultaCalculoProf{
    .categoria = menu::kConsultaUtilitariosCalculo,
    .caption = kCaptionCalculoProf,
    .ordem = 60,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "CALCULOPROF",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.SEQ, T.CODIGOEVENTO, "
           "T.SEQRECIBOINTERMITENTE, T.CODIGOTIPOCALC FROM CALCULOPROF T ORDER BY T.CODIGOEMPRESA, "
           "T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.SEQ, T.CODIGOEVENTO"};
}  // namespace

}  // namespace corvane

namespace nRuvDCCalculoProf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCCalculoProf>(corvane::kFatosConsultaCalculoProf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCCalculoProf_U
