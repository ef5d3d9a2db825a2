/*
 * Defines and registers the query behind a vacation receipt's detail per class type. The key and
 * selection come from the class in the header.
 */
#include "nRuvDMFeriasEventoProf_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The ORDER BY repeats the seven columns of kChaveFeriasEventoProf in the same order; keep them in
// step. The left join keeps a row whose class type has no PROFTIPOAULA entry, with an empty
// description. The value test also drops null and negative amounts.
constexpr TnFatosClasse kFatosFeriasEventoProf{
    .categoria = menu::kDireitoFerias,
    .caption = kCaptionFeriasEventoProf,
    .ordem = 60,
    .tabela = "CALCULOPROF",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAINICIALFERIAS, T.SEQRECIBOFERIAS, "
           "T.CODIGOEVENTO, T.CODIGOPROFTIPOAULA, P.DESCRPROFTIPOAULA, T.BASEEVENTO, T.REFEREVENTO, T.VALOREVENTO "
           "FROM CALCULOPROF T LEFT JOIN PROFTIPOAULA P ON P.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
           "P.CODIGOPROFTIPOAULA = T.CODIGOPROFTIPOAULA WHERE T.DATAINICIALFERIAS IS NOT NULL AND T.CODIGOEVENTO < "
           "5000 AND T.VALOREVENTO > 0 ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, "
           "T.DATAINICIALFERIAS, T.SEQRECIBOFERIAS, T.CODIGOEVENTO, T.CODIGOPROFTIPOAULA"};
}  // namespace

}  // namespace corvane

namespace nRuvDMFeriasEventoProf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFeriasEventoProf>(corvane::kFatosFeriasEventoProf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFeriasEventoProf_U
