#include "nCalculoPorTipo_U.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/testsupport/nTipoCalculoTeste_U.h"

namespace payroll {
namespace nCalculoPorTipo_U_test {

using namespace fw;
using namespace payroll::teste;

namespace {

using T = TnTipoCalculoFolha;
using teste::D;
using teste::Dia;

class CalculoPorTipoTeste : public teste::TnTesteTipoCalculo {
 protected:
  std::string Memoria(int periodo, int contrato) {
    auto ds = Conexao().Abrir(
        "SELECT DESCFORMULA FROM MEMORIACALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = :P AND "
        "CODIGOFUNCCONTR = :C ORDER BY SEQ",
        {{"P", periodo}, {"C", contrato}});
    std::string t;
    for (ds->First(); !ds->Eof(); ds->Next()) t += ds->Fields(0).ComoString() + "\n";
    return t;
  }
};

// Admitted on 01/03/2026 at 3.000,00, no variable pay, no dependants:
// twelfths March to December, 10/12; the 13th is 2.500,00.
//   first instalment (11/2026): 3.000,00 x 10 / 24 = 1.250,00; no INSS nor
//     IRRF; FGTS 1.250,00 x 8% = 100,00
//   second (12/2026): 2.500,00; INSS 1.621,00 x 7,5% = 121,575 + 879,00 x
//     9% = 79,11 -> 200,685 -> 200,69; IRRF base 2.500,00 - 200,69 =
//     2.299,31, exempt; FGTS on the 1.250,00 not yet deposited: 100,00;
//     net 2.500,00 - 1.250,00 - 200,69 = 1.049,31
TEST_P(CalculoPorTipoTeste, PrimeiraESegundaParcelaDo13) {
  Contrato(4, Dia(1, 3, 2026), "3000.00");
  Periodo(3, T::tcMensal, Dia(1, 11, 2026), Dia(4, 12, 2026));
  Periodo(4, T::tcAdiantamento13, Dia(1, 11, 2026), Dia(30, 11, 2026));
  Periodo(5, T::tc13Integral, Dia(1, 12, 2026), Dia(18, 12, 2026));
  Calcular(4);
  EXPECT_EQ(Itens(4, 4), "30,10.00,1250.00;5020,0.00,1250.00;5021,0.00,1250.00;5022,0.00,0.00;5023,0.00,0.00;"
                         "5031,8.00,100.00;");
  EXPECT_EQ(Valor(4, 4, kEventoFGTS13, "BASEEVENTO"), "1250,00");
  for (auto [coluna, valor] : {std::pair{"BASEFGTS13", "1250,00"}, {"VALORFGTS13", "100,00"},
                               {"BASEFGTS13ADTO", "1250,00"}, {"BASEINSS13FUNC", "0,00"}, {"VALORFGTSNORM", "0,00"}})
    EXPECT_EQ(Imposto(4, 4, coluna), valor) << coluna;

  Calcular(5, true);
  EXPECT_EQ(Itens(5, 4), "31,10.00,2500.00;33,0.00,1250.00;72,8.03,200.69;73,0.00,0.00;5020,0.00,1049.31;"
                         "5021,0.00,2500.00;5022,0.00,0.00;5023,0.00,1450.69;5031,8.00,100.00;");
  EXPECT_EQ(Valor(5, 4, kEventoIRRF13, "BASEEVENTO"), "2299,31");
  EXPECT_EQ(Valor(5, 4, kEventoFGTS13, "BASEEVENTO"), "1250,00");
  for (auto [coluna, valor] : {std::pair{"BASEINSS13FUNC", "2500,00"}, {"VALORINSS13", "200,69"},
                               {"BASEFGTS13", "1250,00"}, {"VALORFGTS13", "100,00"}, {"BASEFGTS13ADTO", "0,00"},
                               {"BASEINSSFUNC", "0,00"}, {"REMUNERACAO", "2500,00"}})
    EXPECT_EQ(Imposto(5, 4, coluna), valor) << coluna;
  // The memory tells the twelfths, each bracket and the regime.
  const std::string memoria = Memoria(5, 4);
  for (const char* linha :
       {"Avos do 13º Salário: 10/12 (meses com 15 dias ou mais de trabalho: 03, 04, 05, 06, 07, 08, 09, 10, 11, 12/2026)",
        "INSS 13º faixa 1: 1.621,00 x 7,5% = 121,5750", "INSS 13º faixa 2: 879,00 x 9% = 79,1100",
        "INSS 13º: base 2.500,00 = 200,69", "IRRF 13º: rendimentos 2.500,00",
        "IRRF 13º deduções legais: INSS 200,69 + 0 dependente(s) x 189,59 + pensão 0,00 = 200,69; base 2.299,31, "
        "isenta (até 2.428,80)",
        "IRRF 13º desconto simplificado 607,20; base 1.892,80, isenta (até 2.428,80)",
        "IRRF 13º: as deduções legais são as mais favoráveis", "FGTS 13º: 1.250,00 x 8% = 100,00",
        "Líquido: 2.500,00 + 0,00 - 1.450,69 = 1.049,31"})
    EXPECT_NE(memoria.find(std::string(linha) + "\n"), std::string::npos) << linha << "\n" << memoria;
  // The monthly payroll of November has no 13th-salary item.
  Calcular(3);
  EXPECT_EQ(Valor(3, 4, kEventoSalario), "3000,00");
  EXPECT_EQ(Valor(3, 4, kEventoAdiantamento13), "-");
  EXPECT_EQ(Valor(3, 4, kEventoDecimoTerceiro), "-");
}

// The 13th salary of December 2026 (twelve twelfths unless said):
//   5: 8.000,00; INSS 121,575 + 1.281,84 x 9% + 1.451,43 x 12% + 3.645,73 x
//      14% = 921,5144 -> 921,51; IRRF legal 8.000,00 - 921,51 = 7.078,49
//      (the simplified 7.392,80 is worse) x 27,5% - 908,73 = 1.037,85
//   6: the same with one IRRF dependant: 6.888,90 x 27,5% - 908,73 = 985,72
//   7: 2.200,00 admitted in 01/2026, variable pay of 578,85 in the monthly
//      periods before December (overtime 150,00 + 300,00 + 100,00, DSR
//      28,85; salary and absences do not count): 578,85 / 11 months = 52,62;
//      INSS on 2.252,62: 121,575 + 631,62 x 9% = 178,42; IRRF exempt
TEST_P(CalculoPorTipoTeste, DecimoTerceiroComImpostosEMedias) {
  Contrato(5, Dia(1, 1, 2025), "8000.00");
  Contrato(6, Dia(1, 1, 2025), "8000.00");
  Inserir("DEPENDENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 6}, {"CODIGODEPEND", 1}, {"NOMEDEPEND", "Filha"},
                         {"DATANASC", Dia(1, 1, 2010)}, {"PARENTESCO", "11"}, {"EHDEPENDENTEIR", "1"}});
  Contrato(7, Dia(1, 1, 2026), "2200.00");
  const std::tuple<int, int, std::vector<std::pair<int, const char*>>> mensais[] = {
      {11, 1, {{kEventoSalario, "2200"}, {kEventoHoraExtra50, "150"}, {kEventoINSS, "180"}}},
      {12, 6, {{kEventoHoraExtra50, "300"}, {kEventoDSRVariaveis, "28.85"}, {kEventoFaltasDias, "73.33"}}},
      {13, 11, {{kEventoHoraExtra50, "100"}}},
  };
  for (const auto& [codigo, mes, itens] : mensais) {
    Periodo(codigo, T::tcMensal, Dia(1, mes, 2026), Dia(5, mes + 1, 2026));
    for (auto [evento, valor] : itens)
      Inserir("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", codigo}, {"CODIGOFUNCCONTR", 7},
                                {"CODIGOEVENTO", evento}, {"VALOREVENTO", D(valor)}, {"ORIGEMDADO", 1}});
  }
  Periodo(5, T::tc13Integral, Dia(1, 12, 2026), Dia(18, 12, 2026));
  Calcular(5);
  struct Caso {
    int contrato, evento;
    const char *valor, *base;
  };
  const Caso casos[] = {
      {5, kEventoDecimoTerceiro, "8000,00", "8000,00"}, {5, kEventoINSS13, "921,51", "8000,00"},
      {5, kEventoIRRF13, "1037,85", "7078,49"},          {5, kEventoLiquido, "6040,64", "0,00"},
      {5, kEventoMedias13, "-", "-"},                    {5, kEventoDescontoAdiantamento13, "-", "-"},
      {6, kEventoIRRF13, "985,72", "6888,90"},           {6, kEventoLiquido, "6092,77", "1,00"},
      {7, kEventoDecimoTerceiro, "2200,00", "2200,00"},  {7, kEventoMedias13, "52,62", "52,62"},
      {7, kEventoINSS13, "178,42", "2252,62"},           {7, kEventoIRRF13, "0,00", "2074,20"},
      {7, kEventoFGTS13, "180,21", "2252,62"},           {7, kEventoLiquido, "2074,20", "0,00"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Valor(5, c.contrato, c.evento), c.valor) << c.contrato << "/" << c.evento;
    EXPECT_EQ(Valor(5, c.contrato, c.evento, "BASEEVENTO"), c.base) << c.contrato << "/" << c.evento;
  }
  EXPECT_EQ(Valor(5, 7, kEventoMedias13, "REFEREVENTO"), "12,00");
}

