#include "nDigitoVerificador_U.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace fw {
namespace nDigitoVerificador_U_test {
namespace {

struct TnCaso {
  const char* texto;
  bool valido;
};

TEST(DigitoVerificadorTest, CPF) {
  const TnCaso casos[] = {
      {"529.982.247-25", true},  {"52998224725", true},     {"111.444.777-35", true},
      {"123.456.789-09", true},  {"529.982.247-24", false},  // second digit wrong
      {"529.982.247-15", false},                             // first digit wrong
      {"111.111.111-11", false},                             // repeated digit adds up but is refused
      {"000.000.000-00", false}, {"5299822472", false},      // ten digits
      {"529982247250", false},   {"", false},               {"   .   .   -  ", false},
      {"52998224A25", false},
  };
  for (const TnCaso& c : casos) EXPECT_EQ(ValidarCPF(c.texto), c.valido) << c.texto;
}

TEST(DigitoVerificadorTest, CNPJNumericoEAlfanumerico) {
  const TnCaso casos[] = {
      {"11.222.333/0001-81", true},  {"11222333000181", true},
      {"11.222.333/0001-80", false}, {"11.222.333/0001-71", false},
      {"00.000.000/0000-00", false}, {"11.111.111/1111-11", false},
      {"12.ABC.345/01DE-35", true},  // the revenue's own example
      {"12abc34501de35", true},      // letters read as upper case
      {"A1.B2C.3D4/E5F6-68", true},  {"12.ABC.345/01DE-36", false},
      {"12.ABD.345/01DE-35", false},  // a letter changed moves the digits
      {"12.ABC.345/01DE-3A", false},  // check digits are digits
      {"1222333000181", false},       {"", false},
  };
  for (const TnCaso& c : casos) EXPECT_EQ(ValidarCNPJ(c.texto), c.valido) << c.texto;
}

TEST(DigitoVerificadorTest, InscricaoFederalPorTipo) {
  EXPECT_TRUE(ValidarInscrFederal(tifCPF, "529.982.247-25"));
  EXPECT_FALSE(ValidarInscrFederal(tifCNPJ, "529.982.247-25"));
  EXPECT_TRUE(ValidarInscrFederal(tifCNPJ, "11.222.333/0001-81"));
  EXPECT_FALSE(ValidarInscrFederal(tifCPF, "11.222.333/0001-81"));
  EXPECT_FALSE(ValidarInscrFederal(2, "529.982.247-25"));
  EXPECT_FALSE(ValidarInscrFederal(tifCPF, ""));
  EXPECT_FALSE(ValidarInscrFederal(tifCNPJ, "11.222.333/0001-82"));  // second digit wrong
  EXPECT_FALSE(ValidarInscrFederal(tifCNPJ, "1122233300018"));       // 13 digits
  EXPECT_FALSE(ValidarInscrFederal(tifCPF, "000.000.000-00"));
}

TEST(DigitoVerificadorTest, PIS) {
  const TnCaso casos[] = {
      {"120.34567.89-9", true}, {"12034567899", true},     {"170.12345.67-3", true},
      {"200.00000.00-5", true},  // 2 x 3 = 6: digit 11 - 6
      {"100.00000.04-0", true},  {"100.00000.13-0", true},   // remainders 0 and 1 give 0
      {"100.00000.13-1", false},
      {"120.34567.89-8", false}, {"000.00000.00-0", false}, {"1203456789", false},
      {"120345678990", false},   {"",  true},               // optional: nothing typed passes
      {"   .     .  . ", true},
  };
  for (const TnCaso& c : casos) EXPECT_EQ(ValidaPIS(c.texto), c.valido) << c.texto;
}

TEST(DigitoVerificadorTest, TituloEleitor) {
  const TnCaso casos[] = {
      {"0043568709/06", true},
      {"004356870906", true},
      {"43568709/06", true},     // leading zeros left out
      {"0043568709/07", false},  {"0043568719/06", false},
      {"1000000101/16", true},   // Sao Paulo: remainder 0 gives 1
      {"1000000105/07", true},   // another state: remainder 0 gives 0
      {"1000000101/06", false},  {"1000000701/08", true},  // remainder 10 gives 0
      {"1234567829/99", false},  // state 29 does not exist
      {"1234567800/00", false},  // nor state 00
      {"12345678901234", false}, {"", true},
  };
  for (const TnCaso& c : casos) EXPECT_EQ(ValidarTituloEleitor(c.texto), c.valido) << c.texto;
}

TEST(DigitoVerificadorTest, FormatarInscricao) {
  EXPECT_EQ(FormatarInscrFederal(tifCPF, "52998224725"), "529.982.247-25");
  EXPECT_EQ(FormatarInscrFederal(tifCPF, "529.982.247-25"), "529.982.247-25");
  EXPECT_EQ(FormatarInscrFederal(tifCNPJ, "11222333000181"), "11.222.333/0001-81");
  EXPECT_EQ(FormatarInscrFederal(tifCNPJ, "12abc34501de35"), "12.ABC.345/01DE-35");
  EXPECT_EQ(FormatarInscrFederal(tifCPF, "5299"), "5299");
  EXPECT_EQ(FormatarInscrFederal(tifCNPJ, "11.222.333/0001-81"), "11.222.333/0001-81");
  EXPECT_EQ(FormatarInscrFederal(tifCNPJ, "123"), "123");  // left as typed
  EXPECT_EQ(SomenteDigitos("12.345-6/7 a"), "1234567");
}

// Imported CEPs come bare or already masked; anything not of 8 digits is
// kept as it came rather than padded into a wrong code.
TEST(DigitoVerificadorTest, FormatarCEPNaMascaraDoCadastro) {
  const std::pair<const char*, const char*> casos[] = {
      {"01310100", "01.310-100"}, {"01.310-100", "01.310-100"}, {"01310-100", "01.310-100"},
      {"1310100", "1310100"},     {"013101000", "013101000"},   {"", ""}};
  for (const auto& [texto, formatado] : casos) EXPECT_EQ(FormatarCEP(texto), formatado) << texto;
}

TEST(DigitoVerificadorTest, MascararCPFMostraSoOsDoisUltimos) {
  const std::pair<const char*, const char*> casos[] = {
      {"529.982.247-25", "***.***.***-25"}, {"52998224725", "***.***.***-25"},
      {"5299", "*****99"}, {"x", "*****"}, {"", ""}};
  for (const auto& [texto, mascarado] : casos) EXPECT_EQ(MascararCPF(texto), mascarado) << texto;
}

}  // namespace
}  // namespace nDigitoVerificador_U_test
}  // namespace fw
