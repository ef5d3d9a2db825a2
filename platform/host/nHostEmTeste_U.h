#pragma once
// For the host's tests: `tavirel` run in-process on the test's database,
// its standard output and errors kept for the expectations.
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "nHost_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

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

  // What `show --format csv` writes of the lines given, each ended by '\n'
  // and its fields separated by ';': the UTF-8 BOM first, each line ended
  // by CRLF.
  static std::string CSV(std::string_view linhas) {
    std::string texto = "\xEF\xBB\xBF";
    for (char c : linhas) texto += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return texto;
  }

  std::string banco_;
  std::ostringstream saida_, erros_;
};

// The same on a demo database of each engine, with the plug-ins loaded (the
// libraries' own classes and commands); the test's TAVIREL_PLUGINS_DIR names
// their folder.
class TnHostNoDemo : public fw::teste::TnTesteBanco, protected TnHostEmTeste {
 protected:
  std::optional<std::string> NovoBanco() override { return fw::teste::BancoDemoTemporario(TipoCon()); }
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
    TnHostEmTeste::banco_ = Banco();
  }
  void TearDown() override {
    unsetenv("TAVIREL_PLUGIN_DIR");
    TnTesteBanco::TearDown();
  }
};

}  // namespace host::teste
