#include "nEventosReinf_U.h"

namespace bookkeeping {

std::optional<TnReinfEventos> ReinfEventoDoCodigo(std::string_view codigo) {
  for (std::size_t i = 0; i < kQtdReinfEventos; ++i)
    if (REINF_EVENTOS_STR[i] == codigo) return static_cast<TnReinfEventos>(i);
  return std::nullopt;
}

}  // namespace bookkeeping
