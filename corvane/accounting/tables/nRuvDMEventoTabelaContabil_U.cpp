/*
 * Registers the editable module of pay-item assignments and its lookup, and refuses a new
 * assignment that would break the per-group rules. The framework's save path reaches ValidarDado,
 * which runs the inherited checks and then asks PegarTemRegistro about rows already in the table.
 * A broken rule is raised as an EnField on CODIGOTABCTB, so the error points at the table code
 * although the group is what conflicts.
 */
#include "nRuvDMEventoTabelaContabil_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The right is borrowed from TnRuvDMEvento, so access here follows that class's right, and
// criarMenu keeps the module out of the menu.
constexpr TnFatosClasse kFatosEventoTabelaContabil{
    .categoria = menu::kEventos,
    .caption = "Tabela Contábil do Evento",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMEvento",
    .tabela = "EVENTOTABELACONTABIL",
    .sql = "SELECT T.* FROM EVENTOTABELACONTABIL T "
           "ORDER BY T.CODIGOEVENTO, T.CODIGOGRUPOTABELACONTABIL, T.CODIGOTABCTB",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaEventoTabelaContabil =
    ConsultaDe(kFatosEventoTabelaContabil, {.categoria = menu::kConsultaEventos,
                                            .caption = "Evento/Seleção da Tabela Contábil",
                                            .direito = TnDireitoClasse::NaoControlado});
// Matched anywhere in the instance name, not just at its end.
constexpr const char* kSufixoSemChecagem = "_EvDes";
}  // namespace

// ---------------------------------------------------------------- checks

void TnRuvDMEventoTabelaContabil::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const auto& ds = nClientDataSet();
  // Inserts only: a row being edited is already in the table and would be found by the first query
  // as its own duplicate.
  if (ds.State() != TnDataSetState::dsInsert || Nome().find(kSufixoSemChecagem) != std::string::npos) return;
  const TnValor evento = ds.FieldByName("CODIGOEVENTO").Valor();
  const TnValor grupo = ds.FieldByName("CODIGOGRUPOTABELACONTABIL").Valor();
  // The table code is not part of the condition: with pay item 10 already holding a row in group
  // 3, another row for group 3 is refused whichever table it names.
  if (PegarTemRegistro("EVENTOTABELACONTABIL", "CODIGOEVENTO",
                       "CodigoEvento  = :E and CodigoGrupoTabelaContabil = :G", {{"E", evento}, {"G", grupo}}))
    throw EnField("CODIGOTABCTB", kMsgDuasTabelasMesmoGrupo);
  // Pay item 10 can't take group 3 until its group-0 row exists. A group-0 row passes, being the
  // one the others wait for, and a null group skips the query.
  if (!grupo.EhNulo() && grupo.ComoInteger() != 0 &&
      !PegarTemRegistro("EVENTOTABELACONTABIL", "CODIGOEVENTO",
                        "CodigoEvento  = :E and CodigoGrupoTabelaContabil = 0", {{"E", evento}}))
    throw EnField("CODIGOTABCTB", kMsgSemTabelaPadrao);
}

}  // namespace corvane

namespace nRuvDMEventoTabelaContabil_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMEventoTabelaContabil>(kFatosEventoTabelaContabil),
                                   fw::Classe<TnRuvDCEventoTabelaContabil>(kFatosConsultaEventoTabelaContabil));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoTabelaContabil_U
