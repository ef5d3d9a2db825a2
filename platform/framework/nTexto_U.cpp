#include "nTexto_U.h"

#include <cctype>

namespace fw {

namespace {
bool EhEspaco(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
}  // namespace

std::string_view ApararEspacos(std::string_view texto) {
  while (!texto.empty() && EhEspaco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && EhEspaco(texto.back())) texto.remove_suffix(1);
  return texto;
}

std::size_t ContarCaracteresUTF8(std::string_view texto) {
  // Every byte that does not continue a character starts one.
  std::size_t n = 0;
  for (unsigned char c : texto) n += (c & 0xC0U) != 0x80U ? 1 : 0;
  return n;
}

}  // namespace fw