// The advance of May 2026 (40% of the establishment unless the contract has
// its own percentage), then the month discounts it:
//   9: 3.000,00 x 40% = 1.200,00
//  10: does not receive advances; 11: 50% = 1.500,00
//  12: admitted on 18/05, 14 days: 3.000,00 x 40% x 14 / 30 = 560,00
//  13: admitted on 18/05, receives from the month after
// May's payroll of 9: 3.000,00 - INSS 248,60 - IRRF 0,00 (simplified) -
// advance 1.200,00 = 1.551,40
TEST_P(CalculoPorTipoTeste, AdiantamentoSalarialEDescontoNoMes) {
  Contrato(9, Dia(1, 1, 2025), "3000.00");
  Contrato(10, Dia(1, 1, 2025), "3000.00", {{"RECEBEADTO", 3}});
  Contrato(11, Dia(1, 1, 2025), "3000.00", {{"PERCADTO", D("50")}});
  Contrato(12, Dia(18, 5, 2026), "3000.00");
  Contrato(13, Dia(18, 5, 2026), "3000.00", {{"RECEBEADTO", 2}});
  Periodo(8, T::tcAdiantamento, Dia(1, 5, 2026), Dia(20, 5, 2026));
  Periodo(9, T::tcMensal, Dia(1, 5, 2026), Dia(5, 6, 2026));
  Calcular(8, true);
  const std::pair<int, const char*> adiantamentos[] = {{9, "1200,00"}, {10, "-"}, {11, "1500,00"}, {12, "560,00"},
                                                       {13, "-"}};
  for (auto [contrato, valor] : adiantamentos) {
    EXPECT_EQ(Valor(8, contrato, kEventoAdiantamentoSalarial), valor) << contrato;
    EXPECT_EQ(Valor(8, contrato, kEventoINSS), "-") << contrato;
  }
  EXPECT_EQ(Valor(8, 9, kEventoLiquido), "1200,00");
  EXPECT_EQ(Valor(8, 9, kEventoAdiantamentoSalarial, "REFEREVENTO"), "40,00");
  EXPECT_EQ(Linhas("SELECT DESCFORMULA FROM MEMORIACALCULO WHERE CODIGOPERCALCULO = 8 AND CODIGOFUNCCONTR = 13 AND "
                   "CODIGOEVENTO = 35"),
            "Adiantamento salarial: recebe a partir do mês seguinte ao da admissão;");
  Calcular(9);
  EXPECT_EQ(Valor(9, 9, kEventoDescontoAdiantamentoSalarial), "1200,00");
  EXPECT_EQ(Valor(9, 9, kEventoLiquido), "1551,40");
  EXPECT_EQ(Valor(9, 10, kEventoDescontoAdiantamentoSalarial), "-");
  EXPECT_EQ(Valor(9, 12, kEventoDescontoAdiantamentoSalarial), "560,00");
}

