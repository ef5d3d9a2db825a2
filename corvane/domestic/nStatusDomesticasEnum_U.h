#pragma once
// The status of a domestic control row (EXECESOCIALDOM.STATUS), stored as
// its ordinal: 0 scheduled, 1 sent and processing at the queue, 2 to be
// checked, 3 concluded (also by hand). sTodos is a filter value only (no
// status condition); a stored 4, which nothing here writes, is counted as
// concluded and never rescheduled.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/modules/nEnumTipo_U.h"

namespace corvane {

FW_ENUMERACAO(TnStatusDomesticas, sAgendado, sProcessando, sVerificar, sConcluido, sTodos)
class TnStatusDomesticasEnum : public fw::TnEnumTipo<TnStatusDomesticas, TnStatusDomesticasEnum> {
 public:
  static std::vector<std::int32_t> ListaValores() { return {0, 1, 2, 3, 4}; }
  static std::vector<std::string> ListaNomes() { return {"Agendado", "Processando", "Verificar", "Concluído", "Todos"}; }
  static std::vector<std::string> ListaDescricoes() { return {"", "", "", "", ""}; }
};
FW_CLASSE_ENUM(TnStatusDomesticas, TnStatusDomesticasEnum)

// The stored code of a status.
inline std::int32_t ValorStatusDomesticas(TnStatusDomesticas s) { return TnStatusDomesticasEnum::EnumToValue(s); }

}  // namespace corvane
