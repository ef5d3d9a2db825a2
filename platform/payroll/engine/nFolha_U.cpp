// The calculation engine, termination data, shared payroll rules, audits and
// debt-generation templates.
#include "nFolha_U.h"
namespace fw::folha {
const char* NomeBiblioteca() { return "tavirel_payroll"; }
}  // namespace fw::folha
