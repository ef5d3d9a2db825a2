#include "nEscritaProtegida_U.h"

#include <gtest/gtest.h>

#include "nClientDataSet_U.h"

namespace fw {
namespace nEscritaProtegida_U_test {
namespace {

TEST(EscritaProtegida, EscreveEMantemSomenteLeitura) {
  TnClientDataSet ds;
  TnField& campo = ds.AdicionarCampo("DATATRANSF", {TnTipoCampo::Integer});
  ds.CreateDataSet();
  ds.Append();
  campo.ReadOnly = true;
  EXPECT_ANY_THROW(campo.DefinirValor(TnValor(1)));
  DefinirValorProtegido(campo, TnValor(5));
  EXPECT_EQ(campo.ComoInteger(), 5);
  EXPECT_TRUE(campo.ReadOnly);
  // A value the field cannot take fails as any write, and the mark stays.
  EXPECT_ANY_THROW(DefinirValorProtegido(campo, TnValor(std::string("x"))));
  EXPECT_TRUE(campo.ReadOnly);
  EXPECT_EQ(campo.ComoInteger(), 5);
}

}  // namespace
}  // namespace nEscritaProtegida_U_test
}  // namespace fw
