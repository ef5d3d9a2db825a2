#include "nCalculoRescisao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "nEventosPadrao_U.h"
#include "nReciboFerias_U.h"
#include "nTabelasOficiaisTeste_U.h"

namespace fw::folha {
namespace {

TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }
TnDecimal D(const char* t) { return TnDecimal::DeTexto(t); }

// A dismissal without just cause: everything the cause may pay, 40% fine.
TnCausaRescisao SemJustaCausa() {
  TnCausaRescisao c;
  c.saldoSalario = c.avisoIndenizado = c.decimo13Proporcional = c.decimo13Indenizado = true;
  c.feriasVencidas = c.feriasProporcionais = true;
  c.percMulta = D("40");
  return c;
}

void EsperarItens(const TnResultadoRescisao& r, const std::vector<std::pair<int, const char*>>& esperados,
                  const std::string& nota) {
  for (auto [codigo, valor] : esperados) EXPECT_EQ(r.Valor(codigo), D(valor)) << nota << ": item " << codigo;
}

// Daniel: admitted 01/06/2021, salary 4.500,00 (day 150,00, twelfth 375,00),
// no dependants, dismissed without just cause on 28/02/2025, notice of 39
// days (30 + 3 × 3, Lei 12.506/2011) indemnified, projected to 08/04/2025,
// paid 10/03/2025. Receipts of the save: 2023/24 due, 30 days; 2024/25
// proportional, 25 days = 9/12 to February and 1/12 of the notice (March).
TnEntradaRescisao Daniel(const TnTabelaINSS& inss, const TnTabelaIRRF& irrf) {
  TnEntradaRescisao e;
  e.admissao = Dia(1, 6, 2021);
  e.dataRescisao = Dia(28, 2, 2025);
  e.dataPagamento = Dia(10, 3, 2025);
  e.avisoPrevio = 2;
  e.salario = D("4500.00");
  e.diasTrabalhados = 30;  // the last day of February pays the month
  e.diasAvisoIndenizado = 39;
  e.avosFeriasProporcionais = 9;
  e.avosFeriasAviso = 1;
  e.causa = SemJustaCausa();
  e.ferias = {{Dia(1, 6, 2023), D("30"), D("0"), false}, {Dia(1, 6, 2024), D("25"), D("0"), true}};
  e.saldoFGTS = D("14000.00");
  e.tabelaINSS = &inss;
  e.tabelaIRRF = &irrf;
  return e;
}

// The 13th stays out of the month's bases: summed into them it would give
// INSS 597,10 and IRRF 486,67.
TEST(CalculoRescisao, DanielSemJustaCausaComAvisoIndenizado) {
  const TnTabelaINSS inss = teste::TabelaINSSOficial(2025);
  const TnTabelaIRRF irrf = teste::TabelaIRRFOficial(2024);  // in force at 10/03/2025
  const TnResultadoRescisao r = CalcularVerbasRescisao(Daniel(inss, irrf));
  EXPECT_EQ(r.dataProjetada, Dia(8, 4, 2025));
  EXPECT_EQ(r.avos13, 2);       // January and February
  EXPECT_EQ(r.avos13Aviso, 1);  // March; 8 days of April do not count
  EsperarItens(r,
               {
                   {kEventoSaldoSalario, "4500.00"},              // 30 × 150,00
                   {kEventoAvisoPrevio, "5850.00"},               // 39 × 150,00
                   {kEventoDecimoTerceiro, "750.00"},             // 2 × 375,00
                   {kEvento13Indenizado, "375.00"},               // 1 × 375,00
                   {kEventoFeriasIndenizadas, "4500.00"},         // 30 days
                   {kEventoFeriasIndenizadasUmTerco, "1500.00"},  // 4.500,00 / 3
                   {kEventoFeriasProporcionais, "3375.00"},       // 25 × 9/10 = 22,5 days
                   {kEventoFeriasProporcionaisTerco, "1125.00"},
                   {kEventoFeriasAviso, "375.00"},  // 25 × 1/10 = 2,5 days
                   {kEventoFeriasAvisoTerco, "125.00"},
                   // 1.518,00 × 7,5% + 1.275,88 × 9% + 1.396,95 × 12% + 309,17 × 14% = 439,597
                   {kEventoINSS, "439.60"},
                   // the 13th apart: 1.125,00 × 7,5% = 84,375
                   {kEventoINSS13, "84.38"},
                   // the simplified 564,80 beats the INSS 439,60: (4.500,00 - 564,80) × 22,5% - 662,77
                   {kEventoIRRF, "222.65"},
                   {kEventoDeducaoIRRF, "564.80"},
                   // 1.125,00 - 84,38 = 1.040,62, exempt
                   {kEventoIRRF13, "0.00"},
                   {kEventoTotalProventos, "22475.00"},
                   {kEventoTotalOutrosProventos, "0.00"},
                   {kEventoTotalDescontos, "746.63"},  // 439,60 + 84,38 + 222,65
                   {kEventoLiquido, "21728.37"},
                   {kEventoFGTS, "360.00"},
                   {kEventoFGTS13, "60.00"},
                   {kEventoFGTSAviso, "468.00"},
                   {kEventoFGTSAviso13, "30.00"},
                   {kEventoMultaFGTS, "5967.20"},
               },
               "Daniel");
  EXPECT_EQ(r.Item(kEventoIRRF)->base, D("4500.00"));
  EXPECT_EQ(r.Item(kEventoIRRF13)->base, D("1125.00"));
  EXPECT_EQ(r.Item(kEventoINSS)->base, D("4500.00"));
  EXPECT_EQ(r.Item(kEventoINSS13)->base, D("1125.00"));
  EXPECT_EQ(r.Item(kEventoLiquido)->base, D("0"));
  // FGTS of the termination: 8% of 4.500,00 + 750,00 and of 5.850,00 + 375,00;
  // the fine 40% of 14.000,00 + 420,00 + 498,00.
  const TnFGTSRescisao& f = r.fgts;
  EXPECT_EQ(f.remMes, D("4500.00"));
  EXPECT_EQ(f.remMes13, D("750.00"));
  EXPECT_EQ(f.valorMes, D("420.00"));
  EXPECT_EQ(f.remInden, D("5850.00"));
  EXPECT_EQ(f.remInden13, D("375.00"));
  EXPECT_EQ(f.valorInden, D("498.00"));
  EXPECT_EQ(f.remMesAnt, D("0.00"));
  EXPECT_EQ(f.valorMesAnt, D("0.00"));
  EXPECT_EQ(f.remMulta, D("14918.00"));
  EXPECT_EQ(f.valorMulta, D("5967.20"));
  EXPECT_EQ(r.baseINSS, D("4500.00"));
  EXPECT_EQ(r.valorINSS, D("439.60"));
  EXPECT_EQ(r.deducaoIRRF, D("564.80"));
  EXPECT_EQ(r.remuneracaoRescisao, D("4500.00"));
}

}  // namespace
}  // namespace fw::folha
