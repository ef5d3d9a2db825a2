#pragma once
// The system's TLS library (OpenSSL) as the machine check asks about it:
// whether a client may speak TLS 1.2, and the library's version text; and a
// secret's bytes wiped before its memory goes.
#include <string>

namespace bookkeeping {

bool ClientePodeTLS12();
std::string VersaoBibliotecaTLS();
void ApagarSegredo(std::string& segredo);

}  // namespace bookkeeping
