#pragma once
// For the tests of the programs that load neither plug-in or only Corvane:
// the transaction registry's table declarations (ESOCIALTRANSACAO,
// ESOCIALXML, ESOCIALDADOS, ESOCIALCFGSERVICO, ...) and the establishments'
// GPS parameters (GPS, read by S-1005) live with the plug-in that owns
// them; they are read from the source tree and registered once.
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping::teste {

inline void GarantirTabelasTransacao() {
  fw::teste::RegistrarDeclaracoesDoFonte("ostrel/transactions", "ESOCIALTRANSACAO");
  fw::teste::RegistrarDeclaracoesDoFonte("ostrel/transmission", "ESOCIALCFGSERVICO");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/registries/company", "GPS", "gps.tbl");
}

}  // namespace bookkeeping::teste
