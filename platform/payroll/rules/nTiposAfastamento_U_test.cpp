#include "nTiposAfastamento_U.h"

#include <gtest/gtest.h>

namespace payroll {
namespace nTiposAfastamento_U_test {
namespace {

TEST(TiposAfastamentoTeste, CodigosDeDesligamentoDeCadaArquivo) {
  struct Caso {
    bool (*validar)(std::string_view);
    const char* tipo;
    bool aceito;
  };
  const Caso casos[] = {
      {ValidarTipoAfastamentoCaged, "31", true},  {ValidarTipoAfastamentoCaged, "90", true},
      {ValidarTipoAfastamentoCaged, "10", false},  // an admission, not a dismissal
      {ValidarTipoAfastamentoCaged, "", false},    {ValidarTipoAfastamentoCaged, "3", false},
      {ValidarTipoAfastamentoRais, "10", true},   {ValidarTipoAfastamentoRais, "60", true},
      {ValidarTipoAfastamentoRais, "13", false},  {ValidarTipoAfastamentoRais, "77", false},
      {ValidarTipoAfastamentoSefip, "H", true},   {ValidarTipoAfastamentoSefip, "I1", true},
      {ValidarTipoAfastamentoSefip, "S2", true},  {ValidarTipoAfastamentoSefip, "i1", false},
      {ValidarTipoAfastamentoSefip, "Z1", false},  // a return, not a termination
      {ValidarTipoAfastamentoSefip, "I", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.validar(c.tipo), c.aceito) << c.tipo;
}

}  // namespace
}  // namespace nTiposAfastamento_U_test
}  // namespace payroll
