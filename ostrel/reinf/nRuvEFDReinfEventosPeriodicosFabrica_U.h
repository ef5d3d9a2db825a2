#pragma once
// The factory of the EFD-Reinf periodic events' generators: the event's
// number in the process's check list (1 R-2010 ... 7 R-2060, 8 R-4010 ... 11
// R-4080) gives its generator with a copy of the record; any other text
// ("0", "12", not a number) gives none.
#include <string_view>

#include "nRuvEFDReinfGerarEventosPeriodicos_U.h"

namespace ostrel {

class TnEFDReinfEventosPeriodicosFabrica {
 public:
  static TnGeradorEventosPeriodicos CriarGerador(std::string_view codigo,
                                                 const bookkeeping::TnConfEventosPeriodicos& configuracao);
};

}  // namespace ostrel
