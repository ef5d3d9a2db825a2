#pragma once
namespace fw::report {
const char* NomeBiblioteca();
}  // namespace fw::report
