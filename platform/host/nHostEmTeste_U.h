#pragma once
// For the host's tests: `tavirel` run in-process on the test's database,
// its standard output and errors kept for the expectations.
#include <sstream>
#include <string>
#include <vector>

#include "nHost_U.h"

namespace host::teste {

class TnHostEmTeste {
 protected:
  // The command's exit code; `--database banco_` is added when banco_ is set.
  int Tavirel(std::vector<std::string> argumentos) {
    saida_.str({});
    erros_.str({});
    if (!banco_.empty()) {
      argumentos.push_back("--database");
      argumentos.push_back(banco_);
    }
    return TnHost(saida_, erros_).Executar(argumentos);
  }

  std::string banco_;
  std::ostringstream saida_, erros_;
};

}  // namespace host::teste
