#include "nDemoCalculo_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"

namespace fw::folha {
namespace {

class DemoCalculo : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    TnOpcoesEsquema opcoes;
    opcoes.demo = true;
    CriarOuAtualizarEsquema(Conexao(), opcoes);
  }
  std::string Itens(int contrato) {
    return Linhas("SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = " + std::to_string(contrato) + " ORDER BY CODIGOEVENTO");
  }
};

// March 2025, paid 04/04/2025: INSS table of 2025, IRRF table of 02/2024
// (exempt up to 2.259,20, simplified discount 564,80). Hour references are
// minutes. Rows: pay item, reference, value.
TEST_P(DemoCalculo, CalculaMarcoDe2025UmaVez) {
  const std::string resumo = CalcularPeriodoDemonstracao(Conexao());
  EXPECT_NE(resumo.find("3 contrato(s)"), std::string::npos) << resumo;
  EXPECT_EQ(resumo.find("\n"), std::string::npos) << resumo;  // no warning
  // Ana, 3.000,00, the whole month, no dependants.
  //   INSS: 1.518,00 x 7,5% + 1.275,88 x 9% + 206,12 x 12% = 253,4136 -> 253,41 (8,45% of 3.000)
  //   IRRF: legal 3.000 - 253,41 = 2.746,59 -> x 7,5% - 169,44 = 36,55;
  //         simplified 3.000 - 564,80 = 2.435,20 -> x 7,5% - 169,44 = 13,20 (smaller)
  //   FGTS 3.000 x 8% = 240,00; net 3.000 - 253,41 - 13,20 = 2.733,39
  EXPECT_EQ(Itens(1),
            "1,30.00,3000.00;20,0.00,0.00;70,8.45,253.41;71,0.00,13.20;5020,0.00,2733.39;5021,0.00,3000.00;"
            "5022,0.00,0.00;5023,0.00,266.61;5030,8.00,240.00;");
  // Bruno, 2.200,00 (10,00 an hour of 220), 10 overtime hours at 50%, one IRRF dependant.
  //   overtime 10 x 10,00 x 1,5 = 150,00; DSR 150,00 x 5 Sundays / 26 days = 28,846 -> 28,85
  //   INSS base 2.378,85: 113,85 + 860,85 x 9% (77,4765) = 191,3265 -> 191,33
  //   IRRF: legal 2.378,85 - 191,33 - 189,59 = 1.997,93, exempt
  //   FGTS 2.378,85 x 8% = 190,308 -> 190,31; net 2.378,85 - 191,33 = 2.187,52
  EXPECT_EQ(Itens(2),
            "1,30.00,2200.00;10,600.00,150.00;13,5.00,28.85;20,0.00,0.00;70,8.04,191.33;71,0.00,0.00;"
            "5020,0.00,2187.52;5021,0.00,2378.85;5022,0.00,0.00;5023,0.00,191.33;5030,8.00,190.31;");
  // Carla, 1.800,00, admitted on 17/03 (15 days), one day missed, two children.
  //   salary 1.800 x 15 / 30 = 900,00; absence 1.800 / 30 = 60,00
  //   family allowance: remuneration 840,00 <= 1.906,04: 2 x 65,00 x 15 / 30 = 65,00
  //   INSS 840,00 x 7,5% = 63,00; IRRF exempt; FGTS 840,00 x 8% = 67,20
  //   net 900,00 + 65,00 - 60,00 - 63,00 = 842,00
  EXPECT_EQ(Itens(3),
            "1,15.00,900.00;20,2.00,65.00;60,1.00,60.00;70,7.50,63.00;71,0.00,0.00;5020,0.00,842.00;"
            "5021,0.00,900.00;5022,0.00,65.00;5023,0.00,123.00;5030,8.00,67.20;");
  EXPECT_EQ(CalcularPeriodoDemonstracao(Conexao()), "");  // already calculated: nothing redone
}

INSTANTIATE_TEST_SUITE_P(Firebird, DemoCalculo, ::testing::Values(teste::kFirebird), teste::NomeDoMotor);

}  // namespace
}  // namespace fw::folha
