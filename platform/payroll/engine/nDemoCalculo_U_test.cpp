#include "nDemoCalculo_U.h"

#include <gtest/gtest.h>

#include "platform/payroll/testsupport/nTabelasNoBancoTeste_U.h"
#include "platform/payroll/testsupport/nTabelasOficiaisTeste_U.h"

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "nCalculoFolha_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {
namespace nDemoCalculo_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

class DemoCalculo : public fw::teste::TnTesteBanco {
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
  EXPECT_NE(resumo.find("4 contrato(s)"), std::string::npos) << resumo;  // with Daniel's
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
  // The income-tax details, paid 04/04/2025: Ana's taxable income and
  // official pension (the simplified discount: no dependant rows); Bruno's
  // with his mother counted under her CPF with the deduction of the 02/2024
  // table (legal deductions: both regimes exempt); Carla's income net of the
  // absence and her two children; Daniel's. The tax withheld and the family
  // allowance are not details.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CPF, DATAPGTO, INCIDESOCIALIRRF, VALOR, INDRRA FROM CALCULOIRRF WHERE "
                   "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 ORDER BY CODIGOFUNCCONTR, CPF, INCIDESOCIALIRRF"),
            "1,123.456.789-09,04/04/2025,11,3000.00,N;1,123.456.789-09,04/04/2025,41,253.41,N;"
            "2,315.926.535-88,04/04/2025,11,189.59,N;2,987.654.321-00,04/04/2025,11,2378.85,N;"
            "2,987.654.321-00,04/04/2025,41,191.33,N;"
            "3,111.444.777-35,04/04/2025,11,840.00,N;3,111.444.777-35,04/04/2025,41,63.00,N;"
            "3,141.421.356-51,04/04/2025,11,189.59,N;3,161.803.398-05,04/04/2025,11,189.59,N;"
            "51,662.607.015-00,04/04/2025,11,4500.00,N;51,662.607.015-00,04/04/2025,41,439.60,N;");
  EXPECT_EQ(CalcularPeriodoDemonstracao(Conexao()), "");  // already calculated: nothing redone
}

// March calculated again for Ana and Bruno: their income-tax details are
// replaced by the same rows, Carla's and Daniel's stay as they were.
TEST_P(DemoCalculo, RecalculoSubstituiDetalhesIRRF) {
  CalcularPeriodoDemonstracao(Conexao());
  const std::string consulta =
      "SELECT CODIGOFUNCCONTR, CPF, DATAPGTO, INCIDESOCIALIRRF, VALOR, INDRRA FROM CALCULOIRRF WHERE "
      "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 ORDER BY CODIGOFUNCCONTR, CPF, INCIDESOCIALIRRF";
  const std::string antes = Linhas(consulta);
  ASSERT_NE(antes, "");
  TCalculoFolha recalculo;
  recalculo.Empresas = "1";
  recalculo.CodigoPerCalculo = kPeriodoDemonstracao;
  recalculo.Contratos = "1-2";
  recalculo.ExecutarCalculo(Conexao());
  EXPECT_EQ(recalculo.ContratosComFalha(), 0) << recalculo.Avisos().ObterMensagensEmString(" | ");
  EXPECT_EQ(recalculo.Resultados().size(), 2u);
  EXPECT_EQ(Linhas(consulta), antes);
}

// Diego, admitted on 01/03/2026 at 3.000,00: the first instalment of the
// 13th salary (period 4, 11/2026) is calculated with March 2025; with the
// INSS table of 2026 the 13th salary of December (period 5) gives
//   2.500,00 (10/12) - first instalment 1.250,00 - INSS 200,69 = 1.049,31,
//   IRRF base 2.299,31 exempt, FGTS 100,00 on the 1.250,00 not deposited.
TEST_P(DemoCalculo, DecimoTerceiroDe2026) {
  CalcularPeriodoDemonstracao(Conexao());
  const std::string primeira = Linhas(
      "SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
      "CODIGOPERCALCULO = 4 AND CODIGOFUNCCONTR = 4 ORDER BY CODIGOEVENTO");
  EXPECT_EQ(primeira, "30,10.00,1250.00;5020,0.00,1250.00;5021,0.00,1250.00;5022,0.00,0.00;5023,0.00,0.00;"
                      "5031,8.00,100.00;");
  payroll::teste::GravarTabelaINSS(Conexao(), payroll::teste::TabelaINSSOficial(2026));
  TCalculoFolha decimo;
  decimo.Empresas = "1";
  decimo.CodigoPerCalculo = kPeriodoDemonstracao13;
  decimo.Contratos = "4";
  decimo.ExecutarCalculo(Conexao());
  EXPECT_TRUE(decimo.Avisos().Vazio()) << decimo.Avisos().ObterMensagensEmString(" | ");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOPERCALCULO = 5 AND CODIGOFUNCCONTR = 4 ORDER BY CODIGOEVENTO"),
            "31,10.00,2500.00;33,0.00,1250.00;72,8.03,200.69;73,0.00,0.00;5020,0.00,1049.31;5021,0.00,2500.00;"
            "5022,0.00,0.00;5023,0.00,1450.69;5031,8.00,100.00;");
  // The demo's GPS table: the employer's 20% and the FPAS 515 third parties on the 13th salary.
  EXPECT_EQ(Linhas("SELECT BASEINSS13EMP, INSSPARTEEMP, INSSPARTESAT, INSSPARTETERC, INSSSENAC FROM IMPOSTOCALCULO "
                   "WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 5 AND CODIGOFUNCCONTR = 4"),
            "2500.00,500.00,50.00,145.00,25.00;");
}

INSTANTIATE_TEST_SUITE_P(Firebird, DemoCalculo, ::testing::Values(fw::teste::kFirebird), fw::teste::NomeDoMotor);

}  // namespace
}  // namespace nDemoCalculo_U_test
}  // namespace payroll
