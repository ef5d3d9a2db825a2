#pragma once
// What the tests of the EFD-Reinf periodic events share: how many times a
// line's text stands in a run's message tree.
#include <string>

namespace ostrel::teste_periodicos {

inline int Ocorrencias(const std::string& texto, const std::string& trecho) {
  int n = 0;
  for (auto pos = texto.find(trecho); pos != std::string::npos; pos = texto.find(trecho, pos + 1)) ++n;
  return n;
}

}  // namespace ostrel::teste_periodicos
