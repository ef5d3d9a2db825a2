#include "nSubstituirTexto_U.h"

#include "nTexto_U.h"

namespace fw {

std::string SubstituirSemCaixa(std::string_view texto, std::string_view de, std::string_view para) {
  if (de.empty()) return std::string(texto);
  const std::string maiusculas = EmMaiusculas(texto);
  const std::string procurado = EmMaiusculas(de);
  std::string resultado;
  std::size_t inicio = 0;
  for (std::size_t achado; (achado = maiusculas.find(procurado, inicio)) != std::string::npos;
       inicio = achado + de.size()) {
    resultado.append(texto.substr(inicio, achado - inicio));
    resultado.append(para);
  }
  resultado.append(texto.substr(inicio));
  return resultado;
}

}  // namespace fw
