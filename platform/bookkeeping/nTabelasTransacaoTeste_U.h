#pragma once
// For this folder's tests: the transaction registry's table declarations
// (ESOCIALTRANSACAO, ESOCIALXML, ESOCIALDADOS, ESOCIALCFGSERVICO, ...) and
// the establishments' GPS parameters (GPS, read by S-1005) live
// with the plug-in that owns them, which the platform's test program does
// not load. This reads their declaration files from the source tree
// (TAVIREL_SOURCE_DIR, else the tree this file is in) and registers them
// once, unless they are registered already.
namespace fw::teste {

void GarantirTabelasTransacao();

}  // namespace fw::teste
