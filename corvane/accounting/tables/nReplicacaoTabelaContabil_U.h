#pragma once
// The rows a new accounting-table code or a new group needs in the other
// groups. Group 0 ("Grupo Padrão") is the model: the other groups repeat its
// tables, and a pay item's tables in the other groups start as its group-0
// ones. Each routine writes, on the connection given (the saving module's,
// so in its transaction), only the rows still missing: a row already there
// keeps what was typed in it.
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

// The group-0 table of this code copied into every other group.
void ReplicarTabelaContabilNoGrupoTabelaContabil(fw::TnDMConexao& conexao, int codigoTabela);
// Every group-0 table copied into this group (nothing for group 0).
void ReplicarGrupoTabelaContabilNaTabelaContabil(fw::TnDMConexao& conexao, int codigoGrupo);
// Every pay item's group-0 table assigned in this group too, where the pay
// item has none in it and the group has that table (nothing for group 0).
void ReplicarEventoTabelaContabil(fw::TnDMConexao& conexao, int codigoGrupo);

}  // namespace corvane
