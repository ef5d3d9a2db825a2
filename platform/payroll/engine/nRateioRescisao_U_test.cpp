#include "nRateioRescisao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "nCalculoRescisao_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/testsupport/nRescisaoDanielTeste_U.h"

namespace payroll {
namespace nRateioRescisao_U_test {

using namespace fw;
using namespace payroll::teste;

namespace {

TnDecimal D(const char* t) { return TnDecimal::DeTexto(t); }

std::string Texto(const std::vector<TnDecimal>& valores) {
  std::string t;
  for (const TnDecimal& v : valores) t += v.ParaTextoBR(2) + ";";
  return t;
}

// Each part is rounded half up to cents and the last takes what the others
// leave: the parts always add up to the item.
TEST(RatearValor, PartesSomamOItem) {
  const std::vector<TnParteRateioRescisao> sessentaQuarenta = {{0, 101, 0, D("60")}, {0, 102, 0, D("40")}};
  const std::vector<TnParteRateioRescisao> tresTercos = {
      {0, 1, 0, D("33.33")}, {0, 2, 0, D("33.33")}, {0, 3, 0, D("33.34")}};
  struct Caso {
    const char* total;
    const std::vector<TnParteRateioRescisao>& partes;
    const char* esperado;
  } casos[] = {
      {"4500.00", sessentaQuarenta, "2.700,00;1.800,00;"},
      // 84,38 x 60% = 50,628 -> 50,63; the rest 33,75.
      {"84.38", sessentaQuarenta, "50,63;33,75;"},
      // 0,01 x 60% = 0,006 -> 0,01; nothing left for the second.
      {"0.01", sessentaQuarenta, "0,01;0,00;"},
      // 100,00 x 33,33% = 33,33 twice; the last 33,34.
      {"100.00", tresTercos, "33,33;33,33;33,34;"},
      // 10,00 x 33,33% = 3,333 -> 3,33 twice; the last 3,34.
      {"10.00", tresTercos, "3,33;3,33;3,34;"},
      {"-10.01", sessentaQuarenta, "-6,01;-4,00;"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Texto(RatearValor(D(c.total), c.partes)), c.esperado) << c.total;
  EXPECT_TRUE(RatearValor(D("5.00"), {}).empty());
}

// Daniel's contract split between two cost centres, 60% and 40%, from 01/2025.
class RateioRescisaoDaniel : public teste::TnTesteRescisaoDaniel {
 protected:
  void SetUp() override {
    teste::TnTesteRescisaoDaniel::SetUp();
    if (IsSkipped()) return;
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCRATEIOMESTRE",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"COMPETINICIAL", Dia(1, 1, 2025)}});
    int seq = 0;
    for (auto [centro, perc] : {std::pair{101, "60"}, std::pair{102, "40"}})
      fw::teste::InserirLinhaMinima(Conexao(), "FUNCRATEIO",
                                    {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"COMPETINICIAL", Dia(1, 1, 2025)},
                                     {"SEQ", ++seq}, {"CODIGOCENTROCUSTO", centro}, {"PERCENTUAL", D(perc)},
                                     {"ORIGEMDADO", 2}});
    Apportiona(true);
  }
  static TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }
  // The company's managerial apportionment on or off, in its configuration
  // and in the switches published for it.
  void Apportiona(bool sim) {
    const char* v = sim ? "1" : "0";
    Conexao().Executar("UPDATE CFGEMPRESARUV SET RATEIOGERENCIAL = :V, UTILRATEIO = '0' WHERE CODIGOEMPRESA = 1",
                       {{"V", v}});
    SetarValorExternalVar("gRateioGerencial", v);
    SetarValorExternalVar("gUtilRateio", "0");
  }
  std::string Rateio(int evento) {
    return Linhas("SELECT SEQ, CODIGOCENTROCUSTO, VALOREVENTO, BASEEVENTO, ORIGEMDADO FROM RESCISAORATEIO WHERE "
                  "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1 AND CODIGOEVENTO = " +
                  std::to_string(evento) + " ORDER BY SEQ");
  }
  int LinhasRateio() {
    return Conexao().Abrir("SELECT COUNT(*) FROM RESCISAORATEIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51")
        ->Valor(0)
        .ComoInteger();
  }
};

TEST_P(RateioRescisaoDaniel, CadaItemRateadoPelosCentrosDeCusto) {
  ASSERT_EQ(Linhas("SELECT RATEIOGERENCIAL FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = 1"), "1;");
  Calcular();
  // Every calculated item has its two parts, and they add up to the item.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO E WHERE E.CODIGOEMPRESA = 1 AND E.CODIGOFUNCCONTR = 51 AND "
                   "E.ORIGEMDADO = 1 AND (SELECT COUNT(*) FROM RESCISAORATEIO R WHERE R.CODIGOEMPRESA = 1 AND "
                   "R.CODIGOFUNCCONTR = 51 AND R.COMPLEMENTAR = E.COMPLEMENTAR AND R.CODIGOEVENTO = E.CODIGOEVENTO) "
                   "<> 2"),
            "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO E WHERE E.CODIGOEMPRESA = 1 AND E.CODIGOFUNCCONTR = 51 AND "
                   "E.VALOREVENTO <> (SELECT SUM(R.VALOREVENTO) FROM RESCISAORATEIO R WHERE R.CODIGOEMPRESA = 1 AND "
                   "R.CODIGOFUNCCONTR = 51 AND R.COMPLEMENTAR = E.COMPLEMENTAR AND R.CODIGOEVENTO = E.CODIGOEVENTO)"),
            "0;");
  // Salary balance 4.500,00: 2.700,00 and 1.800,00, base split alike.
  EXPECT_EQ(Rateio(kEventoSaldoSalario), "1,101,2700.00,2700.000000000,1;2,102,1800.00,1800.000000000,1;");
  // INSS of the 13th 84,38: 84,38 x 60% = 50,628 -> 50,63, the rest 33,75.
  EXPECT_EQ(Rateio(kEventoINSS13), "1,101,50.63,675.000000000,1;2,102,33.75,450.000000000,1;");
  // Net 21.728,37: x 60% = 13.037,022 -> 13.037,02, the rest 8.691,35.
  EXPECT_EQ(Rateio(kEventoLiquido), "1,101,13037.02,0.000000000,1;2,102,8691.35,0.000000000,1;");
}

