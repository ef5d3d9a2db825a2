/*
 * Lists the pay items of a termination split by class type, through one joined query. The join to
 * RESCISAO drops calculated rows that belong to no termination, while the left join to
 * PROFTIPOAULA keeps items whose class type has no record and leaves their description null. Items
 * with codes of 5000 and above, or with amounts of zero or less, are left out.
 */
#include "nRuvDMRescisaoEventoProf_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The termination's rows only: joined to the termination on company,
// contract and complement.
constexpr TnFatosClasse kFatosRescisaoEventoProf{
    .categoria = menu::kDireitoFerias,
    .caption = kCaptionRescisaoEventoProf,
    .ordem = 61,
    .tabela = "CALCULOPROF",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.CODIGOEVENTO, T.CODIGOPROFTIPOAULA, "
           "P.DESCRPROFTIPOAULA, T.BASEEVENTO, T.REFEREVENTO, T.VALOREVENTO FROM CALCULOPROF T JOIN RESCISAO R ON "
           "R.CODIGOEMPRESA = T.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR AND R.COMPLEMENTAR = "
           "T.COMPLEMENTAR LEFT JOIN PROFTIPOAULA P ON P.CODIGOEMPRESA = T.CODIGOEMPRESA AND P.CODIGOPROFTIPOAULA = "
           "T.CODIGOPROFTIPOAULA WHERE T.CODIGOEVENTO < 5000 AND T.VALOREVENTO > 0 ORDER BY T.CODIGOEMPRESA, "
           "T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.CODIGOEVENTO, T.CODIGOPROFTIPOAULA"};
}  // namespace

}  // namespace corvane

namespace nRuvDMRescisaoEventoProf_U {
namespace {
// Only one class is registered here; unlike its neighbours, this unit has no query counterpart.
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMRescisaoEventoProf>(corvane::kFatosRescisaoEventoProf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRescisaoEventoProf_U
