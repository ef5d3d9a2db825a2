#include "nRuvDMReciboIntermitenteIrrf_U.h"

#include "nFatosIrrf_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosReciboIntermitenteIrrf =
    FatosIrrf("RECIBOINTERMITENTEIRRF", kCaptionReciboIntermitenteIrrf,
              "SELECT T.* FROM RECIBOINTERMITENTEIRRF T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOCONVOCACAO, T.COMPET, T.CODIGOTIPOCALC, T.SEQRECIBOINTERMITENTE, T.INDRRA, T.CPF, T.DATAPGTO, T.INCIDESOCIALIRRF");
constexpr TnFatosClasse kFatosConsultaReciboIntermitenteIrrf = ConsultaIrrf(kFatosReciboIntermitenteIrrf);

}  // namespace

}  // namespace corvane

namespace nRuvDMReciboIntermitenteIrrf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMReciboIntermitenteIrrf>(corvane::kFatosReciboIntermitenteIrrf),
                                   fw::Classe<corvane::TnRuvDCReciboIntermitenteIrrf>(corvane::kFatosConsultaReciboIntermitenteIrrf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMReciboIntermitenteIrrf_U
