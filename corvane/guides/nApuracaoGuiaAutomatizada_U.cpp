/*
 * Matches the whole code exactly, with no trimming, so an empty or padded text ends in the
 * exception too.
 */
#include "nApuracaoGuiaAutomatizada_U.h"

#include <string>

namespace corvane {

int TipoGuiaDaApuracao(std::string_view codigo) {
  if (codigo == "40" || codigo == "41") return kTipoGuiaDCTFWeb;
  if (codigo == "42") return kTipoGuiaFGTSDigital;
  throw EnApuracaoGuiaAutomatizada("Tipo de Apuração não reconhecida: " + std::string(codigo));
}

}  // namespace corvane
