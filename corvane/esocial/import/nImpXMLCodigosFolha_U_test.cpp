#include "nImpXMLCodigosFolha_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace corvane {
namespace nImpXMLCodigosFolha_U_test {

using namespace fw;
namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }
TnData Dia(const char* iso) { return *TnData::LerISO(iso); }

// undSalFixo by its meaning: the payroll's salary kinds are 1 a month's,
// 2 a commission, 4 a day's, 5 an hour's, 6 a task's.
TEST(ImpXMLCodigosFolha, TheSalaryUnitIsTheSalaryKindOfTheSameMeaning) {
  struct Caso {
    const char* nota;
    TnValor unidade;
    const char* valor;
    int tipo;
    const char* valorGravado;
  };
  const std::vector<Caso> casos{
      {"por hora", TnValor(static_cast<std::int16_t>(1)), "25.50", 5, "25.50"},
      {"por dia", TnValor(static_cast<std::int16_t>(2)), "120.00", 4, "120.00"},
      {"por semana: 700,00 / 7 dias", TnValor(static_cast<std::int16_t>(3)), "700.00", 4, "100.00"},
      {"por quinzena: 1.000,00 / 15 dias = 66,666...", TnValor(static_cast<std::int16_t>(4)), "1000.00", 4, "66.67"},
      {"por mês", TnValor(static_cast<std::int16_t>(5)), "2500.00", 1, "2500.00"},
      {"por tarefa", TnValor(static_cast<std::int16_t>(6)), "3.20", 6, "3.20"},
      {"não aplicável: só variável", TnValor(static_cast<std::int16_t>(7)), "0.00", 2, "0.00"},
      {"sem unidade", TnValor(), "2500.00", 1, "2500.00"},
  };
  for (const Caso& c : casos) {
    const TnSalarioImportado s = SalarioImportado(c.unidade, D(c.valor));
    EXPECT_EQ(s.tipoSalario, c.tipo) << c.nota;
    EXPECT_EQ(s.valor, D(c.valorGravado)) << c.nota;
  }
}

// tpDep by its meaning, and the income-tax age a declared dependant keeps
// (Lei 9.250/1995 art. 35): the spouse at any age, a child up to 21, a
// student child up to 24; the end date is the birth plus the limit.
TEST(ImpXMLCodigosFolha, TheDependantTypeIsTheKinshipOfTheSameMeaning) {
  struct Caso {
    const char* tpDep;
    bool declarado;
    const char* parentesco;
    bool dependenteIR;
    int idade;
    const char* fimIR;  // nullptr: none
  };
  const std::vector<Caso> casos{
      {"01", true, "02", true, 200, nullptr},            // spouse
      {"02", true, "16", true, 200, nullptr},            // partner
      {"03", true, "01", true, 21, "2026-03-10"},        // child
      {"03", false, "01", false, 0, "2026-03-10"},       // child not declared
      {"04", true, "17", true, 24, "2029-03-10"},        // student child
      {"09", false, "03", false, 0, nullptr},            // parent
      {"10", true, "21", true, 21, "2026-03-10"},        // poor minor in custody
      {"12", true, "22", true, 200, nullptr},            // former spouse
      {"99", true, "14", true, 200, nullptr},            // others
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tpDep);
    const TnDependenteImportado d = DependenteImportado(c.tpDep, c.declarado, Dia("2005-03-10"));
    EXPECT_EQ(d.parentesco, c.parentesco);
    EXPECT_EQ(d.dependenteIR, c.dependenteIR);
    EXPECT_EQ(d.idadeLimiteIR, c.idade);
    EXPECT_EQ(d.fimIR, c.fimIR ? Dia(c.fimIR) : TnData());
  }
}

}  // namespace
}  // namespace nImpXMLCodigosFolha_U_test
}  // namespace corvane
