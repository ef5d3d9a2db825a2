#include "nComandosAcao_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "nRescisaoDemoHostTeste_U.h"

namespace host {
namespace nComandosAcaoRescisao_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;

// The demo's termination of Daniel as the command line meets it: its
// calculated items taken away, "Calcular Rescisão" run by `tavirel action`,
// and the items shown by `tavirel show`.
class ComandoCalculoRescisaoTest : public teste::TnHostRescisaoDemo {};

constexpr const char* kOndeDaniel = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51";

// Example 1: salary balance 4.500,00, notice of 39 days 5.850,00, the 13th
// 2/12 750,00 and the notice's 1/12 375,00, due vacation 4.500,00 + 1.500,00,
// proportional 9/12 3.375,00 + 1.125,00, the notice's 1/12 375,00 + 125,00:
// 22.475,00 earned; INSS 439,60 and of the 13th 84,38, IRRF 222,65: 746,63
// deducted, net 21.728,37. FGTS bases: month 4.500,00 + notice 5.850,00 =
// 10.350,00; 13th 750,00 + 375,00 = 1.125,00.
TEST_F(ComandoCalculoRescisaoTest, CalculaDanielEMostraOsItensComOsTotais) {
  Sql(std::string("DELETE FROM RESCISAOEVENTO") + kOndeDaniel);
  Sql(std::string("UPDATE RESCISAO SET VALORMULTA = 0") + kOndeDaniel);
  ASSERT_EQ(Acao("nActCalcularRescisao"), kSaidaSucesso)
      << erros_.str() << saida_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Ação executada: Calcular Rescisão"));
  EXPECT_EQ(Linha(std::string("SELECT VALORMULTA FROM RESCISAO") + kOndeDaniel), "5967.20;");

  ASSERT_EQ(Tavirel({"show", "TnRuvDMRescisaoEvento", "--company", "1", "--compet-from", "01/2025", "--compet-to",
                     "12/2025", "--where", "CODIGOFUNCCONTR = 51", "--format", "csv"}),
            kSaidaSucesso)
      << erros_.str();
  // Earnings, deductions and the item, row by row.
  const std::string itens = saida_.str();
  for (const char* linha : {"\n750.00;;31;", "\n5850.00;;50;", "\n;439.60;70;", "\n;222.65;71;", "\n;84.38;72;",
                            "\n4500.00;;170;", "\n1500.00;;172;", "\n4500.00;;180;", "\n375.00;;186;",
                            "\n3375.00;;187;", "\n1125.00;;188;", "\n375.00;;189;", "\n125.00;;190;"})
    EXPECT_THAT(itens, HasSubstr(linha)) << itens;

  ASSERT_EQ(Tavirel({"show", "TnRuvDMRescisaoEvento", "--company", "1", "--compet-from", "01/2025", "--compet-to",
                     "12/2025", "--where", "CODIGOFUNCCONTR = 51"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(),
              HasSubstr("Totais (CODIGOEMPRESA=1 CODIGOFUNCCONTR=51 COMPLEMENTAR=1): Base IRRF Normal 3.935,20 · Base "
                        "IRRF 13º 1.040,62 · Base IRRF Férias 0,00 · Base INSS Normal 4.500,00 · Base INSS 13º 1.125,00 · Base FGTS Normal 10.350,00 · Base FGTS 13º 1.125,00 · "
                        "Proventos 22.475,00 · Descontos 746,63 · Líquidos 21.728,37"))
      << saida_.str();
}

}  // namespace
}  // namespace nComandosAcaoRescisao_U_test
}  // namespace host
