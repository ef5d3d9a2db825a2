#include "nImpostosFolha_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/payroll/testsupport/nTabelasOficiaisTeste_U.h"

namespace payroll {
namespace nImpostosFolha_U_test {

using namespace fw;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }

TnTabelaINSS INSS2024() { return payroll::teste::TabelaINSSOficial(2024); }
TnTabelaINSS INSS2025() { return payroll::teste::TabelaINSSOficial(2025); }
TnTabelaINSS INSS2026() { return payroll::teste::TabelaINSSOficial(2026); }
TnTabelaIRRF IRRF2024() { return payroll::teste::TabelaIRRFOficial(2024); }
TnTabelaIRRF IRRF2025() { return payroll::teste::TabelaIRRFOficial(2025); }

std::vector<TnFaixaReducaoIRRF> Reducao2026() { return payroll::teste::ReducaoIRRFOficial2026(); }

TEST(INSSEmpregado, ProgressivoPorFaixaComTetoEArredondamentoSoNoFim) {
  struct Caso {
    const char* nota;
    TnTabelaINSS tabela;
    const char* base;
    const char* esperado;
  };
  const Caso casos[] = {
      {"zero", INSS2025(), "0", "0.00"},
      {"negativa", INSS2025(), "-100.00", "0.00"},
      // 1518.00 x 7.5% = 113.85, exactly on the first limit
      {"no primeiro limite", INSS2025(), "1518.00", "113.85"},
      // 113.85 + 0.01 x 9% = 113.8509
      {"um centavo acima", INSS2025(), "1518.01", "113.85"},
      // 113.85 + 1275.88 x 9% (114.8292) = 228.6792
      {"no segundo limite", INSS2025(), "2793.88", "228.68"},
      // 113.85 + 114.8292 + 206.12 x 12% (24.7344) = 253.4136
      {"3000 em 2025", INSS2025(), "3000.00", "253.41"},
      // 113.85 + 114.8292 + 6.13 x 12% (0.7356) = 229.4148; slices rounded one by one would give 229.42
      {"soma sem arredondar as faixas", INSS2025(), "2800.01", "229.41"},
      // 113.85 + 114.8292 + 1396.95 x 12% (167.634) + 3966.58 x 14% (555.3212) = 951.6344
      {"no teto 2025", INSS2025(), "8157.41", "951.63"},
      {"acima do teto 2025", INSS2025(), "20000.00", "951.63"},
      // 105.90 + 1254.68 x 9% (112.9212) + 333.32 x 12% (39.9984) = 258.8196
      {"3000 em 2024", INSS2024(), "3000.00", "258.82"},
      // 105.90 + 112.9212 + 1333.35 x 12% (160.002) + 3785.99 x 14% (530.0386) = 908.8618
      {"acima do teto 2024", INSS2024(), "9000.00", "908.86"},
      // 121,575 + 1.281,84 x 9% (115,3656) + 1.451,43 x 12% (174,1716) + 4.121,28 x 14% (576,9792) = 988,0914
      {"no teto 2026", INSS2026(), "8475.55", "988.09"},
      {"acima do teto 2026", INSS2026(), "12000.00", "988.09"},
      // 1.621,00 x 7,5% = 121,575
      {"salario minimo 2026", INSS2026(), "1621.00", "121.58"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CalcularINSSEmpregado(c.tabela, D(c.base)), D(c.esperado)) << c.nota;
  EXPECT_EQ(CalcularINSSEmpregado(TnTabelaINSS{}, D("3000")), D("0")) << "sem faixas";
}

// A contribuinte individual serving the company (a director who is not an
// employee) has 11% withheld of the month's remuneration up to the ceiling
// (Lei 8.212/1991 arts. 21, 28 III and §5, 30 §4; Lei 10.666/2003 art. 4;
// Decreto 3.048/1999 art. 216 §26); the employee's table does not apply.
TEST(INSSContribuinteIndividual, OnzePorCentoDaRemuneracaoAteOTeto) {
  struct Caso {
    const char* nota;
    const char* base;
    const char* esperado;
  };
  const std::vector<Caso> casos{
      {"3.000,00 x 11% (a tabela do empregado daria 248,60)", "3000.00", "330.00"},
      {"no teto 2026: 8.475,55 x 11% = 932,3105", "8475.55", "932.31"},
      {"acima do teto: o teto", "12000.00", "932.31"},
      {"1.621,00 x 11% = 178,31", "1621.00", "178.31"},
      {"sem remuneração", "0", "0"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(CalcularINSSContribuinteIndividual(INSS2026(), D(c.base)), D(c.esperado)) << c.nota;
    EXPECT_EQ(CalcularINSSSegurado(INSS2026(), D(c.base), TnSeguradoINSS::ContribuinteIndividual), D(c.esperado))
        << c.nota;
  }
  EXPECT_EQ(CalcularINSSSegurado(INSS2026(), D("3000.00"), TnSeguradoINSS::Empregado), D("248.60"));
  // Categories: the directors, the self-employed and the partners; an
  // employee, an apprentice and an intern are none.
  for (int categoria : {701, 711, 712, 721, 722, 723})
    EXPECT_EQ(SeguradoDaCategoriaESocial(categoria), TnSeguradoINSS::ContribuinteIndividual) << categoria;
  for (int categoria : {101, 103, 901, 0})
    EXPECT_EQ(SeguradoDaCategoriaESocial(categoria), TnSeguradoINSS::Empregado) << categoria;
  // INSSEmpregado of a procedure's script withholds the contract's kind.
  const TnTabelaINSS tabela = INSS2026();
  TnTabelasImposto tabelas;
  tabelas.inss = &tabela;
  tabelas.segurado = TnSeguradoINSS::ContribuinteIndividual;
  const TnValorCalculo base[] = {TnValorCalculo(D("3000.00"))};
  EXPECT_EQ(ComoDecimal(*FuncaoImposto("INSSEmpregado", base, tabelas)), D("330.00"));
}

TEST(IRRF, EscolheORegimeDeMenorImposto) {
  struct Caso {
    const char* nota;
    TnTabelaIRRF tabela;
    TnEntradaIRRF entrada;
    const char* base;
    const char* imposto;
    bool simplificado;
  };
  const Caso casos[] = {
      // legal: 3000 - 253.41 = 2746.59; 2746.59 x 7.5% - 182.16 = 23.83425
      // simplified: 3000 - 607.20 = 2392.80, exempt
      {"3000 em 05/2025 sem dependentes", IRRF2025(), {D("3000.00"), D("253.41"), {}, {}, 0}, "2392.80", "0.00", true},
      // legal: 5000 - 509.60 - 2 x 189.59 = 4111.22; x 22.5% - 675.49 = 249.5345
      // simplified: 4392.80 x 22.5% - 675.49 = 312.89
      {"dependentes", IRRF2025(), {D("5000.00"), D("509.60"), {}, {}, 2}, "4111.22", "249.53", false},
      // legal: 8000 - 929.60 - 189.59 - 1000 = 5880.81; x 27.5% - 908.73 = 708.49275
      // simplified: 7392.80 x 27.5% - 908.73 = 1124.29
      {"pensao e dependente", IRRF2025(), {D("8000.00"), D("929.60"), D("1000.00"), {}, 1}, "5880.81", "708.49", false},
      // legal: 6000 - 600 - 500 (other deductions) = 4900; x 27.5% - 908.73 = 438.77
      {"outras deducoes", IRRF2025(), {D("6000.00"), D("600.00"), {}, D("500.00"), 0}, "4900.00", "438.77", false},
      // both bases 3392.80: x 15% - 394.16 = 114.76; a tie keeps the legal deductions
      {"empate", IRRF2025(), {D("4000.00"), D("607.20"), {}, {}, 0}, "3392.80", "114.76", false},
      // legal: 3000 - 258.82 = 2741.18; x 7.5% - 169.44 = 36.1485
      // simplified: 3000 - 564.80 = 2435.20; x 7.5% - 169.44 = 13.20
      {"3000 em 2024", IRRF2024(), {D("3000.00"), D("258.82"), {}, {}, 0}, "2435.20", "13.20", true},
      // deductions beyond the income: base zero
      {"deducoes maiores que o rendimento", IRRF2025(), {D("500.00"), D("37.50"), D("800.00"), {}, 0}, "0", "0.00",
       false},
  };
  for (const auto& c : casos) {
    TnResultadoIRRF r = CalcularIRRF(c.tabela, {}, c.entrada);
    EXPECT_EQ(r.base, D(c.base)) << c.nota;
    EXPECT_EQ(r.imposto, D(c.imposto)) << c.nota;
    EXPECT_EQ(r.simplificado, c.simplificado) << c.nota;
    EXPECT_EQ(r.reducao, D("0")) << c.nota;
  }
}

TEST(IRRF, TabelaSemDescontoSimplificadoSoTemAsDeducoesLegais) {
  TnTabelaIRRF tabela = IRRF2025();
  tabela.descontoSimplificado = {};
  // 3000 - 253.41 = 2746.59; x 7.5% - 182.16 = 23.83425
  TnResultadoIRRF r = CalcularIRRF(tabela, {}, {D("3000.00"), D("253.41"), {}, {}, 0});
  EXPECT_FALSE(r.simplificado);
  EXPECT_EQ(r.imposto, D("23.83"));
  EXPECT_EQ(r.deducoes, D("253.41"));
}

TEST(IRRF, ReducaoMensalPorRendimento) {
  struct Caso {
    const char* nota;
    TnEntradaIRRF entrada;
    const char* reducao;
    const char* imposto;
  };
  const Caso casos[] = {
      // simplified base 4392.80: 312.89 before the reduction of 312.89
      {"5000 zera o imposto", {D("5000.00"), D("509.60"), {}, {}, 0}, "312.89", "0.00"},
      // legal base 3700: x 15% - 394.16 = 160.84, reduced by 160.84 only (never more than the tax);
      // simplified 114.76 also reaches zero: the tie keeps the legal deductions
      {"reducao limitada ao imposto", {D("4000.00"), D("300.00"), {}, {}, 0}, "160.84", "0.00"},
      // legal base 5350: x 27.5% - 908.73 = 562.52 (simplified 5392.80 gives 574.29)
      // reduction 978.62 - 0.133145 x 6000 (798.87) = 179.75
      {"faixa decrescente", {D("6000.00"), D("650.00"), {}, {}, 0}, "179.75", "382.77"},
      // reduction 978.62 - 0.133145 x 5000.01 (665.72633145) = 312.89366855;
      // simplified base 4392.81: x 22.5% - 675.49 = 312.89225
      {"logo acima de 5000", {D("5000.01"), D("509.60"), {}, {}, 0}, "312.89", "0.00"},
      // 978.62 - 0.133145 x 7350 (978.61575) = 0.00425; legal base 6500: x 27.5% - 908.73 = 878.77
      {"no limite superior", {D("7350.00"), D("850.00"), {}, {}, 0}, "0.00", "878.77"},
      // no row: 7350.01 - 850 = 6500.01: x 27.5% - 908.73 = 878.77275
      {"acima do limite", {D("7350.01"), D("850.00"), {}, {}, 0}, "0.00", "878.77"},
  };
  auto reducoes = Reducao2026();
  for (const auto& c : casos) {
    TnResultadoIRRF r = CalcularIRRF(IRRF2025(), reducoes, c.entrada);
    EXPECT_EQ(r.reducao, D(c.reducao)) << c.nota;
    EXPECT_EQ(r.imposto, D(c.imposto)) << c.nota;
  }
}

// A tax of 10,00 or less is not withheld (Lei 9.430/96 art. 67). Legal base
// 3.200,00 - 250,00 - alimony, in the 7,5% bracket (- 182,16); the simplified
// base 2.592,80 gives 12,30, so the legal deductions win in every case.
TEST(IRRF, ImpostoAteORetencaoMinimaNaoERetido) {
  struct Caso {
    const char* nota;
    const char* pensao;
    const char* minimo;
    const char* imposto;
    const char* dispensado;
  };
  const Caso casos[] = {
      // 2.562,13 x 7,5% = 192,15975 - 182,16 = 9,99975 -> 10,00: not withheld
      {"exatamente o minimo", "387.87", "10.00", "0.00", "10.00"},
      // 2.562,00 -> 9,99
      {"abaixo do minimo", "388.00", "10.00", "0.00", "9.99"},
      // 2.562,27 -> 10,01025 -> 10,01
      {"um centavo acima", "387.73", "10.00", "10.01", "0"},
      {"tabela sem minimo", "388.00", "0", "9.99", "0"},
      // 3.200,00 - 250,00 - 1.000,00 = 1.950,00: exempt, nothing dispensed
      {"isento", "1000.00", "10.00", "0.00", "0"},
  };
  for (const auto& c : casos) {
    TnTabelaIRRF tabela = IRRF2025();
    tabela.retencaoMinima = D(c.minimo);
    const TnResultadoIRRF r = CalcularIRRF(tabela, {}, {D("3200.00"), D("250.00"), D(c.pensao), {}, 0});
    EXPECT_FALSE(r.simplificado) << c.nota;
    EXPECT_EQ(r.imposto, D(c.imposto)) << c.nota;
    EXPECT_EQ(r.dispensado, D(c.dispensado)) << c.nota;
  }
}

// 11/2026, the INSS of 2026 and the reduction of Lei 15.270/2025:
//  5.000,00, two dependants: INSS 1.621,00 x 7,5% (121,575) + 1.281,84 x 9%
//    (115,3656) + 1.451,43 x 12% (174,1716) + 645,73 x 14% (90,4022) = 501,51;
//    legal base 5.000,00 - 501,51 - 379,18 = 4.119,31 -> 251,35 before the
//    reduction of up to 312,89 for income up to 5.000,00: 0,00.
//  6.000,00: INSS ... + 1.645,73 x 14% (230,4022) = 641,51, more than the
//    simplified 607,20: base 5.358,49 x 27,5% - 908,73 = 564,85, reduced by
//    978,62 - 0,133145 x 6.000,00 = 179,75: 385,10.
TEST(IRRF, ConferenciaDe2026) {
  struct Caso {
    const char* salario;
    int dependentes;
    const char *inss, *base, *reducao, *irrf;
  };
  const Caso casos[] = {
      {"5000.00", 2, "501.51", "4119.31", "251.35", "0.00"},
      {"6000.00", 0, "641.51", "5358.49", "179.75", "385.10"},
  };
  const auto reducoes = Reducao2026();
  for (const auto& c : casos) {
    const TnDecimal inss = CalcularINSSEmpregado(INSS2026(), D(c.salario));
    EXPECT_EQ(inss, D(c.inss)) << c.salario;
    const TnResultadoIRRF r = CalcularIRRF(IRRF2025(), reducoes, {D(c.salario), inss, {}, {}, c.dependentes});
    EXPECT_FALSE(r.simplificado) << c.salario;
    EXPECT_EQ(r.base, D(c.base)) << c.salario;
    EXPECT_EQ(r.reducao, D(c.reducao)) << c.salario;
    EXPECT_EQ(r.imposto, D(c.irrf)) << c.salario;
  }
}

TEST(FGTS, AliquotaSobreABase) {
  struct Caso {
    const char *base, *aliquota, *esperado;
  };
  const Caso casos[] = {
      {"3000.00", "8", "240.00"},
      {"2000.55", "8", "160.04"},  // 160.044
      {"3333.33", "8", "266.67"},  // 266.6664
      {"1518.00", "2", "30.36"},   // apprentice
      {"0", "8", "0.00"},
  };
  for (const auto& c : casos) EXPECT_EQ(CalcularFGTS(D(c.base), D(c.aliquota)), D(c.esperado)) << c.base;
}

TEST(SalarioFamilia, PorFilhoAteOLimiteProporcionalAosDias) {
  const std::vector<TnFaixaSalFamilia> faixas = {{D("0"), D("1906.04"), D("65.00")}};
  struct Caso {
    const char* nota;
    const char* remuneracao;
    int filhos, dias, diasMes;
    const char* esperado;
  };
  const Caso casos[] = {
      {"no limite, dois filhos", "1906.04", 2, 30, 30, "130.00"},
      {"um centavo acima do limite", "1906.05", 2, 30, 30, "0.00"},
      {"sem filhos", "1000.00", 0, 30, 30, "0.00"},
      {"sem dias", "1000.00", 1, 0, 30, "0.00"},
      {"admissao no mes: 65 x 16 / 30 = 34.6666", "1000.00", 1, 16, 30, "34.67"},
      {"demissao no mes: 130 x 15 / 31 = 62.9032", "1000.00", 2, 15, 31, "62.90"},
      {"dias alem do mes contam o mes inteiro", "1000.00", 1, 31, 30, "65.00"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CalcularSalarioFamilia(faixas, D(c.remuneracao), c.filhos, c.dias, c.diasMes), D(c.esperado))
        << c.nota;
}

class FuncaoImpostoTeste : public ::testing::Test {
 protected:
  std::optional<TnValorCalculo> Chamar(std::string_view nome, std::vector<TnValorCalculo> args) {
    return FuncaoImposto(nome, args, tabelas_);
  }
  TnTabelaINSS inss_ = INSS2025();
  TnTabelaIRRF irrf_ = IRRF2025();
  std::vector<TnFaixaSalFamilia> salfam_ = {{D("0"), D("1906.04"), D("65.00")}};
  TnTabelasImposto tabelas_{&inss_, &irrf_, {}, salfam_};
};

TEST_F(FuncaoImpostoTeste, NomesQueOsProcedimentosChamam) {
  struct Caso {
    const char* nome;
    std::vector<TnValorCalculo> args;
    const char* esperado;
  };
  const Caso casos[] = {
      {"INSSEmpregado", {D("3000.00")}, "253.41"},
      {"inssempregado", {D("3000.00")}, "253.41"},
      {"IRRF", {D("3000.00"), D("253.41"), D("0")}, "0.00"},
      {"IRRFBase", {D("3000.00"), D("253.41"), D("0")}, "2392.80"},
      {"IRRFDeducoes", {D("3000.00"), D("253.41"), D("0")}, "607.20"},
      {"IRRFSimplificado", {D("3000.00"), D("253.41"), D("0")}, "1"},
      {"IRRF", {D("8000.00"), D("929.60"), D("1"), D("1000.00")}, "708.49"},
      {"IRRFDeducoes", {D("8000.00"), D("929.60"), D("1"), D("1000.00")}, "2119.19"},
      {"FGTS", {D("3000.00"), D("8")}, "240.00"},
      {"SalarioFamilia", {D("1500.00"), D("2")}, "130.00"},
      {"SalarioFamilia", {D("1500.00"), D("1"), D("16"), D("30")}, "34.67"},
  };
  for (const auto& c : casos) {
    auto r = Chamar(c.nome, c.args);
    ASSERT_TRUE(r.has_value()) << c.nome;
    EXPECT_EQ(ComoDecimal(*r), D(c.esperado)) << c.nome;
  }
  EXPECT_FALSE(Chamar("BsCalcVlr", {D("1")}).has_value());
}

TEST_F(FuncaoImpostoTeste, ErrosDizemAFuncaoEOQueFaltou) {
  struct Caso {
    const char* nome;
    std::vector<TnValorCalculo> args;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"INSSEmpregado", {}, "A função INSSEmpregado espera 1 argumento(s) e recebeu 0"},
      {"IRRF", {D("1")}, "A função IRRF espera 3 a 5 argumento(s) e recebeu 1"},
      {"SalarioFamilia", {D("1"), D("1"), D("1")}, "A função SalarioFamilia espera 4 argumento(s) e recebeu 3"},
      {"FGTS", {std::string("abc"), D("8")}, "A função FGTS espera um número no argumento 1: abc"},
  };
  for (const auto& c : casos) {
    try {
      Chamar(c.nome, c.args);
      ADD_FAILURE() << c.nome;
    } catch (const EnImposto& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
  tabelas_.inss = nullptr;
  try {
    Chamar("INSSEmpregado", {D("1000")});
    ADD_FAILURE();
  } catch (const EnImposto& e) {
    EXPECT_EQ(std::string(e.what()), "A função INSSEmpregado precisa da tabela de INSS do cálculo");
  }
}

}  // namespace
}  // namespace nImpostosFolha_U_test
}  // namespace payroll
