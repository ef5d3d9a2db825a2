#pragma once
// For a test program whose dictionary lacks tables another plug-in library
// declares: their declaration files read from the source tree
// (TAVIREL_SOURCE_DIR, else the tree this build was made from) and registered, as
// the host has them with both libraries loaded.
#include <string_view>

namespace fw::teste {

// The folder's schema/*.tbl (or only the file named), unless `tabela` is
// declared already.
void RegistrarDeclaracoesDoFonte(std::string_view dono, std::string_view tabela, std::string_view arquivo = {});

}  // namespace fw::teste