// May 2026 paid on 05/06 with 8.000,00; then a raise to 8.800,00 from
// 01/05 and a complementary payroll of May. Differences: salary 800,00,
// INSS 988,09 (the ceiling) - 921,51 = 66,58, FGTS 64,00; the IRRF (above
// 7.350,00 of income no reduction):
//  - paid in June as the month: 8.800,00 - 988,09 = 7.811,91 x 27,5% - 908,73
//    = 1.239,55, less the 1.037,85 of 8.000,00 - 921,51 = 7.078,49: 201,70
//  - paid in July, or a labour claim or agreement: taxed on its own,
//    800,00 - 66,58 = 733,42, exempt
TEST_P(CalculoPorTipoTeste, ComplementarDeUmMes) {
  Contrato(14, Dia(1, 1, 2025), "8000.00");
  Periodo(21, T::tcMensal, Dia(1, 5, 2026), Dia(5, 6, 2026));
  Calcular(21);
  Salario(14, Dia(1, 5, 2026), 2, "8800.00");
  struct Caso {
    const char* nota;
    TnData pagamento;
    int desconto;
    const char *irrf, *liquido;
  };
  const Caso casos[] = {
      {"no mês do pagamento da folha", Dia(5, 6, 2026), 1, "201,70", "531,72"},
      {"em outro mês", Dia(10, 7, 2026), 1, "0,00", "733,42"},
      {"reclamatória ou dissídio", Dia(5, 6, 2026), 3, "0,00", "733,42"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nota);
    Periodo(22, T::tcComplementar, Dia(1, 5, 2026), c.pagamento,
            {{"CODIGOPERCALCCOMPL", 21}, {"CODIGOEMPRESACOMPL", 1}, {"TIPODCTOCOMPL", c.desconto}});
    Calcular(22, true);
    EXPECT_EQ(Valor(22, 14, kEventoSalario), "800,00");
    EXPECT_EQ(Valor(22, 14, kEventoINSS), "66,58");
    EXPECT_EQ(Valor(22, 14, kEventoFGTS), "64,00");
    EXPECT_EQ(Valor(22, 14, kEventoIRRF), c.irrf);
    EXPECT_EQ(Valor(22, 14, kEventoLiquido), c.liquido);
    EXPECT_EQ(Imposto(22, 14, "BASEINSSFUNC"), "800,00");
    EXPECT_EQ(Imposto(22, 14, "VALORINSS"), "66,58");
    EXPECT_EQ(Imposto(22, 14, "VALORFGTSNORM"), "64,00");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM MEMORIACALCULO WHERE CODIGOPERCALCULO = 22 AND DESCFORMULA = "
                     "'Diferença do evento 1 - Salário Mensal: recalculado 8.800,00 - pago 8.000,00 = 800,00'"),
              "1;");
    for (const char* t : {"CALCULOEVENTO", "IMPOSTOCALCULO", "CALCULOIRRF", "FUNCPERCALCULO", "MEMORIACALCULO", "PERIODOCALCULO"})
      Conexao().Executar(std::string("DELETE FROM ") + t + " WHERE CODIGOPERCALCULO = 22");
  }
  // A second complementary period of the month pays only what the first did not.
  Periodo(22, T::tcComplementar, Dia(1, 5, 2026), Dia(5, 6, 2026), {{"CODIGOPERCALCCOMPL", 21}, {"TIPODCTOCOMPL", 1}});
  Calcular(22);
  Periodo(23, T::tcComplementar, Dia(1, 5, 2026), Dia(5, 6, 2026), {{"CODIGOPERCALCCOMPL", 21}, {"TIPODCTOCOMPL", 1}});
  Calcular(23);
  EXPECT_EQ(Valor(23, 14, kEventoSalario), "-");
  EXPECT_EQ(Valor(23, 14, kEventoLiquido), "0,00");
}

// May and June 2026 paid with 3.000,00; a collective agreement raises the
// salary to 8.000,00 from 01/05, homologated in July. Each month's
// complementary period owes its INSS and FGTS (5.000,00; INSS 921,51 -
// 248,60 = 672,91; FGTS 400,00) and leaves the IRRF to the grouping, which
// pays the sum: 10.000,00 - INSS 1.345,82 = 8.654,18 (the simplified 9.392,80
// is worse) x 27,5% - 908,73 = 1.471,17 (no reduction above 7.350,00);
// net 10.000,00 - 1.345,82 - 1.471,17 = 7.183,01.
TEST_P(CalculoPorTipoTeste, AgrupadorDeDissidio) {
  Contrato(17, Dia(1, 1, 2025), "3000.00");
  Periodo(51, T::tcMensal, Dia(1, 5, 2026), Dia(5, 6, 2026));
  Periodo(52, T::tcMensal, Dia(1, 6, 2026), Dia(5, 7, 2026));
  Calcular(51);
  Calcular(52);
  Salario(17, Dia(1, 5, 2026), 2, "8000.00");
  Periodo(60, T::tcComplementarAgrupador, Dia(1, 7, 2026), Dia(10, 7, 2026),
          {{"TIPOINTEGRACAO", 2}, {"TIPODCTOCOMPL", 3}});
  Periodo(61, T::tcComplementar, Dia(1, 5, 2026), Dia(10, 7, 2026),
          {{"CODIGOPERCALCCOMPL", 51}, {"CODIGOPERCALCULOAGRUPADOR", 60}, {"CODIGOEMPRESAAGRUPADOR", 1},
           {"TIPODCTOCOMPL", 3}, {"TIPOINTEGRACAO", 2}});
  Periodo(62, T::tcComplementar, Dia(1, 6, 2026), Dia(10, 7, 2026),
          {{"CODIGOPERCALCCOMPL", 52}, {"CODIGOPERCALCULOAGRUPADOR", 60}, {"CODIGOEMPRESAAGRUPADOR", 1},
           {"TIPODCTOCOMPL", 3}, {"TIPOINTEGRACAO", 2}});
  Calcular(61);
  Calcular(62);
  for (int periodo : {61, 62}) {
    EXPECT_EQ(Itens(periodo, 17),
              "1,0.00,5000.00;70,13.46,672.91;5020,0.00,4327.09;5021,0.00,5000.00;5022,0.00,0.00;5023,0.00,672.91;"
              "5030,0.00,400.00;")
        << periodo;
    EXPECT_EQ(Imposto(periodo, 17, "VALORINSS"), "672,91") << periodo;
  }
  Calcular(60, true);
  EXPECT_EQ(Itens(60, 17),
            "1,0.00,10000.00;70,13.46,1345.82;71,0.00,1471.17;5020,0.00,7183.01;5021,0.00,10000.00;5022,0.00,0.00;"
            "5023,0.00,2816.99;5030,0.00,800.00;");
  EXPECT_EQ(Valor(60, 17, kEventoIRRF, "BASEEVENTO"), "8654,18");
  // INSS and FGTS were owed by competence, in the complementary periods.
  EXPECT_EQ(Imposto(60, 17, "VALORINSS"), "0,00");
  EXPECT_EQ(Imposto(60, 17, "VALORFGTSNORM"), "0,00");
  EXPECT_EQ(Imposto(60, 17, "REMUNERACAO"), "10000,00");
}

