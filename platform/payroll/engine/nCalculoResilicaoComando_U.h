#pragma once
// A teacher's partial termination calculated from the command line (`tavirel
// calc --partial-termination CONTRACT[:SEQ]`): the partial termination
// screen's "Calcular Resilição" (F9) pressed on the company's row of that
// contract and sequence (1 unless given), then the items the calculation
// wrote (RESILICAOEVENTO, those with a value, the totalisers among them)
// shown as a termination's: the one contract's text, or its JSON object
// {"contract", "items", "warnings"}.
#include <iosfwd>

#include "nSaidaCalculo_U.h"

namespace fw {
class TnContextoHost;
}  // namespace fw

namespace payroll {

inline constexpr const char* kClasseResilicaoModulo = "TnRuvDMResilicao";
inline constexpr const char* kAcaoCalcularResilicaoModulo = "CalcularResilicao";

// Presses the button on the row and prints its items to `saida`: 0 done.
// The module's refusals and questions reach the caller as they reach the
// form.
int CalcularResilicaoPedido(fw::TnContextoHost& contexto, int empresa, const TnRescisaoPedido& resilicao, bool json,
                            std::ostream& saida);

}  // namespace payroll
