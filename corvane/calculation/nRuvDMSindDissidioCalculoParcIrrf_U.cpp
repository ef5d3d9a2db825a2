#include "nRuvDMSindDissidioCalculoParcIrrf_U.h"

#include "nFatosIrrf_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosSindDissidioCalculoParcIrrf =
    FatosIrrf("SINDDISSIDIOCALCULOPARCIRRF", kCaptionSindDissidioCalculoParcIrrf,
              "SELECT T.* FROM SINDDISSIDIOCALCULOPARCIRRF T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULODISSIDIO, T.CODIGOFUNCCONTR, T.CODIGOSINDDISSIDIOEMP, T.NUMPARCELA, T.INDRRA, T.CPF, T.DATAPGTO, T.INCIDESOCIALIRRF");
constexpr TnFatosClasse kFatosConsultaSindDissidioCalculoParcIrrf = ConsultaIrrf(kFatosSindDissidioCalculoParcIrrf);

}  // namespace

}  // namespace corvane

namespace nRuvDMSindDissidioCalculoParcIrrf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMSindDissidioCalculoParcIrrf>(corvane::kFatosSindDissidioCalculoParcIrrf),
                                   fw::Classe<corvane::TnRuvDCSindDissidioCalculoParcIrrf>(corvane::kFatosConsultaSindDissidioCalculoParcIrrf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSindDissidioCalculoParcIrrf_U
