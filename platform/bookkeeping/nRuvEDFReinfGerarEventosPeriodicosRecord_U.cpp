#include "nRuvEDFReinfGerarEventosPeriodicosRecord_U.h"

namespace bookkeeping {

fw::TnDataHora TnConfEventosPeriodicos::CompetenciaInicial() const {
  return fw::TnDataHora(Competencia.InicioDoMes());
}

fw::TnDataHora TnConfEventosPeriodicos::CompetenciaFinal() const {
  constexpr std::int32_t kUltimoMilissegundo = 24 * 3600 * 1000 - 1;
  return fw::TnDataHora(Competencia.FimDoMes(), kUltimoMilissegundo);
}

}  // namespace bookkeeping
