#include "nChaveAmbiente_U.h"

#include <cstdlib>
#include <string>

#include "nTexto_U.h"

namespace fw {

bool ChaveLigadaNoAmbiente(const char* variavel) {
  const char* valor = std::getenv(variavel);
  if (!valor) return false;
  const std::string texto(ApararEspacos(valor));
  for (const char* sim : {"1", "s", "sim", "true"})
    if (IguaisSemCaixa(texto, sim)) return true;
  return false;
}

}  // namespace fw
