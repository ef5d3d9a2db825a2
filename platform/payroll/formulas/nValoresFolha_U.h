#pragma once
// Values the payroll calculation passes around: the number a formula or a
// procedure computes, a text, a date or a truth value, and the rounding rule
// every tax and pay item ends with.
#include <stdexcept>
#include <string>
#include <variant>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace payroll {

// Scale of every division inside the calculation; values are rounded to cents
// only at the end of a tax or of a pay item.
inline constexpr int kEscalaCalculo = 10;

using TnValorCalculo = std::variant<fw::TnDecimal, std::string, fw::TnData, bool>;

// A value of the wrong kind where another was expected ("Valor não numérico: abc").
struct EnValorCalculo : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Each throws EnValorCalculo naming the value when it is of another kind.
fw::TnDecimal ComoDecimal(const TnValorCalculo& valor);
const std::string& ComoTexto(const TnValorCalculo& valor);
fw::TnData ComoData(const TnValorCalculo& valor);
bool ComoBooleano(const TnValorCalculo& valor);

// The value as a person reads it: "1234.56", the text itself, "dd/mm/yyyy", "Verdadeiro"/"Falso".
std::string DescreverValor(const TnValorCalculo& valor);

// Two decimals, half away from zero (0.005 -> 0.01).
fw::TnDecimal ArredondarCentavos(const fw::TnDecimal& valor);

}  // namespace payroll
