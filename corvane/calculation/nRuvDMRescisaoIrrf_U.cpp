#include "nRuvDMRescisaoIrrf_U.h"

#include "nFatosIrrf_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosRescisaoIrrf =
    FatosIrrf("RESCISAOIRRF", kCaptionRescisaoIrrf,
              "SELECT T.* FROM RESCISAOIRRF T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.INDRRA, T.CPF, T.DATAPGTO, T.INCIDESOCIALIRRF");
constexpr TnFatosClasse kFatosConsultaRescisaoIrrf = ConsultaIrrf(kFatosRescisaoIrrf);

}  // namespace

}  // namespace corvane

namespace nRuvDMRescisaoIrrf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMRescisaoIrrf>(corvane::kFatosRescisaoIrrf),
                                   fw::Classe<corvane::TnRuvDCRescisaoIrrf>(corvane::kFatosConsultaRescisaoIrrf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRescisaoIrrf_U
