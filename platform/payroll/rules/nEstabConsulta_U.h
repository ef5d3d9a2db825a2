#pragma once
// The establishment field of a lookup form opened from a module whose rows
// belong to one establishment: with an active establishment set, the lookup
// offers only that one.
#include <string>

namespace fw {
class TnField;
}  // namespace fw

namespace payroll {

// Narrows filtro (the lookup's filter, "" for none) to the active
// establishment when campo is CODIGOESTAB and one is set; otherwise leaves
// it as it is.
void ConfigurarCampoEstabConsulta(const fw::TnField& campo, std::string& filtro);

}  // namespace payroll
