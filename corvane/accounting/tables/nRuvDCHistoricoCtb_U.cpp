/*
 * Describes a lookup's fixed query as compile-time facts and registers the class with them;
 * FW_ROTINAS_UNIDADE then provides the unit's start and finish routines.
 */
#include "nRuvDCHistoricoCtb_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The WHERE drops a history with a null ATIVO as well, since a null never equals '1'.
constexpr TnFatosClasse kFatosHistoricoCtbAtivo{
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "HISTORICOCTB",
    .sql = "SELECT T.CODIGOHISTCTB, T.DESCRHISTCTB FROM HISTORICOCTB T WHERE T.ATIVO = '1' ORDER BY T.CODIGOHISTCTB"};
}  // namespace

}  // namespace corvane

namespace nRuvDCHistoricoCtb_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDCHistoricoCtbAtivo>(kFatosHistoricoCtbAtivo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCHistoricoCtb_U
