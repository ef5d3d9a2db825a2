/*
 * Turns the text of a check list number into the generator of that event, built on the given
 * record and returned as a shared pointer.
 */
#include "nRuvEFDReinfEventosPeriodicosFabrica_U.h"

#include <memory>

#include "nRuvEFDReinfGerarEventosPeriodicosSerie2000_U.h"
#include "nRuvEFDReinfGerarEventosPeriodicosSerie4000_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

TnGeradorEventosPeriodicos TnEFDReinfEventosPeriodicosFabrica::CriarGerador(
    std::string_view codigo, const bookkeeping::TnConfEventosPeriodicos& configuracao) {
  // Blanks around the number are ignored, so " 3 " gives R-2030. Text that is no number becomes 0,
  // which has no case and ends in the default.
  switch (fw::InteiroDeTextoOuZero(fw::ApararEspacos(codigo))) {
    // The number is a position in the list, not part of the event's code: 6 is R-2055 and 7 is
    // R-2060.
    case 1: return std::make_shared<TnEFDReinfGerarEventosPeriodicosR2010>(configuracao);
    case 2: return std::make_shared<TnEFDReinfGerarEventosPeriodicosR2020>(configuracao);
    case 3: return std::make_shared<TnEFDReinfGerarEventosPeriodicosR2030>(configuracao);
    case 4: return std::make_shared<TnEFDReinfGerarEventosPeriodicosR2040>(configuracao);
    case 5: return std::make_shared<TnEFDReinfGerarEventosPeriodicosR2050>(configuracao);
    case 6: return std::make_shared<TnEFDReinfGerarEventosPeriodicosR2055>(configuracao);
    case 7: return std::make_shared<TnEFDReinfGerarEventosPeriodicosR2060>(configuracao);
    case 8: return std::make_shared<TnEFDReinfGerarEventosPeriodicosR4010>(configuracao);
    case 9: return std::make_shared<TnEFDReinfGerarEventosPeriodicosR4020>(configuracao);
    case 10: return std::make_shared<TnEFDReinfGerarEventosPeriodicosR4040>(configuracao);
    case 11: return std::make_shared<TnEFDReinfGerarEventosPeriodicosR4080>(configuracao);
    // The caller has to test for null before it calls ProcessarEvento.
    default: return nullptr;
  }
}

}  // namespace ostrel
