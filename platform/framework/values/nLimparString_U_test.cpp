#include "nLimparString_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nLimparString_U_test {
namespace {

TEST(LimparStringTest, CadaOpcaoTiraOSeu) {
  struct Caso {
    const char* texto;
    bool acentos, especiais, espacos;
    const char* limpo;
  };
  const Caso casos[] = {
      {"José da Conceição", true, false, false, "Jose da Conceicao"},
      {"ÁGUA-ÇÚ (filial) nº 2", true, true, false, "AGUACU filial n 2"},
      {"D'Ávila & Cia.", true, true, false, "DAvila  Cia"},
      {"D'Ávila & Cia.", false, true, false, "DÁvila  Cia"},
      {"D'Ávila & Cia.", false, false, false, "D'Ávila & Cia."},
      {"Ação Já", true, false, true, "AcaoJa"},
      {"×÷ ok", true, true, false, " ok"},
      {"", true, true, true, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(LimparString(c.texto, c.acentos, c.especiais, c.espacos), c.limpo) << c.texto;
}

TEST(LimparStringTest, SoLetrasEDigitosASCII) {
  EXPECT_EQ(LimparStrToAlphaNumeric("A-1 b/2"), "A1b2");
  EXPECT_EQ(LimparStrToAlphaNumeric(" 0012 "), "0012");
  EXPECT_EQ(LimparStrToAlphaNumeric("Série Ç.9"), "Srie9");
  EXPECT_EQ(LimparStrToAlphaNumeric("-./"), "");
}

}  // namespace
}  // namespace nLimparString_U_test
}  // namespace fw