// A collective agreement (raise 1, 6 % from 05/2026, homologated in July)
// over May and June 2026, calculated with the salaries in force then: 30 at
// 3.000,00; 31 at 2.200,00, promoted to 2.420,00 on 01/06; 32 raised 10 %
// only from June; 33 not reached. Each reached contract's readjusted row
// (of 01/07) carries the raise, its percentage and its effect. The scratch
// period (6) is the month (its entries: 33's overtime) with the raised
// salary; the differences period (5) is that month less what the month
// paid, item by item: INSS on the joined base less what the month withheld
// (2026 table), FGTS 8 % of the differences, no IRRF (the raise's payment
// withholds it), net the differences' earnings less their deductions. The
// raise follows the salary in force in each month:
//   30: 180,00 (3.180,00 - 3.000,00); INSS 12 % of it, 21,60; FGTS 14,40
//   31 May: 132,00 (2.332,00 - 2.200,00); INSS 185,57 - 173,69 = 11,88
//   31 June: 145,20 (2.565,20 - 2.420,00); INSS 206,55 - 193,49 = 13,06
//   32 May: nothing; June: 220,00 (2.420,00 - 2.200,00)
TEST_P(CalculoPorTipoTeste, DiferencasDoDissidio) {
  Contrato(30, Dia(1, 1, 2025), "3000.00");
  Contrato(31, Dia(1, 1, 2025), "2200.00");
  Salario(31, Dia(1, 6, 2026), 1, "2420.00");
  Contrato(32, Dia(1, 1, 2025), "2200.00");
  Contrato(33, Dia(1, 1, 2025), "2000.00");
  Periodo(71, T::tcMensal, Dia(1, 5, 2026), Dia(5, 6, 2026));
  Periodo(72, T::tcMensal, Dia(1, 6, 2026), Dia(5, 7, 2026));
  Variavel(71, 33, 1, kEventoHoraExtra50, "600");
  Calcular(71);
  Calcular(72);
  const std::tuple<int, const char*, const char*, TnData> reajustes[] = {
      {30, "3180.00", "6", Dia(1, 5, 2026)},
      {31, "2565.20", "6", Dia(1, 5, 2026)},
      {32, "2420.00", "10", Dia(1, 6, 2026)},
  };
  for (const auto& [contrato, valor, percentual, efeito] : reajustes)
    Inserir("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", Dia(1, 7, 2026)},
                            {"SEQ", 1}, {"TIPOSALARIO", 1}, {"VALORSAL", D(valor)}, {"PERCAUMENTO", D(percentual)},
                            {"DATAEFEITO", efeito}, {"CODIGOSINDDISSIDIOEMP", 1}});
  const TnLinha dissidio{{"CODIGOPERCALCULOAGRUPADOR", 80}, {"CODIGOEMPRESAAGRUPADOR", 1}, {"TIPODCTOCOMPL", 3},
                         {"TIPOINTEGRACAO", 3}, {"CODIGOSINDDISSIDIOEMP", 1}};
  const auto com = [&](TnLinha extras, int complementado) {
    extras.insert(dissidio.begin(), dissidio.end());
    extras["CODIGOPERCALCCOMPL"] = complementado;
    extras["CODIGOEMPRESACOMPL"] = 1;
    return extras;
  };
  Periodo(80, T::tcComplementarAgrupador, Dia(1, 7, 2026), Dia(31, 7, 2026),
          {{"TIPOINTEGRACAO", 3}, {"TIPODCTOCOMPL", 3}, {"CODIGOSINDDISSIDIOEMP", 1}});
  Periodo(81, T::tcDissidioColetivo, Dia(1, 5, 2026), Dia(5, 6, 2026), com({}, 71));
  Periodo(82, T::tcDiferencasSalariais, Dia(1, 5, 2026), Dia(31, 7, 2026), com({}, 71));
  Periodo(83, T::tcDiferencasSalariais, Dia(1, 6, 2026), Dia(31, 7, 2026), com({}, 72));
  for (int periodo : {81, 82, 83}) Calcular(periodo, false, true);
  EXPECT_EQ(Valor(81, 30, kEventoSalario), "3180,00");
  EXPECT_EQ(Valor(81, 33, kEventoSalario), "2000,00");
  // The scratch period reads its month's entries.
  EXPECT_NE(Valor(81, 33, kEventoHoraExtra50), "-");
  EXPECT_EQ(Valor(81, 33, kEventoHoraExtra50), Valor(71, 33, kEventoHoraExtra50));
  EXPECT_EQ(Itens(82, 30),
            "1,0.00,180.00;70,12.00,21.60;5020,0.00,158.40;5021,0.00,180.00;5022,0.00,0.00;5023,0.00,21.60;"
            "5030,0.00,14.40;");
  struct Caso {
    int periodo, contrato;
    const char *salario, *inss, *fgts, *liquido;
  };
  const Caso casos[] = {
      {83, 30, "180,00", "21,60", "14,40", "158,40"}, {82, 31, "132,00", "11,88", "10,56", "120,12"},
      {83, 31, "145,20", "13,06", "11,62", "132,14"}, {82, 32, "-", "-", "-", "0,00"},
      {83, 32, "220,00", "19,80", "17,60", "200,20"}, {82, 33, "-", "-", "-", "0,00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.periodo) + "/" + std::to_string(c.contrato));
    EXPECT_EQ(Valor(c.periodo, c.contrato, kEventoSalario), c.salario);
    EXPECT_EQ(Valor(c.periodo, c.contrato, kEventoINSS), c.inss);
    EXPECT_EQ(Valor(c.periodo, c.contrato, kEventoFGTS), c.fgts);
    EXPECT_EQ(Valor(c.periodo, c.contrato, kEventoIRRF), "-");
    EXPECT_EQ(Valor(c.periodo, c.contrato, kEventoLiquido), c.liquido);
  }
}

