/*
 * Registers the table class and the query class of CALCAUTOARQVANTA as one module unit; neither
 * adds behaviour of its own, so the facts below are what sets them apart from their base classes.
 */
#include "nRuvDMCalcAutoArqVanta_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The order runs from configuration down to report name, so the documents of one step of a run are
// listed together.
constexpr TnFatosClasse kFatosCalcAutoArqVanta{
    .categoria = menu::kConsultaCadastros,
    .caption = "CalcAutoArqVanta",
    .ordem = 1,
    .tabela = "CALCAUTOARQVANTA",
    .sql = "SELECT T.* FROM CALCAUTOARQVANTA T ORDER BY T.CODIGOCONFIG, T.CODIGOEMPRESA, T.CODIGOESTAB, "
           "T.COMPETENCIA, T.ETAPA, T.NOMERELATORIO"};
// Derived from the constant above, which must stay declared first. The right is set to
// NaoControlado here, while the table class names none.
constexpr TnFatosClasse kFatosConsultaCalcAutoArqVanta =
    ConsultaDe(kFatosCalcAutoArqVanta, {.categoria = menu::kConsultaCadastros,
                                        .caption = "CalcAutoArqVanta",
                                        .ordem = 1,
                                        .direito = TnDireitoClasse::NaoControlado});
}  // namespace

}  // namespace corvane

namespace nRuvDMCalcAutoArqVanta_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCalcAutoArqVanta>(corvane::kFatosCalcAutoArqVanta),
                                   fw::Classe<corvane::TnRuvDCCalcAutoArqVanta>(
                                       corvane::kFatosConsultaCalcAutoArqVanta));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalcAutoArqVanta_U
