#include "nRuvDCEventoFeriasMovim_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// No menu item: the movements open them by name.
constexpr TnFatosClasse kFatosEventoFeriasMovim{
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "EVENTO",
    .sql = "SELECT T.CODIGOEVENTO, T.DESCREVENTO, T.CODIGOESTRUT, T.TIPOEVENTO FROM EVENTO T "
           "WHERE T.CODIGOEVENTO < 5000 ORDER BY T.CODIGOEVENTO"};

}  // namespace

}  // namespace corvane

namespace nRuvDCEventoFeriasMovim_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDCEventoFeriasMovim>(corvane::kFatosEventoFeriasMovim),
                                   fw::Classe<corvane::TnRuvDCOFEventoFeriasMovim>(corvane::kFatosEventoFeriasMovim));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCEventoFeriasMovim_U
