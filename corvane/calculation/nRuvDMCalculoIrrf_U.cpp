#include "nRuvDMCalculoIrrf_U.h"

#include "nFatosIrrf_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosCalculoIrrf =
    FatosIrrf("CALCULOIRRF", kCaptionCalculoIrrf,
              "SELECT T.* FROM CALCULOIRRF T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOPERCALCULO, T.INDRRA, T.CPF, T.DATAPGTO, T.INCIDESOCIALIRRF");
constexpr TnFatosClasse kFatosConsultaCalculoIrrf = ConsultaIrrf(kFatosCalculoIrrf);

}  // namespace

}  // namespace corvane

namespace nRuvDMCalculoIrrf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCalculoIrrf>(corvane::kFatosCalculoIrrf),
                                   fw::Classe<corvane::TnRuvDCCalculoIrrf>(corvane::kFatosConsultaCalculoIrrf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalculoIrrf_U
