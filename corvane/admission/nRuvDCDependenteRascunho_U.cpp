/*
 * Registers the lookup of the draft dependants with the framework by pairing its class with a
 * constant block of facts. The class itself supplies just the primary key, so caption, table and
 * statement come from the facts.
 */
#include "nRuvDCDependenteRascunho_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMDependenteRascunho_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The statement is a shared constant; whatever its text, the rows need the four fields
// ChavePrimaria names: CODIGOEMPRESA, CPFFUNC, DATAADM and CODIGODEPEND.
constexpr TnFatosClasse kFatosConsultaDependenteRascunho{.categoria = menu::kInterno,
                                                         .caption = "Rascunho Dependente",
                                                         .ordem = 1,
                                                         .direito = TnDireitoClasse::NaoControlado,
                                                         .imageIndex = 1,
                                                         .tipoObjeto = kTipoClasseConsulta,
                                                         .tabela = "DEPENDENTERASCUNHO",
                                                         .sql = kSQLDependenteRascunho};
}  // namespace

}  // namespace corvane

namespace nRuvDCDependenteRascunho_U {
namespace {
// The facts are constexpr, so they are ready when this object is built during static
// initialization.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCDependenteRascunho>(
                                           corvane::kFatosConsultaDependenteRascunho));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCDependenteRascunho_U
