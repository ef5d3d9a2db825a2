#include "nCalculoRescisao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "nReciboFerias_U.h"
#include "platform/payroll/testsupport/nTabelasOficiaisTeste_U.h"

namespace payroll {
namespace nCalculoRescisao_U_test {

using namespace fw;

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
  const TnTabelaINSS inss = payroll::teste::TabelaINSSOficial(2025);
  const TnTabelaIRRF irrf = payroll::teste::TabelaIRRFOficial(2024);  // in force at 10/03/2025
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

// The worked dismissal of 2026: admitted 10/06/2024, salary 7.000,00 (day
// 233,33..., twelfth 583,33...), no dependants, dismissed without just cause
// on 20/11/2026, notice indemnified, paid 30/11/2026. Two full years give the
// notice 30 + 3 × 2 = 36 days (Lei 12.506/2011): the union's 30 in
// DIASAVINDEN and the 6 the registry proposes apart (DIASAVPROP), projected
// to 26/12/2026 (CLT art. 487 §1). The first 13th instalment, 3.500,00, was
// paid with the vacation of 03/2026 (FGTS deposited then); October's salary
// was paid on 05/11/2026: income 7.000,00, INSS 781,51, IRRF 754,74.
// Receipts of the save: 2025/26 due, 30 days; 2026/27 proportional to the
// projected end, 7/12 = 17,5 days (5/12 to the termination, 2/12 of the
// notice).
TnEntradaRescisao Dispensa2026(const TnTabelaINSS& inss, const TnTabelaIRRF& irrf,
                               const std::vector<TnFaixaReducaoIRRF>& reducao) {
  TnEntradaRescisao e;
  e.admissao = Dia(10, 6, 2024);
  e.dataRescisao = Dia(20, 11, 2026);
  e.dataPagamento = Dia(30, 11, 2026);
  e.avisoPrevio = 2;
  e.salario = D("7000.00");
  e.diasTrabalhados = 20;
  e.diasAvisoIndenizado = 30;
  e.diasAvisoProporcional = 6;
  e.avosFeriasProporcionais = 5;
  e.avosFeriasAviso = 2;
  e.causa = SemJustaCausa();
  e.ferias = {{Dia(10, 6, 2025), D("30"), D("0"), false}, {Dia(10, 6, 2026), D("17.5"), D("0"), true}};
  e.adiantamento13Pago = D("3500.00");
  e.baseFGTS13Paga = D("3500.00");
  e.anteriores.irrf = {D("7000.00"), D("781.51"), D("0"), D("781.51"), D("754.74")};
  e.saldoFGTS = D("16000.00");
  e.tabelaINSS = &inss;
  e.tabelaIRRF = &irrf;
  e.reducoesIRRF = reducao;
  return e;
}

TEST(CalculoRescisao, DispensaDe2026ComAvisoProporcionalEIRRFDoMes) {
  const TnTabelaINSS inss = payroll::teste::TabelaINSSOficial(2026);
  const TnTabelaIRRF irrf = payroll::teste::TabelaIRRFOficial(2025);  // in force in 2026
  const auto reducao = payroll::teste::ReducaoIRRFOficial2026();
  const TnResultadoRescisao r = CalcularVerbasRescisao(Dispensa2026(inss, irrf, reducao));
  EXPECT_EQ(r.dataProjetada, Dia(26, 12, 2026));
  EXPECT_EQ(r.avos13, 11);      // January to November (20 days of it)
  EXPECT_EQ(r.avos13Aviso, 1);  // December's 26 projected days
  EsperarItens(r,
               {
                   {kEventoSaldoSalario, "4666.67"},  // 7.000,00 × 20 / 30
                   {kEventoAvisoPrevio, "8400.00"},   // 7.000,00 × 36 / 30
                   {kEventoDecimoTerceiro, "6416.67"},  // 11/12
                   {kEvento13Indenizado, "583.33"},     // 1/12
                   {kEventoDescontoAdiantamento13, "3500.00"},
                   {kEventoFeriasIndenizadas, "7000.00"},
                   {kEventoFeriasIndenizadasUmTerco, "2333.33"},
                   // 7/12 = 17,5 days: 4.083,33 and its third 1.361,11, of
                   // which the notice's 2/12 are what the whole holds beyond
                   // the 12,5 days to the termination (2.916,67 + 972,22).
                   {kEventoFeriasProporcionais, "2916.67"},
                   {kEventoFeriasProporcionaisTerco, "972.22"},
                   {kEventoFeriasAviso, "1166.66"},
                   {kEventoFeriasAvisoTerco, "388.89"},
                   // 1.621,00 × 7,5% + 1.281,84 × 9% + 1.451,43 × 12% + 312,40 × 14% = 454,8482
                   {kEventoINSS, "454.85"},
                   // the 13th apart on 7.000,00: 781,5144
                   {kEventoINSS13, "781.51"},
                   // the month's income 7.000,00 + 4.666,67 less INSS 781,51 +
                   // 454,85: 10.430,31 × 27,5% - 908,73 = 1.959,61, no
                   // reduction above 7.350,00, less the 754,74 of 05/11
                   {kEventoIRRF, "1204.87"},
                   // exclusive: (7.000,00 - 781,51) × 27,5% - 908,73 = 801,35,
                   // less the reduction 978,62 - 0,133145 × 7.000,00 = 46,61
                   {kEventoIRRF13, "754.74"},
                   {kEventoTotalProventos, "34844.44"},
                   {kEventoTotalDescontos, "6695.97"},
                   {kEventoLiquido, "28148.47"},
                   // FGTS 8%: the salary balance, the 13th beyond the first
                   // instalment (2.916,67), the notice and its twelfth
                   {kEventoFGTS, "373.33"},
                   {kEventoFGTS13, "233.33"},
                   {kEventoFGTSAviso, "672.00"},
                   {kEventoFGTSAviso13, "46.67"},
                   // 40% of 16.000,00 + 606,66 + 718,67 = 17.325,33
                   {kEventoMultaFGTS, "6930.13"},
               },
               "Dispensa 2026");
  EXPECT_EQ(r.Item(kEventoIRRF)->base, D("4666.67"));
  EXPECT_EQ(r.Item(kEventoIRRF13)->base, D("7000.00"));
  EXPECT_EQ(r.fgts.remMes13, D("2916.67"));
  EXPECT_EQ(r.fgts.valorMes, D("606.66"));
  EXPECT_EQ(r.fgts.valorInden, D("718.67"));
  EXPECT_EQ(r.fgts.remMulta, D("17325.33"));
}

// The same dismissal when no FGTS was recorded with the first instalment
// (Lei 8.036/1990 art. 15: the deposit follows the payment; none followed
// it here): the termination deposits on the whole 13th, 8% of 6.416,67 =
// 513,33 and of the notice's 583,33 = 46,67, 560,00 in all; the fine 40%
// of 16.000,00 + (373,33 + 513,33) + 718,67 = 17.605,33: 7.042,13. The
// other items are those of the case above.
TEST(CalculoRescisao, DispensaDe2026SemFGTSDaPrimeiraParcela) {
  const TnTabelaINSS inss = payroll::teste::TabelaINSSOficial(2026);
  const TnTabelaIRRF irrf = payroll::teste::TabelaIRRFOficial(2025);  // in force in 2026
  const auto reducao = payroll::teste::ReducaoIRRFOficial2026();
  TnEntradaRescisao e = Dispensa2026(inss, irrf, reducao);
  e.baseFGTS13Paga = D("0");
  const TnResultadoRescisao r = CalcularVerbasRescisao(e);
  EsperarItens(r, {{kEventoFGTS13, "513.33"}, {kEventoFGTSAviso13, "46.67"}, {kEventoMultaFGTS, "7042.13"}},
               "Dispensa 2026 sem FGTS da primeira parcela");
  EXPECT_EQ(r.fgts.remMes13, D("6416.67"));
  EXPECT_EQ(r.fgts.remMulta, D("17605.33"));
  // What the worker is paid does not change with the deposit.
  EXPECT_EQ(r.Valor(kEventoLiquido), D("28148.47"));
}

// Example of an agreement (CLT art. 484-A): admitted 10/03/2020, salary
// 2.700,00 (day 90,00, twelfth 225,00), notice indemnified, given and ended
// 04/11/2025: 5 full years give 45 days, halved to 23 (art. 484-A I a),
// projected to 27/11/2025; paid 14/11/2025; fine 20% (art. 484-A I b).
// Receipt of 2025/26: 8/12 to the termination and 1/12 of the notice, 22,5 days.
TEST(CalculoRescisao, AcordoComMultaPelaMetade) {
  const TnTabelaINSS inss = payroll::teste::TabelaINSSOficial(2025);
  const TnTabelaIRRF irrf = payroll::teste::TabelaIRRFOficial(2025);  // from 05/2025
  TnEntradaRescisao e;
  e.admissao = Dia(10, 3, 2020);
  e.dataRescisao = Dia(4, 11, 2025);
  e.dataPagamento = Dia(14, 11, 2025);
  e.avisoPrevio = 2;
  e.salario = D("2700.00");
  e.diasTrabalhados = 4;
  e.diasAvisoIndenizado = 23;
  e.avosFeriasProporcionais = 8;
  e.avosFeriasAviso = 1;
  e.causa = SemJustaCausa();
  e.causa.percMulta = D("20");
  e.ferias = {{Dia(10, 3, 2025), D("22.5"), D("0"), true}};
  e.saldoFGTS = D("9000.00");
  e.tabelaINSS = &inss;
  e.tabelaIRRF = &irrf;
  const TnResultadoRescisao r = CalcularVerbasRescisao(e);
  EXPECT_EQ(r.dataProjetada, Dia(27, 11, 2025));
  EXPECT_EQ(r.avos13, 10);      // November has 4 days
  EXPECT_EQ(r.avos13Aviso, 1);  // November's 27 days projected
  EsperarItens(r,
               {
                   {kEventoSaldoSalario, "360.00"},   // 4 × 90,00
                   {kEventoAvisoPrevio, "2070.00"},   // 23 × 90,00
                   {kEventoDecimoTerceiro, "2250.00"},  // 10 × 225,00
                   {kEvento13Indenizado, "225.00"},
                   {kEventoFeriasProporcionais, "1800.00"},  // 22,5 × 8/9 = 20 days
                   {kEventoFeriasProporcionaisTerco, "600.00"},
                   {kEventoFeriasAviso, "225.00"},  // 2,5 days
                   {kEventoFeriasAvisoTerco, "75.00"},
                   {kEventoINSS, "27.00"},  // 360,00 × 7,5%
                   // 2.475,00: 1.518,00 × 7,5% = 113,85 + 957,00 × 9% = 86,13
                   {kEventoINSS13, "199.98"},
                   {kEventoIRRF, "0.00"},
                   // 2.475,00 - 199,98 = 2.275,02: exempt with either deduction
                   {kEventoIRRF13, "0.00"},
                   {kEventoTotalProventos, "7605.00"},
                   {kEventoTotalDescontos, "226.98"},
                   {kEventoLiquido, "7378.02"},
               },
               "acordo");
  // Month (360,00 + 2.250,00) × 8% = 208,80; notice (2.070,00 + 225,00) × 8%
  // = 183,60; fine 20% of 9.000,00 + 208,80 + 183,60 (40% would be 3.756,96).
  EXPECT_EQ(r.fgts.valorMes, D("208.80"));
  EXPECT_EQ(r.fgts.valorInden, D("183.60"));
  EXPECT_EQ(r.fgts.remMulta, D("9392.40"));
  EXPECT_EQ(r.fgts.valorMulta, D("1878.48"));
}

// A resignation of 2026 (no fine, no withdrawal): admitted 01/09/2025,
// salary 3.600,00, worked notice of 30 days given 15/06/2026 from the next
// day, so the termination on 15/07/2026, paid 25/07/2026 (a Saturday). The
// proportional vacation is due on a resignation under a year (TST Súmula
// 261): 11/12, 27,5 days. INSS 2026: 7,5% to 1.621,00, 9% to 2.902,84.
TEST(CalculoRescisao, PedidoDeDemissaoDe2026) {
  const TnTabelaINSS inss = payroll::teste::TabelaINSSOficial(2026);
  const TnTabelaIRRF irrf = payroll::teste::TabelaIRRFOficial(2025);
  const auto reducao = payroll::teste::ReducaoIRRFOficial2026();
  TnEntradaRescisao e;
  e.admissao = Dia(1, 9, 2025);
  e.dataRescisao = Dia(15, 7, 2026);
  e.dataPagamento = Dia(25, 7, 2026);
  e.avisoPrevio = 1;
  e.salario = D("3600.00");
  e.diasTrabalhados = 15;
  e.avosFeriasProporcionais = 11;
  e.causa.saldoSalario = e.causa.decimo13Proporcional = e.causa.feriasProporcionais = true;
  e.ferias = {{Dia(1, 9, 2025), D("27.5"), D("0"), true}};
  e.tabelaINSS = &inss;
  e.tabelaIRRF = &irrf;
  e.reducoesIRRF = reducao;
  const TnResultadoRescisao r = CalcularVerbasRescisao(e);
  EXPECT_EQ(r.avos13, 7);  // July's 15 days count
  EsperarItens(r,
               {
                   {kEventoSaldoSalario, "1800.00"},
                   {kEventoDecimoTerceiro, "2100.00"},
                   {kEventoFeriasProporcionais, "3300.00"},
                   {kEventoFeriasProporcionaisTerco, "1100.00"},
                   {kEventoAvisoPrevio, "0.00"},
                   // 121,575 + 179,00 × 9% = 137,685, half up (half-even would give 137,68)
                   {kEventoINSS, "137.69"},
                   // 121,575 + 479,00 × 9% = 164,685
                   {kEventoINSS13, "164.69"},
                   {kEventoIRRF, "0.00"},
                   {kEventoIRRF13, "0.00"},
                   {kEventoTotalProventos, "8300.00"},
                   {kEventoLiquido, "7997.62"},
               },
               "pedido de demissão");
  EXPECT_EQ(r.fgts.valorMes, D("312.00"));  // (1.800,00 + 2.100,00) × 8%
  EXPECT_EQ(r.fgts.valorInden, D("0.00"));
  EXPECT_EQ(r.fgts.valorMulta, D("0.00"));
}

// A worker admitted 01/06/2021 whose termination on 31/03/2025 (30 days of
// salary balance) is paid 10/04/2025, by the 2025 INSS and the 02/2024 IRRF.
TnEntradaRescisao TerminoEmMarco(const char* salario, const TnTabelaINSS& inss, const TnTabelaIRRF& irrf) {
  TnEntradaRescisao e;
  e.admissao = Dia(1, 6, 2021);
  e.dataRescisao = Dia(31, 3, 2025);
  e.dataPagamento = Dia(10, 4, 2025);
  e.salario = D(salario);
  e.diasTrabalhados = 30;
  e.tabelaINSS = &inss;
  e.tabelaIRRF = &irrf;
  return e;
}

// One worker under each cause, with the flags the delivered causes carry for
// more than a year of service: admitted 01/06/2021, salary 3.000,00 (day
// 100,00, twelfth 250,00), termination 31/03/2025 (30 days, 3/12 of 13th),
// receipts of 2023/24 due (30 days) and of 2024/25 proportional (10/12, plus
// 1/12 when an indemnified notice projects past 15/04: 27,5 days). FGTS
// balance 10.000,00; FGTS of the month (3.000,00 + 750,00) × 8% = 300,00.
TEST(CalculoRescisao, CadaCausaPagaOQueSuasMarcasDizem) {
  const TnTabelaINSS inss = payroll::teste::TabelaINSSOficial(2025);
  const TnTabelaIRRF irrf = payroll::teste::TabelaIRRFOficial(2024);
  struct Caso {
    const char* nota;
    bool aviso, d13, d13Ind, vencidas, prop, reavido;
    int avisoPrevio, diasAviso, diasReavido;
    const char* diasProp;
    int avosAviso;
    const char* multa;
    // expected
    const char *saldo, *avisoValor, *reav, *decimo, *decimoInd, *venc, *propValor, *feriasAviso, *valorMulta;
  };
  const Caso casos[] = {
      // 39 days to 09/05: April counts for the 13th; FGTS of the notice
      // (3.900,00 + 250,00) × 8% = 332,00; 40% of 10.632,00.
      {"sem justa causa", true, true, true, true, true, false, 2, 39, 0, "27.5", 1, "40", "3000.00", "3900.00", "0.00",
       "750.00", "250.00", "3000.00", "2500.00", "250.00", "4252.80"},
      // Notice halved to 20 days, to 20/04; (2.000,00 + 250,00) × 8% = 180,00; 20% of 10.480,00.
      {"acordo", true, true, true, true, true, false, 2, 20, 0, "27.5", 1, "20", "3000.00", "2000.00", "0.00",
       "750.00", "250.00", "3000.00", "2500.00", "250.00", "2096.00"},
      // Just cause: the salary balance and the due vacation only (CLT art. 482).
      {"justa causa", false, false, false, true, false, false, 1, 0, 0, "25", 0, "0", "3000.00", "0.00", "0.00", "0.00",
       "0.00", "3000.00", "0.00", "0.00", "0.00"},
      {"pedido de demissão", false, true, false, true, true, false, 1, 0, 0, "25", 0, "0", "3000.00", "0.00", "0.00",
       "750.00", "0.00", "3000.00", "2500.00", "0.00", "0.00"},
      // The notice not worked by the employee deducted (CLT art. 487 §2).
      {"pedido de demissão sem cumprir o aviso", false, true, false, true, true, true, 3, 0, 30, "25", 0, "0",
       "3000.00", "0.00", "3000.00", "750.00", "0.00", "3000.00", "2500.00", "0.00", "0.00"},
      {"término do contrato a termo", false, true, false, true, true, false, 1, 0, 0, "25", 0, "0", "3000.00", "0.00",
       "0.00", "750.00", "0.00", "3000.00", "2500.00", "0.00", "0.00"},
      {"falecimento", false, true, false, true, true, false, 1, 0, 0, "25", 0, "0", "3000.00", "0.00", "0.00",
       "750.00", "0.00", "3000.00", "2500.00", "0.00", "0.00"},
      // An indemnified notice the cause does not pay is not paid.
      {"aviso indenizado que a causa não paga", false, true, true, true, true, false, 2, 39, 0, "25", 0, "0",
       "3000.00", "0.00", "0.00", "750.00", "0.00", "3000.00", "2500.00", "0.00", "0.00"},
  };
  for (const Caso& c : casos) {
    TnEntradaRescisao e = TerminoEmMarco("3000.00", inss, irrf);
    e.avisoPrevio = c.avisoPrevio;
    e.diasAvisoIndenizado = c.diasAviso;
    e.diasAvisoReavido = c.diasReavido;
    e.avosFeriasProporcionais = 10;
    e.avosFeriasAviso = c.avosAviso;
    e.causa.avisoIndenizado = c.aviso;
    e.causa.avisoReavido = c.reavido;
    e.causa.decimo13Proporcional = c.d13;
    e.causa.decimo13Indenizado = c.d13Ind;
    e.causa.feriasVencidas = c.vencidas;
    e.causa.feriasProporcionais = c.prop;
    e.causa.percMulta = D(c.multa);
    e.ferias = {{Dia(1, 6, 2023), D("30"), D("0"), false}, {Dia(1, 6, 2024), D(c.diasProp), D("0"), true}};
    e.saldoFGTS = D("10000.00");
    const TnResultadoRescisao r = CalcularVerbasRescisao(e);
    EsperarItens(r,
                 {{kEventoSaldoSalario, c.saldo},
                  {kEventoAvisoPrevio, c.avisoValor},
                  {kEventoAvisoReavido, c.reav},
                  {kEventoDecimoTerceiro, c.decimo},
                  {kEvento13Indenizado, c.decimoInd},
                  {kEventoFeriasIndenizadas, c.venc},
                  {kEventoFeriasProporcionais, c.propValor},
                  {kEventoFeriasAviso, c.feriasAviso}},
                 c.nota);
    EXPECT_EQ(r.fgts.valorMulta, D(c.valorMulta)) << c.nota;
    // The net is what is earned less what is deducted.
    EXPECT_EQ(r.liquido, r.proventos + r.outrosProventos - r.descontos) << c.nota;
  }
}

// The double days of a period whose concession ran out are paid once more
// with their third (CLT art. 137).
TEST(CalculoRescisao, FeriasEmDobro) {
  const TnTabelaINSS inss = payroll::teste::TabelaINSSOficial(2025);
  const TnTabelaIRRF irrf = payroll::teste::TabelaIRRFOficial(2024);
  TnEntradaRescisao e = TerminoEmMarco("3000.00", inss, irrf);
  e.causa.feriasVencidas = true;
  e.ferias = {{Dia(1, 6, 2022), D("30"), D("30"), false}, {Dia(1, 6, 2023), D("30"), D("0"), false}};
  const TnResultadoRescisao r = CalcularVerbasRescisao(e);
  EsperarItens(r,
               {{kEventoFeriasIndenizadas, "6000.00"},  // both periods, 60 days
                {kEventoFeriasIndenizadasUmTerco, "2000.00"},
                {kEventoFeriasIndenizadasDobro, "3000.00"},  // 30 days once more
                {kEventoFeriasIndenizadasDobroUmTerco, "1000.00"},
                {kEventoINSS, "253.41"},  // the vacation is outside the base: INSS of 3.000,00
                {kEventoTotalProventos, "15000.00"}},
               "dobro");
}

// The IRRF of the month with dependants (189,59 each, 02/2024 table) and a
// judicial alimony of 30% of the earnings less INSS; only the salary
// balance of 5.000,00 is paid. INSS 2025 of 5.000,00: 113,85 + 114,8292 +
// 167,634 + 809,17 × 14% = 509,597 -> 509,60.
TEST(CalculoRescisao, DependentesEPensao) {
  const TnTabelaINSS inss = payroll::teste::TabelaINSSOficial(2025);
  const TnTabelaIRRF irrf = payroll::teste::TabelaIRRFOficial(2024);
  struct Caso {
    const char* nota;
    int dependentes;
    const char *pensao, *valorPensao, *irrf, *deducao, *baseLiquido;
  };
  const Caso casos[] = {
      // 509,60 + 2 × 189,59 = 888,78 beats 564,80: (5.000,00 - 888,78) × 22,5% - 662,77 = 262,2545
      {"dois dependentes", 2, "0", "0.00", "262.25", "509.60", "2"},
      // (5.000,00 - 509,60) × 30% = 1.347,12; deductions 2.235,90: 2.764,10 × 7,5% - 169,44 = 37,8675
      {"dois dependentes e pensão", 2, "30", "1347.12", "37.87", "1856.72", "2"},
      // The simplified 564,80 beats 509,60: 4.435,20 × 22,5% - 662,77 = 335,15
      {"sem dependentes", 0, "0", "0.00", "335.15", "564.80", "0"},
  };
  for (const Caso& c : casos) {
    TnEntradaRescisao e = TerminoEmMarco("5000.00", inss, irrf);
    e.dependentesIRRF = c.dependentes;
    e.percentualPensao = D(c.pensao);
    const TnResultadoRescisao r = CalcularVerbasRescisao(e);
    EsperarItens(r,
                 {{kEventoINSS, "509.60"},
                  {kEventoPensaoAlimenticia, c.valorPensao},
                  {kEventoIRRF, c.irrf},
                  {kEventoDeducaoIRRF, c.deducao}},
                 c.nota);
    EXPECT_EQ(r.Item(kEventoLiquido)->base, D(c.baseLiquido)) << c.nota;
  }
}

// One INSS in the month: the month's other results enter the base under one
// ceiling (8.157,41 in 2025: 951,6344 -> 951,63), less what they withheld.
TEST(CalculoRescisao, TetoDoINSSComOutrosPagamentosDoMes) {
  const TnTabelaINSS inss = payroll::teste::TabelaINSSOficial(2025);
  const TnTabelaIRRF irrf = payroll::teste::TabelaIRRFOficial(2024);
  struct Caso {
    const char *salario, *outrosBase, *outrosINSS, *esperado;
  };
  const Caso casos[] = {
      {"8000.00", "0", "0", "929.60"},  // 113,85 + 114,8292 + 167,634 + 3.809,17 × 14%
      {"8000.00", "2000.00", "157.23", "794.40"},  // 951,63 - 157,23 (113,85 + 482,00 × 9%)
      {"1000.00", "2000.00", "157.23", "96.18"},  // 3.000,00: 113,85 + 114,8292 + 206,12 × 12% = 253,41 - 157,23
      {"1000.00", "9000.00", "951.63", "0.00"},     // the other pay reached the ceiling already
  };
  for (const Caso& c : casos) {
    TnEntradaRescisao e = TerminoEmMarco(c.salario, inss, irrf);
    e.outrosBaseINSS = D(c.outrosBase);
    e.outrosINSS = D(c.outrosINSS);
    EXPECT_EQ(CalcularVerbasRescisao(e).valorINSS, D(c.esperado)) << c.salario << " + " << c.outrosBase;
  }
}

// The additional 10% of LC 110/2001 only up to the cause's date (ended by
// Lei 13.932/2019 from 01/01/2020).
TEST(CalculoRescisao, AdicionalDaMultaAteADataLimite) {
  const std::pair<TnData, const char*> casos[] = {
      {Dia(30, 12, 2019), "500.00"}, {Dia(31, 12, 2019), "500.00"}, {Dia(2, 1, 2020), "400.00"}};
  for (auto [data, multa] : casos) {
    TnEntradaRescisao e;
    e.admissao = Dia(1, 6, 2015);
    e.dataRescisao = data;
    e.dataPagamento = data.SomarDias(10);
    e.causa.saldoSalario = false;
    e.causa.percMulta = D("40");
    e.causa.percAdicMulta = D("10");
    e.causa.limiteAdicMulta = Dia(31, 12, 2019);
    e.saldoFGTS = D("1000.00");
    EXPECT_EQ(CalcularVerbasRescisao(e).fgts.valorMulta, D(multa)) << data.ParaTextoBR();
  }
}

// The 13th's twelfths: a month of 15 days or more counts; the notice's
// projection adds its own, across a year's end.
TEST(CalculoRescisao, AvosDoDecimoTerceiro) {
  struct Caso {
    TnData admissao, rescisao, projetada;
    int ano, aviso;
  };
  const Caso casos[] = {
      {Dia(1, 6, 2021), Dia(28, 2, 2025), Dia(8, 4, 2025), 2, 1},
      {Dia(10, 3, 2020), Dia(4, 11, 2025), Dia(27, 11, 2025), 10, 1},
      {Dia(17, 2, 2025), Dia(14, 5, 2025), Dia(14, 5, 2025), 2, 0},  // February 12 days, May 14 days
      {Dia(13, 2, 2025), Dia(15, 5, 2025), Dia(15, 5, 2025), 4, 0},  // February 16 days, May 15
      {Dia(1, 1, 2020), Dia(10, 12, 2025), Dia(18, 1, 2026), 11, 2},  // December and January of 2026
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Avos13NoAno(c.admissao, c.rescisao), c.ano) << c.rescisao.ParaTextoBR();
    EXPECT_EQ(Avos13Projetados(c.admissao, c.rescisao, c.projetada), c.aviso) << c.rescisao.ParaTextoBR();
  }
}

}  // namespace
}  // namespace nCalculoRescisao_U_test
}  // namespace payroll