// A second calculation replaces the calculated rows; an item the user
// apportioned by hand keeps its rows; a company that stopped apportioning
// keeps none of the calculated ones; a simulation writes none.
TEST_P(RateioRescisaoDaniel, SubstituidoACadaCalculo) {
  Calcular();
  const int calculadas = LinhasRateio();
  ASSERT_GT(calculadas, 0);
  Conexao().Executar("UPDATE RESCISAORATEIO SET VALOREVENTO = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  Conexao().Executar("DELETE FROM RESCISAORATEIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND CODIGOEVENTO = " +
                     std::to_string(kEventoAvisoPrevio));
  fw::teste::InserirLinhaMinima(Conexao(), "RESCISAORATEIO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"COMPLEMENTAR", 1},
                                 {"CODIGOEVENTO", kEventoAvisoPrevio}, {"SEQ", 1}, {"CODIGOCENTROCUSTO", 103},
                                 {"VALOREVENTO", D("5850.00")}, {"ORIGEMDADO", 2}});
  Calcular();
  EXPECT_EQ(LinhasRateio(), calculadas - 1);
  EXPECT_EQ(Rateio(kEventoSaldoSalario), "1,101,2700.00,2700.000000000,1;2,102,1800.00,1800.000000000,1;");
  EXPECT_EQ(Rateio(kEventoAvisoPrevio), "1,103,5850.00,0.000000000,2;");

  Conexao().Executar("DELETE FROM RESCISAORATEIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  Calcular(/*simulado=*/true);
  EXPECT_EQ(LinhasRateio(), 0);

  Calcular();
  ASSERT_EQ(LinhasRateio(), calculadas);
  Apportiona(false);
  Calcular();
  EXPECT_EQ(LinhasRateio(), 0);
}

TAVIREL_NOS_DOIS_MOTORES(RateioRescisaoDaniel);

}  // namespace
}  // namespace nRateioRescisao_U_test
}  // namespace payroll
