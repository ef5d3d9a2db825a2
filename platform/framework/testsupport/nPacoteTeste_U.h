#pragma once
// The check every plug-in library's package test makes.
#include <string_view>

#include "platform/framework/modules/nPacote_U.h"

namespace fw::teste {

// Every unit of the package starts and shuts down without error, and the
// class registry ends as it began.
void VerificarPacoteLimpo(const TnPacote& pacote, std::string_view nomeEsperado);

}  // namespace fw::teste
