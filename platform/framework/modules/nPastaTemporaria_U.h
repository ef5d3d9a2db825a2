#pragma once
// The host's temporary folder of one user context: made on first use, owner
// only, apart from every other context's, and removed with its context. What
// a module writes for its user to fetch goes here, never into a path a
// person typed.
#include <filesystem>

namespace fw {

class TnContextoHost;

std::filesystem::path PastaTemporariaContexto(TnContextoHost& contexto);
// Of the current context (std::logic_error when there is none).
std::filesystem::path PastaTemporariaAtual();

}  // namespace fw
