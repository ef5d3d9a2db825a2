#include "nTextoColuna_U.h"

namespace fw {

std::string CortarCaracteresUTF8(std::string_view texto, std::size_t n) {
  std::size_t fim = 0;
  for (std::size_t caracteres = 0; fim < texto.size() && caracteres < n; ++caracteres) {
    ++fim;
    while (fim < texto.size() && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80) ++fim;
  }
  return std::string(texto.substr(0, fim));
}

}  // namespace fw
