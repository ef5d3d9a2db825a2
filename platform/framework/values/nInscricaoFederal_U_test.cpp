#include "nInscricaoFederal_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

struct TnCasoInscricao {
  const char* texto;
  TnTipoInscricao tipo;
  bool valida;
};

TEST(InscricaoFederal, DigitosVerificadores) {
  const TnCasoInscricao casos[] = {
      {"11.222.333/0001-81", TnTipoInscricao::CNPJ, true},
      {"11222333000181", TnTipoInscricao::CNPJ, true},
      {"11.222.333/0001-82", TnTipoInscricao::CNPJ, false},  // second digit wrong
      {"11.222.333/0001-71", TnTipoInscricao::CNPJ, false},  // first digit wrong
      {"11.111.111/1111-11", TnTipoInscricao::CNPJ, false},  // all the same
      {"1122233300018", TnTipoInscricao::CNPJ, false},       // 13 digits
      {"", TnTipoInscricao::CNPJ, false},
      {"529.982.247-25", TnTipoInscricao::CPF, true},
      {"529.982.247-24", TnTipoInscricao::CPF, false},
      {"000.000.000-00", TnTipoInscricao::CPF, false},
      {"11222333000181", TnTipoInscricao::CPF, false},       // a CNPJ is no CPF
  };
  for (const auto& c : casos) EXPECT_EQ(ValidarInscrFederal(c.texto, c.tipo), c.valida) << c.texto;
}

TEST(InscricaoFederal, FormataPelaMascaraDoTipo) {
  EXPECT_EQ(FormatarInscrFederal("11222333000181", TnTipoInscricao::CNPJ), "11.222.333/0001-81");
  EXPECT_EQ(FormatarInscrFederal("11.222.333/0001-81", TnTipoInscricao::CNPJ), "11.222.333/0001-81");
  EXPECT_EQ(FormatarInscrFederal("52998224725", TnTipoInscricao::CPF), "529.982.247-25");
  EXPECT_EQ(FormatarInscrFederal("123", TnTipoInscricao::CNPJ), "123");  // left as typed
  EXPECT_EQ(MascaraEspeciais(TnTipoInscricao::CNPJ), "99.999.999/9999-99;0");
}

}  // namespace
}  // namespace fw
