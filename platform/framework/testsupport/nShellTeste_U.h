#pragma once
// Shell commands the test helpers run (openssl, the host executable).
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fw::teste {

// Quoted for the shell, single quotes included.
inline std::string Aspas(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

inline void ExecutarShell(const std::string& comando) {
  if (std::system(comando.c_str()) != 0) throw std::runtime_error("Comando falhou: " + comando);
}

}  // namespace fw::teste