// May 2026 of contract 34 (2.200,00) paid 10 overtime hours at 50 %
// (2.200,00 / 220 x 150% x 10 = 150,00); a complementary period of the month
// paid 2 hours more (30,00). A later complementary period does not take them
// back, nor pays the entry of one not calculated. A raise of 6 % from May
// (2.332,00) then recalculates the month with the 12 hours and takes off
// what both paid: salary 132,00; overtime 10,60 x 150% x 12 = 190,80 less
// 180,00 = 10,80.
TEST_P(CalculoPorTipoTeste, ComplementaresDoMesComLancamentos) {
  Contrato(34, Dia(1, 1, 2025), "2200.00");
  Periodo(73, T::tcMensal, Dia(1, 5, 2026), Dia(5, 6, 2026));
  Variavel(73, 34, 1, kEventoHoraExtra50, "600");
  Calcular(73);
  const TnLinha doMes{{"CODIGOPERCALCCOMPL", 73}, {"CODIGOEMPRESACOMPL", 1}, {"TIPODCTOCOMPL", 1}};
  Periodo(74, T::tcComplementar, Dia(1, 5, 2026), Dia(5, 6, 2026), doMes);
  Variavel(74, 34, 1, kEventoHoraExtra50, "120");
  Calcular(74);
  EXPECT_EQ(Valor(74, 34, kEventoHoraExtra50), "30,00");
  Periodo(75, T::tcComplementar, Dia(1, 5, 2026), Dia(5, 6, 2026), doMes);
  Variavel(75, 34, 1, kEventoHoraExtra50, "60");
  Periodo(76, T::tcComplementar, Dia(1, 5, 2026), Dia(5, 6, 2026), doMes);
  Calcular(76);
  EXPECT_EQ(Valor(76, 34, kEventoHoraExtra50), "-");
  Inserir("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 34}, {"DATAINICIAL", Dia(1, 7, 2026)}, {"SEQ", 1},
                          {"TIPOSALARIO", 1}, {"VALORSAL", D("2332.00")}, {"PERCAUMENTO", D("6")},
                          {"DATAEFEITO", Dia(1, 5, 2026)}, {"CODIGOSINDDISSIDIOEMP", 1}});
  Periodo(80, T::tcComplementarAgrupador, Dia(1, 7, 2026), Dia(31, 7, 2026),
          {{"TIPOINTEGRACAO", 3}, {"TIPODCTOCOMPL", 3}, {"CODIGOSINDDISSIDIOEMP", 1}});
  Periodo(82, T::tcDiferencasSalariais, Dia(1, 5, 2026), Dia(31, 7, 2026),
          {{"CODIGOPERCALCCOMPL", 73}, {"CODIGOEMPRESACOMPL", 1}, {"CODIGOPERCALCULOAGRUPADOR", 80},
           {"CODIGOEMPRESAAGRUPADOR", 1}, {"TIPODCTOCOMPL", 3}, {"TIPOINTEGRACAO", 3}, {"CODIGOSINDDISSIDIOEMP", 1}});
  Calcular(82, false, true);
  EXPECT_EQ(Valor(82, 34, kEventoSalario), "132,00");
  EXPECT_EQ(Valor(82, 34, kEventoHoraExtra50), "10,80");
  EXPECT_EQ(Valor(82, 34, kEventoIRRF), "-");
}

// A run's selections beside the contracts keep the period's contracts of
// the contract type, and of the workplace and union in force at its end.
TEST_P(CalculoPorTipoTeste, SelecoesDoCalculo) {
  CriarTabelas({"FUNCSINDICATO"});
  Inserir("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 2}, {"DESCRTIPOCONTR", "Outro"}, {"CALCULAINSS", "1"},
                           {"CALCULAIRRF", "1"}, {"CALCULAFGTS", "1"}, {"PERCFGTS", D("8")}, {"CODIGOTABINSS", 1}});
  Inserir("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"NOMEESTAB", "Filial"}});
  Contrato(40, Dia(1, 1, 2025), "3000.00");
  Contrato(41, Dia(1, 1, 2025), "3000.00", {{"CODIGOTIPOCONTR", 2}});
  Contrato(42, Dia(1, 1, 2025), "3000.00");
  Inserir("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 42}, {"DATATRANSF", Dia(1, 5, 2026)},
                        {"CODIGOESTAB", 2}, {"CLASSIFORGAN", "2"}});
  for (auto [contrato, sindicato] : {std::pair{40, 1}, {41, 1}, {42, 2}})
    Inserir("FUNCSINDICATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", Dia(1, 1, 2025)},
                              {"CODIGOSIND", sindicato}});
  Periodo(90, T::tcMensal, Dia(1, 5, 2026), Dia(5, 6, 2026));
  struct Caso {
    const char *estabs, *organs, *tipos, *sinds, *calculados;
  };
  const Caso casos[] = {
      {"", "", "", "", "40;41;42;"}, {"1", "", "", "", "40;41;"}, {"", "2", "", "", "42;"},
      {"", "", "2", "", "41;"},      {"", "", "", "1", "40;41;"}, {"1-2", "", "1", "2", "42;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.estabs) + "|" + c.organs + "|" + c.tipos + "|" + c.sinds);
    Conexao().Executar("DELETE FROM CALCULOEVENTO");
    TCalculoFolha calculo;
    calculo.Empresas = "1";
    calculo.CodigoPerCalculo = 90;
    calculo.Estabelecimentos = c.estabs;
    calculo.Organogramas = c.organs;
    calculo.TiposContrato = c.tipos;
    calculo.Sindicatos = c.sinds;
    calculo.ExecutarCalculo(Conexao());
    EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOFUNCCONTR FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 90 ORDER BY 1"),
              c.calculados);
  }
  TCalculoFolha invalido;
  invalido.Empresas = "1";
  invalido.CodigoPerCalculo = 90;
  invalido.TiposContrato = "1 OR 1=1";
  EXPECT_NE(MensagemDaRecusa(invalido).find("Cálculo: "), std::string::npos);
}

