#include "nRuvDMReciboFeriasIrrf_U.h"

#include "nFatosIrrf_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosReciboFeriasIrrf =
    FatosIrrf("RECIBOFERIASIRRF", kCaptionReciboFeriasIrrf,
              "SELECT T.* FROM RECIBOFERIASIRRF T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAINICIALFERIAS, T.SEQRECIBOFERIAS, T.INDRRA, T.CPF, T.DATAPGTO, T.INCIDESOCIALIRRF");
constexpr TnFatosClasse kFatosConsultaReciboFeriasIrrf = ConsultaIrrf(kFatosReciboFeriasIrrf);

}  // namespace

}  // namespace corvane

namespace nRuvDMReciboFeriasIrrf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMReciboFeriasIrrf>(corvane::kFatosReciboFeriasIrrf),
                                   fw::Classe<corvane::TnRuvDCReciboFeriasIrrf>(corvane::kFatosConsultaReciboFeriasIrrf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMReciboFeriasIrrf_U
