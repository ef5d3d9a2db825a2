#pragma once
// The parser of procedure scripts: the lexemes of a script made into its
// program, every name resolved to a variable, a result, a built-in function
// or a name the calculation answers. The grammar is in nScriptProcedimento_U.h.
#include <set>
#include <vector>

#include "nComandoScript_U.h"
#include "nExecucaoScript_U.h"
#include "nLexicoScript_U.h"

namespace payroll {

// The compiled script: its variables and its command list.
class TnProgramaScript {
 public:
  std::vector<script::TnVariavel> variaveis;
  std::vector<script::TnPComando> comandos;
  std::set<int> eventos;  // pay items named by a literal first argument of EventoValor, ...
};

namespace script {

// Fills the program from the lexemes (the last of kind Fim). Throws
// ErroScript for a script that does not parse, names an undeclared variable
// as a target or nests too deep.
void AnalisarScript(std::vector<TnLexema> lexemas, TnProgramaScript& programa);

}  // namespace script

}  // namespace payroll
