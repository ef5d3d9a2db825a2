#pragma once
namespace fw::folha {
const char* NomeBiblioteca();
}  // namespace fw::folha
