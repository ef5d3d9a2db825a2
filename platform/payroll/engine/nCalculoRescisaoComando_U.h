#pragma once
// A termination calculated from the command line (`tavirel calc
// --termination CONTRACT[:SEQ]`): the termination module's own calculation
// button pressed on the company's termination of that contract and sequence
// (COMPLEMENTAR, 1 unless given), then the items the calculation wrote
// (RESCISAOEVENTO, those with a value, the totalisers among them) shown as a
// vacation receipt's: the one contract's text, or its JSON object
// {"contract", "items", "warnings"}.
#include <iosfwd>

#include "nSaidaCalculo_U.h"

namespace fw {
class TnContextoHost;
}  // namespace fw

namespace payroll {

inline constexpr const char* kClasseRescisaoModulo = "TnRuvDMRescisao";
inline constexpr const char* kAcaoCalcularRescisaoModulo = "nActCalcularRescisao";

// Presses the button on the termination and prints its items to `saida`:
// 0 done. The module's refusals and questions reach the caller as they
// reach the button's form (no such termination: EDatabaseError).
int CalcularRescisaoPedido(fw::TnContextoHost& contexto, int empresa, const TnRescisaoPedido& rescisao, bool json,
                           std::ostream& saida);

}  // namespace payroll
