#pragma once
// `tavirel esocial events`: every eSocial and EFD-Reinf event the layer
// knows, one a line (code, mark, title), marked "X" when an XML writer is
// registered for it. The unit registers the command with the host's command
// line (platform/framework/interface/nRegistroComandos_U.h) when the library
// loads.
#include <iosfwd>

namespace bookkeeping {

// The listing itself, for the command and its tests.
void EscreverEventosESocial(std::ostream& saida);

}  // namespace bookkeeping
