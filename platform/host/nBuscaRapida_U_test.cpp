#include "nBuscaRapida_U.h"

#include <gtest/gtest.h>

namespace host {
namespace nBuscaRapida_U_test {
namespace {

TEST(BuscaRapida, DobraCaixaAcentosEAgrupamento) {
  EXPECT_EQ(TextoBuscaRapida("  Gerência "), "gerencia");
  EXPECT_EQ(TextoBuscaRapida("1.234.567,89"), "1234567,89");
  EXPECT_EQ(TextoBuscaRapida("Av. Brasil"), "av. brasil");  // not between digits: kept
  EXPECT_EQ(TextoBuscaRapida("15/03/2025"), "15/03/2025");
}

TEST(BuscaRapida, AchaOTextoComoAGradeOMostra) {
  struct Caso {
    const char* procurado;
    const char* mostrado;
    bool casa;
  };
  for (const Caso& c : std::initializer_list<Caso>{{"GERENCIA", "Gerência Geral", true},
                                                   {"gerência", "GERENCIA", true},
                                                   {"ação", "REVISÃO DA AÇÃO", true},
                                                   {"1234,56", "1.234,56", true},
                                                   {"1.234,56", "1.234,56", true},
                                                   {"14,00", "14,00", true},
                                                   {"14,00", "140,00", false},
                                                   {"2025", "15/03/2025", true},
                                                   {"03/2025", "15/03/2025", true},
                                                   {"mensal", "Mensalista", true},
                                                   {"horista", "Mensalista", false},
                                                   {"", "qualquer", true},
                                                   {"x", "", false}}) {
    SCOPED_TRACE(std::string(c.procurado) + " em " + c.mostrado);
    EXPECT_EQ(CasaBuscaRapida(TextoBuscaRapida(c.procurado), c.mostrado), c.casa);
  }
}

}  // namespace
}  // namespace nBuscaRapida_U_test
}  // namespace host