// The GPS table of establishment 1 from 2026: the employer 20%, RAT 2% with
// a FAP of 1,5 and the third parties of FPAS 515 (5,8%). On May's 3.000,00:
// 600,00; RAT 60,00 and 30,00 of FAP; third parties 75,00 + 6,00 + 30,00 +
// 45,00 + 18,00 = 174,00. A family allowance of 67,54 (1.500,00 with a child)
// is the employer's to deduct. On the 13th salary (2.500,00) the same rates
// on its own base; a contract type without the employer's INSS owes none.
TEST_P(CalculoPorTipoTeste, EncargosDaEmpresa) {
  Conexao().Executar("UPDATE CFGESTABRUV SET CODIGOTABGPS = 1 WHERE CODIGOESTAB = 1");
  Inserir("GPS", {{"CODIGOEMPRESA", 1}, {"CODIGOTABGPS", 1}, {"DATAINICIAL", Dia(1, 1, 2026)}, {"CODIGOFPAS", 515},
                  {"PERCPARTEEMP", D("20")}, {"PERCPARTESAT", D("2")}, {"PERCACRESCFAP", D("1.5")},
                  {"PERCPARTETERC", D("5.8")}});
  const std::pair<int, const char*> fpas515[] = {{1, "2.5"}, {2, "0.2"}, {16, "1"}, {32, "1.5"}, {64, "0.6"}};
  for (auto [terceiro, aliquota] : fpas515)
    Inserir("FPASIMPOSTO", {{"CODIGOFPAS", 515}, {"CODIGOIMPOSTO", 2100}, {"VARIACAOIMPOSTO", terceiro},
                            {"INDAPURACAO", 1}, {"INDCOOPERATIVA", 0}, {"DATAINICIAL", Dia(1, 1, 2026)},
                            {"CODIGOTERCEIRO", terceiro}, {"ALIQUOTA", D(aliquota)}});
  Inserir("FAIXASALFAM", {{"CODIGOTABINSS", 1}, {"DATAINICIAL", Dia(1, 1, 2026)}, {"LIMITEDE", D("0")},
                          {"LIMITEATE", D("1980.38")}, {"VALORSALFAM", D("67.54")}});
  Inserir("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 2}, {"DESCRTIPOCONTR", "Sem INSS da empresa"}, {"CALCULAINSS", "1"},
                           {"CALCULAINSSEMP", "0"}, {"CALCULAIRRF", "1"}, {"CALCULAFGTS", "1"}, {"PERCFGTS", D("8")},
                           {"CODIGOTABINSS", 1}});
  Contrato(15, Dia(1, 3, 2026), "3000.00");
  Contrato(16, Dia(1, 1, 2025), "1500.00");
  Inserir("DEPENDENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 16}, {"CODIGODEPEND", 1}, {"NOMEDEPEND", "Filho"},
                         {"DATANASC", Dia(1, 1, 2020)}, {"PARENTESCO", "11"}, {"EHDEPENDENTEIR", "0"},
                         {"ENTREGACERT", Dia(1, 1, 2025)}});
  Contrato(18, Dia(1, 1, 2025), "3000.00", {{"CODIGOTIPOCONTR", 2}});
  Periodo(30, T::tcMensal, Dia(1, 5, 2026), Dia(5, 6, 2026));
  Periodo(31, T::tc13Integral, Dia(1, 12, 2026), Dia(18, 12, 2026));
  Calcular(30, true);
  Calcular(31);
  struct Caso {
    int periodo, contrato;
    const char* coluna;
    const char* valor;
  };
  const Caso casos[] = {
      {30, 15, "BASEINSSEMP", "3000,00"}, {30, 15, "INSSPARTEEMP", "600,00"},  {30, 15, "INSSPARTESAT", "60,00"},
      {30, 15, "ACRESFAP", "30,00"},      {30, 15, "INSSPARTETERC", "174,00"}, {30, 15, "INSSSALEDUCACAO", "75,00"},
      {30, 15, "INSSINCRA", "6,00"},      {30, 15, "INSSSENAC", "30,00"},      {30, 15, "INSSSESC", "45,00"},
      {30, 15, "INSSSEBRAE", "18,00"},    {30, 15, "INSSSENAI", "0,00"},       {30, 15, "BASEINSSFUNC", "3000,00"},
      {30, 15, "VALORINSS", "248,60"},    {30, 15, "BASEINSS13EMP", "0,00"},   {30, 16, "SALFAMILIA", "67,54"},
      {30, 16, "INSSPARTEEMP", "300,00"}, {30, 18, "BASEINSSEMP", "0,00"},     {30, 18, "INSSPARTEEMP", "0,00"},
      {31, 15, "BASEINSS13EMP", "2500,00"}, {31, 15, "BASEINSSEMP", "0,00"},   {31, 15, "INSSPARTEEMP", "500,00"},
      {31, 15, "INSSPARTETERC", "145,00"},
  };
  for (const auto& c : casos) EXPECT_EQ(Imposto(c.periodo, c.contrato, c.coluna), c.valor) << c.periodo << "/" << c.contrato << " " << c.coluna;
  // The memory of the standard set's scripts tells the steps of every tax,
  // the figures of the other items and the employer's parts.
  const std::string memoria = Memoria(30, 15);
  for (const char* linha :
       {"Evento 1 - Salário Mensal: referência 30,00; base 3.000,00; valor 3.000,00",
        "INSS faixa 3: 97,16 x 12% = 11,6592", "INSS: base 3.000,00 = 248,60",
        "IRRF deduções legais: INSS 248,60 + 0 dependente(s) x 189,59 + pensão 0,00 = 248,60; base 2.751,40 x 7,5% - "
        "182,16 = 24,20",
        "IRRF desconto simplificado 607,20; base 2.392,80, isenta (até 2.428,80)",
        // the reduction of 2026 takes the legal regime's tax: a tie, which the legal deductions win
        "IRRF: as deduções legais são as mais favoráveis", "IRRF redução (até 312,89) = 24,20",
        "IRRF: base 2.751,40; imposto 0,00",
        "FGTS: 3.000,00 x 8% = 240,00", "Encargos da empresa - INSS empresa: 3.000,00 x 20% = 600,00",
        "Encargos da empresa - RAT 2% x FAP 1,5000: 3.000,00 x 3% = 90,00 (RAT 60,00, ajuste FAP 30,00)",
        "Encargos da empresa - Terceiros FPAS 515, Salário-Educação: 3.000,00 x 2,5% = 75,00"})
    EXPECT_NE(memoria.find(std::string(linha) + "\n"), std::string::npos) << linha << "\n" << memoria;
  // A GPS table without rates in force is told, and nothing is owed.
  Conexao().Executar("DELETE FROM GPS");
  auto semTabela = Calcular(30, false, true);
  EXPECT_EQ(semTabela->Avisos().ObterMensagensEmString(" | "),
            "Empresa 1: Filial 1: tabela GPS 1 sem vigência em 31/05/2026: encargos da empresa não calculados");
  EXPECT_EQ(Imposto(30, 15, "INSSPARTEEMP"), "0,00");
}

