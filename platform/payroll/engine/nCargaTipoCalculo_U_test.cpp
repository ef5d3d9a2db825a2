#include "nCargaTipoCalculo_U.h"

#include <gtest/gtest.h>

#include "platform/payroll/testsupport/nCalculoContratoTeste_U.h"

namespace payroll {
namespace nCargaTipoCalculo_U_test {

using namespace fw;
using namespace payroll::teste;

namespace {

using teste::Dia;

std::string Meses(const std::vector<int>& meses) {
  std::string t;
  for (int m : meses) t += std::to_string(m) + ",";
  return t;
}

// A twelfth for each month of 15 days or more of work, from admission to
// dismissal, less the leaves that do not count as work.
TEST(CargaTipoCalculo, MesesDosAvosDo13) {
  const TnAfastamentoPeriodo doenca{10, Dia(10, 5, 2026), Dia(25, 6, 2026), false};  // its days do not count
  const TnAfastamentoPeriodo remunerado{20, Dia(10, 5, 2026), Dia(25, 6, 2026), true};
  struct Caso {
    const char* nota;
    int ultimoMes;
    TnData admissao, demissao;
    std::vector<TnAfastamentoPeriodo> afastamentos;
    const char* meses;
  };
  const Caso casos[] = {
      {"o ano inteiro", 12, Dia(1, 1, 2020), {}, {}, "1,2,3,4,5,6,7,8,9,10,11,12,"},
      {"admitido em 01/03", 12, Dia(1, 3, 2026), {}, {}, "3,4,5,6,7,8,9,10,11,12,"},
      {"admitido em 17/03: 15 dias", 12, Dia(17, 3, 2026), {}, {}, "3,4,5,6,7,8,9,10,11,12,"},
      {"admitido em 18/03: 14 dias", 12, Dia(18, 3, 2026), {}, {}, "4,5,6,7,8,9,10,11,12,"},
      {"demitido em 14/08", 12, Dia(1, 1, 2020), Dia(14, 8, 2026), {}, "1,2,3,4,5,6,7,"},
      {"demitido em 15/08", 12, Dia(1, 1, 2020), Dia(15, 8, 2026), {}, "1,2,3,4,5,6,7,8,"},
      // May keeps 9 days, June 5: neither gives its twelfth
      {"afastado por doença", 12, Dia(1, 1, 2020), {}, {doenca}, "1,2,3,4,7,8,9,10,11,12,"},
      {"licença remunerada conta", 12, Dia(1, 1, 2020), {}, {remunerado}, "1,2,3,4,5,6,7,8,9,10,11,12,"},
      {"13º fora de dezembro: até junho", 6, Dia(1, 3, 2026), {}, {}, "3,4,5,6,"},
      {"admitido em outro ano depois", 12, Dia(2, 1, 2027), {}, {}, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Meses(TnCargaTipoCalculo::MesesAvos13(2026, c.ultimoMes, c.admissao, c.demissao, c.afastamentos)),
              c.meses)
        << c.nota;
}

}  // namespace
}  // namespace nCargaTipoCalculo_U_test
}  // namespace payroll
