#include "nEscritaProtegida_U.h"

namespace fw {

void DefinirValorProtegido(TnField& campo, const TnValor& valor) {
  const bool somenteLeitura = campo.ReadOnly;
  campo.ReadOnly = false;
  try {
    campo.DefinirValor(valor);
  } catch (...) {
    campo.ReadOnly = somenteLeitura;
    throw;
  }
  campo.ReadOnly = somenteLeitura;
}

}  // namespace fw
