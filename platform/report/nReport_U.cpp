// Process-screen bases with parameter panels and reports opened by name.
// The bases arrive with the data layer; the library exists so that the
// modules link against it from the start.
#include "nReport_U.h"
namespace fw::report {
const char* NomeBiblioteca() { return "tavirel_report"; }
}  // namespace fw::report
