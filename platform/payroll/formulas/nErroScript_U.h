#pragma once
// A procedure script's error where the procedure's number is not yet known:
// the lexer, the parser and the running tree throw it at a line and column,
// and TnScriptProcedimento turns it into an EnScript.
#include <string>

namespace payroll::script {

struct TnPos {
  int linha = 1;
  int coluna = 1;
};

// Deliberately not a std::exception, so the guards around arithmetic never
// catch it.
struct ErroScript {
  TnPos pos;
  std::string problema;
};

[[noreturn]] void Falhar(const TnPos& pos, std::string problema);

}  // namespace payroll::script
