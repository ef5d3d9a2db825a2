#pragma once
// A panel's or a row's text as a whole number, 0 when it is none ("", "abc", "12x").
#include <charconv>
#include <string_view>

namespace fw {

inline int InteiroDeTextoOuZero(std::string_view texto) {
  int valor = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return erro == std::errc() && fim == texto.data() + texto.size() ? valor : 0;
}

}  // namespace fw
