#pragma once
// For a test program whose dictionary lacks tables another plug-in library
// declares: their declaration files read from the source tree
// (TAVIREL_SOURCE_DIR, else the tree this build was made from) and registered, as
// the host has them with both libraries loaded.
#include <cstddef>
#include <string_view>

namespace fw::teste {

// The folder's schema/*.tbl (or only the file named), unless `tabela` is
// declared already. They stay declared until the end of the case that
// registered them, or of the suite when its SetUpTestSuite did, as if the
// case had the process to itself (nMainTeste_U.cpp).
void RegistrarDeclaracoesDoFonte(std::string_view dono, std::string_view tabela, std::string_view arquivo = {});

// How many files are registered now, and the removal of those registered
// after such a count: for the test program's main, around each case and suite.
std::size_t DeclaracoesDoFonteRegistradas();
void RemoverDeclaracoesDoFonteDesde(std::size_t registradas);

}  // namespace fw::teste
