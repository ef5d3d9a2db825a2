#pragma once
// A sum of money written out in words, as a cheque carries it in Brazilian
// Portuguese: "dois mil e quinhentos reais", "mil, duzentos e trinta e
// quatro reais e cinquenta e seis centavos", "um milhão de reais",
// "cinquenta centavos". Reads a value of at most two decimal places (more
// are rounded half up) from zero to 999.999.999.999,99; answers its text.
#include <string>

#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

// "zero real" for zero; std::invalid_argument for a negative value or one
// beyond the billions.
std::string ValorPorExtenso(const fw::TnDecimal& valor);

}  // namespace corvane
