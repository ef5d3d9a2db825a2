/*
 * Turns a value into an int, giving padrao for null but 0 when conversion fails.
 */
#include "nruvODadosBase_U.h"

#include <stdexcept>

namespace corvane {

int InteiroDoValor(const TnValor& valor, int padrao) {
  if (valor.EhNulo()) return padrao;
  try {
    return valor.ComoInteger();
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace corvane
