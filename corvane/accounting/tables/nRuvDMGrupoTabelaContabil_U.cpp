/*
 * Registers the group module and its lookup, and fills a newly inserted group from group 0. The
 * work hangs on the provider's after-update step: the new code is taken from the delta, the two
 * replication routines write on the module's own connection, and the modules showing those rows
 * are then refreshed.
 */
#include "nRuvDMGrupoTabelaContabil_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nReplicacaoTabelaContabil_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosGrupoTabelaContabil{
    .categoria = menu::kContabeis,
    .caption = "Grupo Tabela Contábil",
    .ordem = 10,
    .tabela = "GRUPOTABELACONTABIL",
    .sql = "SELECT T.* FROM GRUPOTABELACONTABIL T ORDER BY T.CODIGOGRUPOTABELACONTABIL"};
constexpr TnFatosClasse kFatosConsultaGrupoTabelaContabil = ConsultaDe(kFatosGrupoTabelaContabil);
}  // namespace

// ---------------------------------------------------------------- saving

void TnRuvDMGrupoTabelaContabil::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  // Changing or deleting a group copies nothing.
  if (kind != TnUpdateKind::ukInsert) return;
  const int grupo = PegarValorDelta(delta, "CODIGOGRUPOTABELACONTABIL").ComoInteger();
  // The tables must come before the assignments: ReplicarEventoTabelaContabil assigns a table only
  // where the group already has it, so in the reverse order a new group 3, still without tables,
  // would get no assignments.
  ReplicarGrupoTabelaContabilNaTabelaContabil(Contexto().Conexao(), grupo);
  ReplicarEventoTabelaContabil(Contexto().Conexao(), grupo);
  // Refreshed after both copies, so the rows read include the new ones.
  AtualizarDM("TnruvDMTabelaContabilGrid");
  AtualizarDM("TnruvDMEventoTabelaContabil");
}

}  // namespace corvane

namespace nRuvDMGrupoTabelaContabil_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMGrupoTabelaContabil>(kFatosGrupoTabelaContabil),
                                   fw::Classe<TnRuvDCGrupoTabelaContabil>(kFatosConsultaGrupoTabelaContabil));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMGrupoTabelaContabil_U