// Types the engine does not calculate, and periods it cannot, refuse the
// whole run, raising the reason; nothing is written, no lock is left.
TEST_P(CalculoPorTipoTeste, TiposRecusados) {
  Contrato(19, Dia(1, 1, 2025), "3000.00");
  Periodo(40, T::tcDistribuicaoLucros, Dia(1, 5, 2026), Dia(5, 6, 2026));
  Periodo(41, T::tcRescisao, Dia(1, 5, 2026), Dia(5, 6, 2026));
  Periodo(42, T::tcComplementar, Dia(1, 5, 2026), Dia(5, 6, 2026));
  Periodo(43, T::tc13Integral, Dia(1, 12, 2026), Dia(18, 12, 2026));
  Periodo(44, T::tcComplementar, Dia(1, 12, 2026), Dia(18, 12, 2026), {{"CODIGOPERCALCCOMPL", 43}});
  Periodo(45, T::tcComplementarAgrupador, Dia(1, 7, 2026), Dia(10, 7, 2026), {{"TIPOINTEGRACAO", 4}});
  const std::pair<int, const char*> casos[] = {
      {40, "Empresa 1: Período de cálculo 40: O tipo de cálculo 1 (tipo 10 - Distribuição de Lucros) ainda não é "
           "calculado por este motor."},
      {41, "Empresa 1: Período de cálculo 41: O tipo de cálculo 1 (tipo 60 - Rescisão) ainda não é calculado por este "
           "motor."},
      {42, "Empresa 1: Período de cálculo 42: informe o período de cálculo mensal que ele complementa"},
      {44, "Empresa 1: Período de cálculo 44: Período de cálculo complementar só pode referenciar períodos de cálculo "
           "do tipo mensal"},
      {45, "Empresa 1: Período de cálculo 45: o agrupador integra as diferenças na folha mensal (tipo de integração "
           "4) e não tem cálculo próprio"},
  };
  for (auto [periodo, mensagem] : casos) {
    TCalculoFolha c;
    c.Empresas = "1";
    c.CodigoPerCalculo = periodo;
    EXPECT_EQ(MensagemDaRecusa(c), mensagem) << periodo;
  }
  TCalculoFolha outro;  // a kind the engine does not calculate keeps its refusal
  outro.Empresas = "1";
  outro.TipoCalculo = '3';
  EXPECT_EQ(MensagemDaRecusa(outro),
            "O tipo de cálculo 3 (tipo 1 - Folha Mensal) ainda não é calculado por este motor.");
  auto decimo = TCalculoFolha::MontarCalculoNormal(1, 0, T::tc13Integral, Dia(1, 11, 2026));
  EXPECT_EQ(MensagemDaRecusa(*decimo),
            "Empresa 1: Nenhum período de cálculo do tipo 21 - 13º Salário Integral na competência 11/2026.");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TRAVACALCULO"), "0;");
}

// In a 13th-salary run the month's fixed entries do not apply, a pay item
// restricted to other calculation types (EVENTOTIPOCALC) is left out even
// when entered, and an entry of the period counts; the month takes its
// fixed entry and the item restricted to it.
TEST_P(CalculoPorTipoTeste, LancamentosPorTipoDeCalculo) {
  Contrato(20, Dia(1, 1, 2025), "3000.00");
  Inserir("EVENTO", {{"CODIGOEVENTO", 25}, {"DESCREVENTO", "Gratificação"}, {"CODIGOPROCED", kProcValorInformado},
                     {"CODIGOESTRUT", "01.01"}, {"REFEREVENTO", 2}, {"TIPOEVENTO", 1}, {"GRAVAREVENTO", "1"}});
  Inserir("EVENTO", {{"CODIGOEVENTO", 26}, {"DESCREVENTO", "Prêmio"}, {"CODIGOPROCED", kProcValorInformado},
                     {"CODIGOESTRUT", "01.01"}, {"REFEREVENTO", 2}, {"TIPOEVENTO", 1}, {"GRAVAREVENTO", "1"}});
  Inserir("EVENTOTIPOCALC", {{"CODIGOEVENTO", 25}, {"CODIGOTIPOCALC", 1}});
  Inserir("EVENTOFIXO", {{"CODIGOEMPRESA", 1}, {"SEQ", 1}, {"CODIGOFUNCCONTR", 20}, {"CODIGOEVENTO", 26},
                         {"REFEREVENTO", D("0")}, {"VALOREVENTO", D("40")}, {"COMPETINICIAL", Dia(1, 1, 2026)}});
  Periodo(70, T::tcMensal, Dia(1, 12, 2026), Dia(30, 12, 2026));
  Periodo(71, T::tc13Integral, Dia(1, 12, 2026), Dia(18, 12, 2026));
  Variavel(70, 20, 1, 25, "0", "100");
  Variavel(71, 20, 1, 25, "0", "100");
  Variavel(71, 20, 2, 26, "0", "50");
  Calcular(70);
  Calcular(71);
  EXPECT_EQ(Valor(70, 20, 25), "100,00");
  EXPECT_EQ(Valor(70, 20, 26), "40,00");
  EXPECT_EQ(Valor(71, 20, 25), "-");
  EXPECT_EQ(Valor(71, 20, 26), "50,00");
  // 3.000,00 + 50,00 (no 13th-salary incidence) - INSS 248,60 on 3.000,00
  EXPECT_EQ(Valor(71, 20, kEventoINSS13), "248,60");
  EXPECT_EQ(Valor(71, 20, kEventoLiquido), "2801,40");
}

