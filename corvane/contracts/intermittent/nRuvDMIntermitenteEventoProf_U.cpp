/*
 * Supplies the query and the menu data of the breakdown of an intermittent receipt's items by
 * class type, and registers them together with the module class, which adds its primary key.
 */
#include "nRuvDMIntermitenteEventoProf_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// The sort goes by column position, and the first eight columns are the primary key in its own
// order, so moving a column changes the sorting. Only item codes below 5000 with a value above
// zero appear. The class type is joined from the left, so a row without a matching description
// still shows.
constexpr TnFatosClasse kFatosIntermitenteEventoProf{
    .categoria = menu::kIntermitenteProfessor,
    .caption = "Detalhamento Eventos por Tipo Aula - Intermitente Evento",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "CALCULOPROF",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOCONVOCACAO, T.COMPET, T.CODIGOTIPOCALC, "
           "T.SEQRECIBOINTERMITENTE, T.CODIGOEVENTO, CP.CODIGOPROFTIPOAULA, P.DESCRPROFTIPOAULA, CP.BASEEVENTO, "
           "CP.REFEREVENTO, CP.VALOREVENTO FROM INTERMITENTEEVENTO T JOIN CALCULOPROF CP ON CP.CODIGOEMPRESA = "
           "T.CODIGOEMPRESA AND CP.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR AND CP.CODIGOCONVOCACAO = T.CODIGOCONVOCACAO "
           "AND CP.SEQRECIBOINTERMITENTE = T.SEQRECIBOINTERMITENTE AND CP.COMPET = T.COMPET AND CP.CODIGOEVENTO = "
           "T.CODIGOEVENTO AND CP.CODIGOPERCALCULO = 0 LEFT JOIN PROFTIPOAULA P ON P.CODIGOEMPRESA = CP.CODIGOEMPRESA "
           "AND P.CODIGOPROFTIPOAULA = CP.CODIGOPROFTIPOAULA WHERE (CP.CODIGOEVENTO < 5000 AND CP.VALOREVENTO > 0) "
           "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8"};
}  // namespace

}  // namespace corvane

namespace nRuvDMIntermitenteEventoProf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMIntermitenteEventoProf>(
                                           corvane::kFatosIntermitenteEventoProf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMIntermitenteEventoProf_U
