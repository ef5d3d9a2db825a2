#include "nReciboFerias_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/testsupport/nTabelasOficiaisTeste_U.h"

namespace payroll {
namespace nReciboFerias_U_test {

using namespace fw;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }
TnData Dt(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

// The official tables the receipts below are worked by hand with.
struct TnTabelas {
  TnTabelaINSS inss2024 = payroll::teste::TabelaINSSOficial(2024);
  TnTabelaINSS inss2025 = payroll::teste::TabelaINSSOficial(2025);
  TnTabelaIRRF irrf2024 = payroll::teste::TabelaIRRFOficial(2024);
  TnTabelaIRRF irrf2025 = payroll::teste::TabelaIRRFOficial(2025);
};
const TnTabelas& Tabelas() {
  static const TnTabelas t;
  return t;
}

// A receipt of `dias` days from `inicio` with the sold days after them.
TnEntradaRecibo Recibo(const char* salario, TnData inicio, int dias, int abono = 0) {
  TnEntradaRecibo e;
  e.salarioMensal = D(salario);
  e.salarioHora = D(salario).Dividir(220, 10);
  e.inicioFerias = inicio;
  e.fimFerias = inicio.SomarDias(dias + abono - 1);
  e.dataAbono = abono ? inicio.SomarDias(dias) : TnData();
  e.diasFerias = dias;
  e.diasAbono = abono;
  e.dataPgto = inicio.SomarDias(-4);
  e.tabelaINSS = [](TnData mes) -> const TnTabelaINSS& {
    return mes.Ano() <= 2024 ? Tabelas().inss2024 : Tabelas().inss2025;
  };
  e.tabelaIRRF = e.dataPgto.Ano() <= 2024 ? &Tabelas().irrf2024 : &Tabelas().irrf2025;
  return e;
}

TnDecimal Valor(const TnResultadoRecibo& r, int codigo) {
  const TnItemCalculado* i = r.contrato.Item(codigo);
  return i ? i->valor : TnDecimal();
}
TnDecimal Base(const TnResultadoRecibo& r, int codigo) {
  const TnItemCalculado* i = r.contrato.Item(codigo);
  return i ? i->base : TnDecimal();
}

// The "Base IRRF" the receipt's screen shows: the taxable base less the
// deductions other than dependants and the dependants of the net's base.
TnDecimal BaseIRRFDaTela(const TnResultadoRecibo& r, const TnTabelaIRRF& t) {
  return Base(r, kEventoFeriasBaseIRRF) -
         (Valor(r, kEventoFeriasDeducaoIRRF) + Base(r, kEventoLiquido) * t.deducaoDependente);
}

TEST(ReciboFerias, TrintaDiasComDoisDependentes) {
  // Salary 3.000,00, 30 days from Tuesday 01/07/2025, paid 27/06/2025.
  TnEntradaRecibo e = Recibo("3000.00", Dt(1, 7, 2025), 30);
  e.dataPgto = Dt(27, 6, 2025);
  e.dependentesIRRF = 2;
  const TnResultadoRecibo r = CalcularReciboFerias(e);
  EXPECT_EQ(Valor(r, kEventoFeriasDias), D("3000.00"));   // 3.000,00 / 30 x 30
  EXPECT_EQ(Valor(r, kEventoFeriasUmTerco), D("1000.00"));  // 3.000,00 / 3
  // 07/2025: 1.518,00 x 7,5% = 113,85 + 1.275,88 x 9% = 114,8292 + 1.206,12 x 12% = 144,7344 -> 373,41
  EXPECT_EQ(Valor(r, kEventoFeriasINSS), D("373.41"));
  // 4.000,00 - 373,41 - 2 x 189,59 = 3.247,41 x 15% - 394,16 = 92,95
  // (simplified: 4.000,00 - 607,20 = 3.392,80 x 15% - 394,16 = 114,76, larger)
  EXPECT_EQ(Valor(r, kEventoFeriasIRRF), D("92.95"));
  EXPECT_FALSE(r.irrf.simplificado);
  EXPECT_EQ(Valor(r, kEventoLiquido), D("3533.64"));  // 4.000,00 - 373,41 - 92,95
  EXPECT_EQ(Valor(r, kEventoTotalProventos), D("4000.00"));
  EXPECT_EQ(Valor(r, kEventoTotalDescontos), D("466.36"));
  EXPECT_EQ(r.contrato.impostos.baseFGTS, D("4000.00"));
  EXPECT_EQ(Base(r, kEventoFeriasBaseINSS), D("4000.00"));
  EXPECT_EQ(Base(r, kEventoLiquido), D("2"));
  EXPECT_EQ(BaseIRRFDaTela(r, Tabelas().irrf2025), D("3247.41"));
  ASSERT_EQ(r.meses.size(), 1u);
  EXPECT_EQ(r.meses[0].dias, 30);
  bool memoria = false;
  for (const auto& m : r.contrato.memoria) memoria |= m.descricao == "Férias: 3.000,00 / 30 x 30 = 3.000,00";
  EXPECT_TRUE(memoria);
}

TEST(ReciboFerias, SemDependentesODescontoSimplificadoDaOMenorImposto) {
  TnEntradaRecibo e = Recibo("3000.00", Dt(1, 7, 2025), 30);
  e.dataPgto = Dt(27, 6, 2025);
  const TnResultadoRecibo r = CalcularReciboFerias(e);
  // legal: 4.000,00 - 373,41 = 3.626,59 x 15% - 394,16 = 149,83;
  // simplified: 4.000,00 - 607,20 = 3.392,80 x 15% - 394,16 = 114,76
  EXPECT_EQ(Valor(r, kEventoFeriasIRRF), D("114.76"));
  EXPECT_TRUE(r.irrf.simplificado);
  EXPECT_EQ(Valor(r, kEventoFeriasDeducaoIRRF), D("607.20"));
  EXPECT_EQ(Base(r, kEventoLiquido), D("0"));
  EXPECT_EQ(BaseIRRFDaTela(r, Tabelas().irrf2025), D("3392.80"));
  EXPECT_EQ(Valor(r, kEventoLiquido), D("3511.83"));  // 4.000,00 - 373,41 - 114,76
}

TEST(ReciboFerias, HorasExtrasNaMediaEAbonoNoFim) {
  // Salary 2.500,00 (220 hours), one dependant, 8 overtime hours at 50% in
  // each of the 12 months: 96 / 12 = 8 h x 2.500,00 / 220 x 1,5 = 136,3636 a month.
  TnEntradaRecibo e = Recibo("2500.00", Dt(4, 8, 2025), 20, 10);
  e.dataPgto = Dt(1, 8, 2025);
  e.dependentesIRRF = 1;
  e.medias.push_back({10, D("96"), {}, D("1.5"), 12});
  const TnResultadoRecibo r = CalcularReciboFerias(e);
  EXPECT_EQ(Valor(r, kEventoFeriasDias), D("1666.67"));        // 2.500,00 x 20 / 30
  EXPECT_EQ(Valor(r, kEventoFeriasMediaHoras), D("90.91"));    // 136,3636 x 20 / 30
  EXPECT_EQ(Valor(r, kEventoFeriasUmTerco), D("585.86"));      // 1.757,58 / 3
  EXPECT_EQ(Valor(r, kEventoAbonoDias), D("833.33"));          // 2.500,00 x 10 / 30
  EXPECT_EQ(Valor(r, kEventoAbonoMedias), D("45.45"));         // 136,3636 x 10 / 30
  EXPECT_EQ(Valor(r, kEventoAbonoUmTerco), D("292.93"));       // 878,78 / 3
  EXPECT_EQ(Valor(r, kEventoTotalProventos), D("3515.15"));
  // 113,85 + 825,44 x 9% = 188,14 on 2.343,44 (the sold days are out)
  EXPECT_EQ(Base(r, kEventoFeriasBaseINSS), D("2343.44"));
  EXPECT_EQ(Valor(r, kEventoFeriasINSS), D("188.14"));
  // 2.343,44 - 188,14 - 189,59 = 1.965,71, exempt (simplified 1.736,24, exempt too)
  EXPECT_EQ(Valor(r, kEventoFeriasIRRF), D("0"));
  EXPECT_EQ(Valor(r, kEventoFeriasBaseIRRF), D("1965.71"));
  EXPECT_EQ(Valor(r, kEventoLiquido), D("3327.01"));
  EXPECT_EQ(r.contrato.impostos.baseFGTS, D("2343.44"));
}

TEST(ReciboFerias, CadaMesDoGozoComASuaTabelaDeINSS) {
  // 30 days from Monday 16/12/2024 to 14/01/2025, salary 3.000,00.
  TnEntradaRecibo e = Recibo("3000.00", Dt(16, 12, 2024), 30);
  const TnResultadoRecibo r = CalcularReciboFerias(e);
  ASSERT_EQ(r.meses.size(), 2u);
  // December 16/30: 1.600,00 + 533,33 = 2.133,33; 105,90 + 721,33 x 9% = 170,82 (2024 table)
  EXPECT_EQ(r.meses[0].dias, 16);
  EXPECT_EQ(r.meses[0].baseINSS, D("2133.33"));
  EXPECT_EQ(r.meses[0].inss, D("170.82"));
  // January the rest: 1.400,00 + 466,67 = 1.866,67; 113,85 + 348,67 x 9% = 145,23 (2025 table)
  EXPECT_EQ(r.meses[1].dias, 14);
  EXPECT_EQ(r.meses[1].baseINSS, D("1866.67"));
  EXPECT_EQ(r.meses[1].inss, D("145.23"));
  EXPECT_EQ(Valor(r, kEventoFeriasINSS), D("316.05"));
}

TEST(ReciboFerias, DiasEmDobroForaDoINSSEDoFGTS) {
  // The same vacation for the period 2023 (concessive period to 31/12/2024):
  // 14 double days, 3.000,00 x 14 / 30 = 1.400,00 and its third 466,67.
  TnEntradaRecibo e = Recibo("3000.00", Dt(16, 12, 2024), 30);
  e.diasDobroFerias = 14;
  const TnResultadoRecibo r = CalcularReciboFerias(e);
  EXPECT_EQ(Valor(r, kEventoFeriasDobro), D("1400.00"));
  EXPECT_EQ(Valor(r, kEventoFeriasDobroUmTerco), D("466.67"));
  EXPECT_EQ(Valor(r, kEventoFeriasINSS), D("316.05"));  // 170,82 + 145,23, as without them
  EXPECT_EQ(r.contrato.impostos.baseFGTS, D("4000.00"));
  // the doubling is taxed by the IRRF with the vacation: 4.000,00 + 1.866,67
  EXPECT_EQ(Base(r, kEventoFeriasBaseIRRF), D("5866.67"));
}

TEST(ReciboFerias, FeriasVencidasDaRescisaoSemImpostos) {
  TnEntradaRecibo e = Recibo("3000.00", Dt(1, 9, 2025), 30);
  e.tipo = kTipoCalculoFeriasRescisao;
  e.dependentesIRRF = 1;
  const TnResultadoRecibo r = CalcularReciboFerias(e);
  EXPECT_EQ(Valor(r, kEventoFeriasIndenizadas), D("3000.00"));
  EXPECT_EQ(Valor(r, kEventoFeriasIndenizadasUmTerco), D("1000.00"));
  EXPECT_EQ(r.contrato.Item(kEventoFeriasINSS), nullptr);
  EXPECT_EQ(r.contrato.Item(kEventoFeriasIRRF), nullptr);
  EXPECT_EQ(r.contrato.impostos.baseFGTS, D("0"));
  EXPECT_EQ(Valor(r, kEventoLiquido), D("4000.00"));
}

TEST(ReciboFerias, ColetivasComDiasFracionados) {
  // 7 twelfths: 17,50 days; 3.000,00 x 17,50 / 30 = 1.750,00, one third 583,33
  TnEntradaRecibo e = Recibo("3000.00", Dt(22, 12, 2025), 18);
  e.tipo = kTipoCalculoFeriasColetivas;
  e.diasFerias = D("17.50");
  e.diasRemun = D("2.50");
  const TnResultadoRecibo r = CalcularReciboFerias(e);
  EXPECT_EQ(Valor(r, kEventoFeriasDias), D("1750.00"));
  EXPECT_EQ(Valor(r, kEventoFeriasUmTerco), D("583.33"));
  // the paid leave: 3.000,00 x 2,50 / 30 = 250,00, without third
  EXPECT_EQ(Valor(r, kEventoFeriasLicencaRemunerada), D("250.00"));
  EXPECT_EQ(Base(r, kEventoFeriasBaseINSS), D("2583.33"));
}

TEST(ReciboFerias, OpcoesDoRecibo) {
  struct Caso {
    const char* nota;
    void (*ajustar)(TnEntradaRecibo&);
    int evento;
    const char* valor;        // of the pay item
    const char* baseINSS;     // of the receipt
    const char* baseFGTS;
  };
  const Caso casos[] = {
      {"paga 1/3 apart: no third", [](TnEntradaRecibo& e) { e.pagaUmTerco = false; }, kEventoFeriasUmTerco, "0",
       "3000.00", "3000.00"},
      // 3.000,00 x 12 / 24 = 1.500,00; FGTS only
      {"13º adiantamento", [](TnEntradaRecibo& e) { e.pagaAdiantamento13 = true; }, kEventoFeriasAdiantamento13,
       "1500.00", "4000.00", "5500.00"},
      // admitted in the year: 5 twelfths, 3.000,00 x 5 / 24 = 625,00
      {"13º adiantamento proporcional",
       [](TnEntradaRecibo& e) {
         e.pagaAdiantamento13 = true;
         e.avos13 = 5;
       },
       kEventoFeriasAdiantamento13, "625.00", "4000.00", "4625.00"},
      {"adiantamento de férias descontado", [](TnEntradaRecibo& e) { e.adiantamentos = {D("500.00"), D("250.00")}; },
       kEventoFeriasDescontoAdiantamento, "750.00", "4000.00", "4000.00"},
      {"contrato sem INSS", [](TnEntradaRecibo& e) { e.calculaINSS = false; }, kEventoFeriasINSS, "0", "4000.00",
       "4000.00"},
  };
  for (const Caso& c : casos) {
    TnEntradaRecibo e = Recibo("3000.00", Dt(1, 7, 2025), 30);
    c.ajustar(e);
    const TnResultadoRecibo r = CalcularReciboFerias(e);
    EXPECT_EQ(Valor(r, c.evento), D(c.valor)) << c.nota;
    EXPECT_EQ(Base(r, kEventoFeriasBaseINSS), D(c.baseINSS)) << c.nota;
    EXPECT_EQ(r.contrato.impostos.baseFGTS, D(c.baseFGTS)) << c.nota;
    // the IRRF never takes the 13th advance: 4.000,00 or 3.000,00 taxable
    EXPECT_EQ(Base(r, kEventoFeriasBaseIRRF), D(c.baseINSS)) << c.nota;
  }
  TnEntradaRecibo e = Recibo("3000.00", Dt(1, 7, 2025), 30);
  e.adiantamentos = {D("750.00")};
  // 4.000,00 - 373,41 - 114,76 - 750,00
  EXPECT_EQ(Valor(CalcularReciboFerias(e), kEventoLiquido), D("2761.83"));
}

TEST(ReciboFerias, MediasDasVariaveis) {
  const TnDecimal hora = D("2500.00").Dividir(220, 10);
  struct Caso {
    const char* nota;
    TnMediaEvento media;
    const char* mensal;  // the average a month, rounded for the comparison
  };
  const Caso casos[] = {
      {"sem variáveis", {10, {}, {}, D("1.5"), 12}, "0.00"},
      // 96 h / 12 x 11,3636 x 1,5
      {"horas extras 50%", {10, D("96"), {}, D("1.5"), 12}, "136.36"},
      // 48 h / 12 x 11,3636 x 0,2 (a night premium of 20%)
      {"adicional noturno", {12, D("48"), {}, D("0.2"), 12}, "9.09"},
      // 2.400,00 / 12
      {"comissões em valor", {80, {}, D("2400.00"), D("1"), 12}, "200.00"},
      // a period of 7 months: 700,00 / 7
      {"período proporcional", {80, {}, D("700.00"), D("1"), 7}, "100.00"},
      // the union's divisor of 6 over its 6 largest months
      {"exceção do sindicato", {80, {}, D("900.00"), D("1"), 6}, "150.00"},
      {"divisor zero", {80, {}, D("900.00"), D("1"), 0}, "0.00"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ArredondarCentavos(MediaMensalHoras(c.media, hora) + MediaMensalValores(c.media)), D(c.mensal))
        << c.nota;
}

TEST(ReciboFerias, AbonoNoInicioOuNoFimMudaOsMesesDoGozo) {
  struct Caso {
    const char* nota;
    bool abonoNoInicio;
    std::size_t meses;
    int diasPrimeiroMes;
  };
  // 20 days and 10 sold, the receipt from 22/07/2025 to 20/08/2025
  const Caso casos[] = {
      {"abono no início: gozo de 01/08 a 20/08", true, 1, 20},
      {"abono no fim: gozo de 22/07 a 10/08", false, 2, 10},
  };
  for (const Caso& c : casos) {
    TnEntradaRecibo e = Recibo("3000.00", Dt(22, 7, 2025), 20, 10);
    if (c.abonoNoInicio) e.dataAbono = e.inicioFerias;
    const TnResultadoRecibo r = CalcularReciboFerias(e);
    ASSERT_EQ(r.meses.size(), c.meses) << c.nota;
    EXPECT_EQ(r.meses[0].dias, c.diasPrimeiroMes) << c.nota;
    EXPECT_EQ(Base(r, kEventoFeriasBaseINSS), D("2666.67")) << c.nota;  // 2.000,00 + 666,67
  }
}

TEST(ReciboFerias, SemDiasOuSemTabelaFalha) {
  TnEntradaRecibo e = Recibo("3000.00", Dt(1, 7, 2025), 30);
  e.diasFerias = 0;
  EXPECT_THROW(CalcularReciboFerias(e), EnCalculoContrato);
  e = Recibo("3000.00", Dt(1, 7, 2025), 30);
  e.tabelaIRRF = nullptr;
  EXPECT_THROW(CalcularReciboFerias(e), EnCalculoContrato);
}

}  // namespace
}  // namespace nReciboFerias_U_test
}  // namespace payroll
