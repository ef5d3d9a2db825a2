#pragma once
// Accounting-table groups (GRUPOTABELACONTABIL): one digit each, group 0 the
// default ("Grupo Padrão"). A new group is given a copy of group 0's
// accounting tables and of the pay items' group-0 assignments
// (nReplicacaoTabelaContabil_U.h), and the open grid and assignment modules
// read their rows again.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// Its field facts are the GRUPOTABELACONTABIL entries of schema/tabelas.tbl.
class TnRuvDMGrupoTabelaContabil : public fw::TnDMClientDataSet {
 public:
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
};

class TnRuvDCGrupoTabelaContabil : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMGrupoTabelaContabil_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMGrupoTabelaContabil_U
