#pragma once
// The accounting table of a pay item per group (EVENTOTABELACONTABIL), the
// pay-item registry's "Tabela Contábil" detail: one table per pay item and
// group, and a group other than 0 only once the pay item has its group-0
// table. An instance whose name holds "_EvDes" (a caller's copy of the
// rows) skips both checks.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgDuasTabelasMesmoGrupo =
    "Não é permitido selecionar duas ou mais Tabelas para o mesmo Grupo.";
inline constexpr const char* kMsgSemTabelaPadrao = "È necessário Informar a Tabela Contábil do Grupo da Tabela Padrão.";

class TnRuvDMEventoTabelaContabil : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
};

class TnRuvDCEventoTabelaContabil : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMEventoTabelaContabil_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoTabelaContabil_U