namespace payroll {
namespace nCalculoRescisao_U_test {
namespace {

// A raise's complementary termination: dismissed 15/04/2025 with 30 days of
// indemnified notice on 2.000,00, the raise of 6 % in effect from
// 01/03/2025. The salary balance and the notice are calculated again on
// 2.120,00 and pay what they add to the normal termination: 1.060,00 -
// 1.000,00 = 60,00 and 2.120,00 - 2.000,00 = 120,00; what adds nothing
// (the 13th's advance deducted again) is not paid.
TEST(CalculoRescisao, ComplementarDeDissidio) {
  const TnTabelaINSS inss = payroll::teste::TabelaINSSOficial(2025);
  const TnTabelaIRRF irrf = payroll::teste::TabelaIRRFOficial(2025);
  TnEntradaRescisao e;
  e.admissao = Dia(1, 1, 2024);
  e.dataRescisao = Dia(15, 4, 2025);
  e.dataPagamento = Dia(30, 5, 2025);
  e.avisoPrevio = 2;  // indemnified
  e.salario = D("2120.00");
  e.diasTrabalhados = 15;
  e.diasAvisoIndenizado = 30;
  e.causa.saldoSalario = e.causa.avisoIndenizado = true;
  e.tabelaINSS = &inss;
  e.tabelaIRRF = &irrf;
  e.complementar = true;
  e.diferencasDissidio = true;
  e.pagoAnteriores = {{kEventoSaldoSalario, D("1000.00")}, {kEventoAvisoPrevio, D("2000.00")}};
  const TnResultadoRescisao r = CalcularVerbasRescisao(e);
  EXPECT_EQ(r.Valor(kEventoSaldoSalario), D("60.00"));
  EXPECT_EQ(r.Valor(kEventoAvisoPrevio), D("120.00"));
  EXPECT_EQ(r.baseINSS, D("60.00"));
  // Without the raise's switch a complementary termination pays its movements only.
  e.diferencasDissidio = false;
  const TnResultadoRescisao s = CalcularVerbasRescisao(e);
  EXPECT_EQ(s.Item(kEventoSaldoSalario), nullptr);
  EXPECT_EQ(s.Item(kEventoAvisoPrevio), nullptr);
}

}  // namespace
}  // namespace nCalculoRescisao_U_test
}  // namespace payroll
