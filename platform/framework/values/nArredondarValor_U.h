#pragma once
// Money brought to a number of decimals at a step of a computation: rounded
// half away from zero (RoundValor) or cut toward zero (TruncateValor), as
// the scripts' functions of the same names do.
#include "nDecimal_U.h"

namespace fw {

inline TnDecimal RoundValor(const TnDecimal& valor, int casas) {
  return valor.Arredondar(casas, TnArredondamento::MeioParaCima);
}

inline TnDecimal TruncateValor(const TnDecimal& valor, int casas) {
  return valor.Arredondar(casas, TnArredondamento::Truncar);
}

}  // namespace fw
