/*
 * Runs one contract through both 13th-salary instalments and the monthly payroll of the same
 * November, and compares the stored items, tax columns and calculation memory with figures worked
 * by hand. The order of the calculations matters: the first instalment has to be written before
 * the second, which deducts it and takes it out of the FGTS base. The monthly payroll comes last,
 * when both instalments already exist.
 */
#include "nCalculoPorTipo_U.h"

#include <gtest/gtest.h>

#include "nEventosPadrao_U.h"
#include "nTipoCalculoTeste_U.h"

namespace fw::folha {
namespace {

using T = TnTipoCalculoFolha;
using teste::D;
using teste::Dia;

class CalculoPorTipoTeste : public teste::TnTesteTipoCalculo {
 protected:
  // Joins the memory texts in SEQ order and ends each with a line break, so a search for a text
  // plus "\n" matches only where that line really ends.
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
  // Each item reads code,reference,value: in 30 the reference is the 10 twelfths, in 5031 the 8%
  // rate. Comparing the whole string also fails on an extra item.
  EXPECT_EQ(Itens(4, 4), "30,10.00,1250.00;5020,0.00,1250.00;5021,0.00,1250.00;5022,0.00,0.00;5023,0.00,0.00;"
                         "5031,8.00,100.00;");
  EXPECT_EQ(Valor(4, 4, kEventoFGTS13, "BASEEVENTO"), "1250,00");
  for (auto [coluna, valor] : {std::pair{"BASEFGTS13", "1250,00"}, {"VALORFGTS13", "100,00"},
                               {"BASEFGTS13ADTO", "1250,00"}, {"BASEINSS13FUNC", "0,00"}, {"VALORFGTSNORM", "0,00"}})
    EXPECT_EQ(Imposto(4, 4, coluna), valor) << coluna;

  Calcular(5, true);
  // The reference of 72 is the effective rate: 200,69 / 2.500,00 = 8,03%. Item 5023 adds the
  // deductions, 1.250,00 + 200,69 = 1.450,69, and 5020 is what remains of 5021.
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
  // Periods 3 and 4 share November, so this shows that the instalment stays out of the monthly
  // calculation; "-" stands for an item with no row.
  EXPECT_EQ(Valor(3, 4, kEventoSalario), "3000,00");
  EXPECT_EQ(Valor(3, 4, kEventoAdiantamento13), "-");
  EXPECT_EQ(Valor(3, 4, kEventoDecimoTerceiro), "-");
}

// A TEST_P body runs only when its suite is instantiated with parameters, which is left to this
// macro.
TAVIREL_NOS_DOIS_MOTORES(CalculoPorTipoTeste);

}  // namespace
}  // namespace fw::folha
