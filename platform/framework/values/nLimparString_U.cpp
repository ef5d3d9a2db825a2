#include "nLimparString_U.h"

#include <algorithm>

namespace fw {

namespace {

// The plain letter of an accented Latin-1 letter (U+00C0..U+00FF), or 0.
char LetraSemAcento(unsigned codigo) {
  static constexpr const char* kMaiusculas = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTs";  // U+00C0..U+00DF
  static constexpr const char* kMinusculas = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";  // U+00E0..U+00FF
  if (codigo >= 0xC0 && codigo <= 0xDF) return kMaiusculas[codigo - 0xC0];
  if (codigo >= 0xE0 && codigo <= 0xFF) return kMinusculas[codigo - 0xE0];
  return 0;
}

}  // namespace

std::string LimparString(std::string_view texto, bool semAcentos, bool semEspeciais, bool semEspacos) {
  std::string saida;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c >= 0x80) {
      // One UTF-8 character; of Latin-1's letters (C3 80..BF) the plain letter is known.
      std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      n = std::min(n, texto.size() - i);
      const char plana =
          c == 0xC3 && n == 2 ? LetraSemAcento(0xC0u + (static_cast<unsigned char>(texto[i + 1]) & 0x3Fu)) : 0;
      const bool letra = plana != 0 && plana != 'x' && plana != '/';
      if (letra && semAcentos)
        saida += plana;
      else if (letra || !semEspeciais)
        saida += texto.substr(i, n);
      i += n - 1;
      continue;
    }
    if (c == ' ') {
      if (!semEspacos) saida += ' ';
      continue;
    }
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (semEspeciais && !alnum) continue;
    saida += static_cast<char>(c);
  }
  return saida;
}

std::string LimparStrToAlphaNumeric(std::string_view texto) {
  std::string saida;
  for (const char c : texto)
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) saida += c;
  return saida;
}

}  // namespace fw
