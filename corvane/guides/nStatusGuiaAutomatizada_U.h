#pragma once
// The status of a row of the guide list (LISTAGUIAAUTOMATIZADA.STATUS) as an
// enumeration: its stored value and its name, which the guide screens show
// (the grids' badges, the status cards, the status filter). sTodos is a
// filter value only: no row carries it.
//
//   TnStatusGuiaAutomatizadaEnum::EnumToValue(TnStatusGuiaAutomatizada::sVerificar)  // 2
//   TnStatusGuiaAutomatizadaEnum::GetName(TnStatusGuiaAutomatizada::sConcluido)      // "Concluído"
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/modules/nEnumTipo_U.h"

namespace corvane {

FW_ENUMERACAO(TnStatusGuiaAutomatizada, sAgendado, sProcessando, sVerificar, sConcluido, sConcluidoIntervencao,
              sTodos)
class TnStatusGuiaAutomatizadaEnum : public fw::TnEnumTipo<TnStatusGuiaAutomatizada, TnStatusGuiaAutomatizadaEnum> {
 public:
  static std::vector<std::int32_t> ListaValores() { return {0, 1, 2, 3, 4, 5}; }
  static std::vector<std::string> ListaNomes() {
    return {"Agendado", "Processando", "Verificar", "Concluído", "Concluído com Intervenção", "Todos"};
  }
};
FW_CLASSE_ENUM(TnStatusGuiaAutomatizada, TnStatusGuiaAutomatizadaEnum)

}  // namespace corvane
