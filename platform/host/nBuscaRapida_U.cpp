#include "platform/host/nBuscaRapida_U.h"

#include <cctype>

#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace host {

namespace {

bool Digito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string TextoBuscaRapida(std::string_view texto) {
  const std::string dobrado = fw::TextoParaBusca(fw::ApararEspacos(texto));
  std::string limpo;
  limpo.reserve(dobrado.size());
  for (std::size_t i = 0; i < dobrado.size(); ++i) {
    // "1.234,56": the dot between digits only groups them.
    if (dobrado[i] == '.' && i > 0 && i + 1 < dobrado.size() && Digito(dobrado[i - 1]) && Digito(dobrado[i + 1]))
      continue;
    limpo += dobrado[i];
  }
  return limpo;
}

bool CasaBuscaRapida(std::string_view procurado, std::string_view mostrado) {
  return procurado.empty() || TextoBuscaRapida(mostrado).find(procurado) != std::string::npos;
}

}  // namespace host
