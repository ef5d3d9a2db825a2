// The host executable: the command line over the plug-in libraries.
#include <iostream>
#include <string>
#include <vector>

#include "nHost_U.h"

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    return host::TnHost(std::cout, std::cerr).Executar(argumentos);
  } catch (...) {
    std::cerr << "tavirel: erro inesperado\n";
    return host::kSaidaFalha;
  }
}
