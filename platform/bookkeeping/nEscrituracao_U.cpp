// The eSocial and EFD-Reinf layer: configuration, transaction recording,
// event XML, signing, validation, batch web services and returns.
#include "nEscrituracao_U.h"
namespace fw::escrituracao {
const char* NomeBiblioteca() { return "tavirel_bookkeeping"; }
}  // namespace fw::escrituracao
