/*
 * Runs a table of codes through TipoGuiaDaApuracao, checking the returned family of the accepted
 * ones and the exact exception text of the refused ones.
 */
#include "nApuracaoGuiaAutomatizada_U.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace nApuracaoGuiaAutomatizada_U_test {
namespace {

TEST(ApuracaoGuiaAutomatizada, FamiliaDoCodigo) {
  struct Caso {
    const char* codigo;
    int tipo;  // -1: refused
  };
  const Caso casos[] = {{"40", 0}, {"41", 0}, {"42", 1}, {"43", -1}, {"", -1}, {"4", -1}, {" 40", -1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    if (c.tipo >= 0) {
      EXPECT_EQ(TipoGuiaDaApuracao(c.codigo), c.tipo);
      continue;
    }
    try {
      TipoGuiaDaApuracao(c.codigo);
      // Reached only when nothing was thrown; being non-fatal, it lets the loop go on to the
      // remaining codes.
      ADD_FAILURE() << "accepted";
    } catch (const EnApuracaoGuiaAutomatizada& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Tipo de Apuração não reconhecida: ") + c.codigo);
    }
  }
}

}  // namespace
}  // namespace nApuracaoGuiaAutomatizada_U_test
}  // namespace corvane
