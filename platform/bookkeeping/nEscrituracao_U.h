#pragma once
namespace fw::escrituracao {
const char* NomeBiblioteca();
}  // namespace fw::escrituracao
