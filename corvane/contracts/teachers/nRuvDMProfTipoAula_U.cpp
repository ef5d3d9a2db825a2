/*
 * Describes the class type table to the framework as an editing module and a query class, and
 * joins both to their facts in one unit.
 */
#include "nRuvDMProfTipoAula_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosProfTipoAula{
    .categoria = menu::kProfessores,
    .caption = "Tipo Aula (Novo)",
    .ordem = 10,
    .tabela = "PROFTIPOAULA",
    .sql = "SELECT T.* FROM PROFTIPOAULA T ORDER BY T.CODIGOEMPRESA, T.CODIGOPROFTIPOAULA"};
// Built from the module's facts, so table and SQL are written once; only menu place, caption and
// access setting are given here.
constexpr TnFatosClasse kFatosConsultaProfTipoAula = ConsultaDe(
    kFatosProfTipoAula,
    {.categoria = menu::kConsultas, .caption = "Tipo Aula (Novo)", .direito = TnDireitoClasse::NaoControlado});
}  // namespace

}  // namespace corvane

namespace nRuvDMProfTipoAula_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMProfTipoAula>(corvane::kFatosProfTipoAula),
                                   fw::Classe<corvane::TnRuvDCProfTipoAula>(corvane::kFatosConsultaProfTipoAula));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProfTipoAula_U