// Contracts are written in groups under one savepoint; a contract whose
// writing fails (its IMPOSTOCALCULO row numbers past the column's range) is
// undone alone when the group is written again contract by contract: its
// previous rows stay, the others of the group are written.
TEST_P(CalculoPorTipoTeste, GravacaoQueFalhaDesfazSoOContrato) {
  for (int contrato = 21; contrato <= 23; ++contrato) Contrato(contrato, Dia(1, 1, 2025), "3000.00");
  Periodo(80, T::tcMensal, Dia(1, 4, 2026), Dia(5, 5, 2026));
  Periodo(81, T::tcMensal, Dia(1, 5, 2026), Dia(5, 6, 2026));
  Inserir("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 22}, {"CODIGOPERCALCULO", 80}, {"SEQ", 32767},
                             {"CODIGOESTAB", 1}});
  Inserir("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 81}, {"CODIGOFUNCCONTR", 22},
                            {"CODIGOEVENTO", kEventoSalario}, {"VALOREVENTO", D("999")}, {"ORIGEMDADO", 1}});
  auto c = Calcular(81, false, true);
  ASSERT_EQ(c->Avisos().Itens().size(), 1u) << c->Avisos().ObterMensagensEmString(" | ");
  EXPECT_EQ(c->Avisos().Itens()[0].codigoContrato, "22");
  EXPECT_EQ(c->ContratosComFalha(), 1);
  EXPECT_TRUE(c->Resultados()[1].falhou);
  EXPECT_TRUE(c->Resultados()[1].itens.empty());
  EXPECT_EQ(Valor(81, 21, kEventoLiquido), "2751,40");
  EXPECT_EQ(Valor(81, 22, kEventoSalario), "999,00");  // untouched
  EXPECT_EQ(Valor(81, 22, kEventoLiquido), "-");
  EXPECT_EQ(Valor(81, 23, kEventoLiquido), "2751,40");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO = 81 ORDER BY 1"), "21;23;");
}

// A company that pays PIS on its payroll at 1% (Lei 9.715/98 art. 2º II):
// 6.896,85 of earnings in the month give 68,97, and the 13th salary of
// December (twelve twelfths of the same salary) the same on its columns.
// The salary advance and the 13th's first instalment are paid again in the
// month and in December: they carry none. A contract type that does not
// pay PIS, and a company without a rate, get nothing.
TEST_P(CalculoPorTipoTeste, PISSobreAFolhaDaEmpresaComAliquota) {
  Conexao().Executar("UPDATE TIPOCONTRATO SET CALCULAPIS = '1' WHERE CODIGOTIPOCONTR = 1");
  Inserir("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 2}, {"DESCRTIPOCONTR", "Sem PIS"}, {"CALCULAINSS", "1"},
                           {"CALCULAINSSEMP", "1"}, {"CALCULAIRRF", "1"}, {"CALCULAFGTS", "1"}, {"CALCULAPIS", "0"},
                           {"PERCFGTS", D("8")}, {"CODIGOTABINSS", 1}});
  Inserir("CFGEMPRESARUV", {{"CODIGOEMPRESA", 1}, {"PERCPIS", D("1")}});
  Contrato(31, Dia(1, 1, 2025), "6896.85");
  Contrato(32, Dia(1, 1, 2025), "6896.85", {{"CODIGOTIPOCONTR", 2}});
  Periodo(90, T::tcMensal, Dia(1, 11, 2026), Dia(4, 12, 2026));
  Periodo(91, T::tcAdiantamento, Dia(1, 11, 2026), Dia(20, 11, 2026));
  Periodo(92, T::tcAdiantamento13, Dia(1, 11, 2026), Dia(30, 11, 2026));
  Periodo(93, T::tc13Integral, Dia(1, 12, 2026), Dia(18, 12, 2026));
  struct Caso {
    const char* aliquota;
    int periodo, contrato;
    const char *baseNorm, *valorNorm, *base13, *valor13;
  };
  const Caso casos[] = {
      {"1", 90, 31, "6896,85", "68,97", "0,00", "0,00"}, {"1", 91, 31, "0,00", "0,00", "0,00", "0,00"},
      {"1", 92, 31, "0,00", "0,00", "0,00", "0,00"},     {"1", 93, 31, "0,00", "0,00", "6896,85", "68,97"},
      {"1", 90, 32, "0,00", "0,00", "0,00", "0,00"},     {"1", 93, 32, "0,00", "0,00", "0,00", "0,00"},
      {"0", 90, 31, "0,00", "0,00", "0,00", "0,00"},     {"0", 93, 31, "0,00", "0,00", "0,00", "0,00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("alíquota ") + c.aliquota + ", período " + std::to_string(c.periodo) + ", contrato " +
                 std::to_string(c.contrato));
    Conexao().Executar("UPDATE CFGEMPRESARUV SET PERCPIS = :P WHERE CODIGOEMPRESA = 1", {{"P", D(c.aliquota)}});
    Calcular(c.periodo);
    ASSERT_NE(Imposto(c.periodo, c.contrato, "REMUNERACAO"), "-");
    EXPECT_EQ(Imposto(c.periodo, c.contrato, "BASEPISNORM"), c.baseNorm);
    EXPECT_EQ(Imposto(c.periodo, c.contrato, "VALORPISNORM"), c.valorNorm);
    EXPECT_EQ(Imposto(c.periodo, c.contrato, "BASEPIS13"), c.base13);
    EXPECT_EQ(Imposto(c.periodo, c.contrato, "VALORPIS13"), c.valor13);
  }
}

TAVIREL_NOS_DOIS_MOTORES(CalculoPorTipoTeste);

}  // namespace
}  // namespace nCalculoPorTipo_U_test
}  // namespace payroll
