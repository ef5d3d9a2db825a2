#include "nAulasProfessor_U.h"

#include <gtest/gtest.h>

namespace payroll {
namespace nAulasProfessor_U_test {

using namespace fw;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }
TnData Dt(const char* texto) { return *TnData::LerBR(texto); }

// A row of a class type: weekly minutes at 4,5 + 0,75 a week.
TnAulaPeriodo Aula(int tipo, const char* inicio, const char* fim, std::int64_t minutos, const char* valor) {
  return {tipo, Dt(inicio), fim ? Dt(fim) : TnData(), minutos, D("4.5"), D("0.75"), D(valor)};
}

// The commercial month: 30 days whatever the calendar says.
TEST(AulasProfessor, DiasComerciais) {
  struct Caso {
    const char *de, *ate, *inicio, *fim;
    int dias;
  } casos[] = {
      {"01/02/2024", nullptr, "01/03/2025", "31/03/2025", 30},     // the whole month
      {"01/02/2024", "15/03/2025", "01/03/2025", "31/03/2025", 15},
      {"16/03/2025", nullptr, "01/03/2025", "31/03/2025", 15},     // the 31st does not count
      {"31/03/2025", nullptr, "01/03/2025", "31/03/2025", 0},
      {"10/03/2025", "30/03/2025", "01/03/2025", "31/03/2025", 21},
      {"01/01/2025", nullptr, "01/02/2025", "28/02/2025", 30},     // February's end is its 30th
      {"15/02/2025", nullptr, "01/02/2025", "28/02/2025", 16},
      {"01/01/2025", "28/02/2024", "01/03/2025", "31/03/2025", 0},  // ended before the period
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DiasComerciais(Dt(c.de), c.ate ? Dt(c.ate) : TnData(), Dt(c.inicio), Dt(c.fim)), c.dias)
        << c.de << " " << (c.ate ? c.ate : "-") << " in " << c.inicio;
}

// 20:00 a week x (4,5 + 0,75) = 105,00 hours at 30,00; a row that changes
// on the 16th pays each part for its days.
TEST(AulasProfessor, PagamentoPorTipoAula) {
  const TnData inicio = Dt("01/03/2025"), fim = Dt("31/03/2025");
  const std::vector<TnAulaPeriodo> demo = {Aula(1, "01/02/2024", nullptr, 1200, "30"),
                                           Aula(2, "01/02/2024", nullptr, 240, "35")};
  const auto itens = PagamentoAulas(demo, inicio, fim, 410);
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(itens[0].tipoAula, 1);
  EXPECT_EQ(itens[0].referencia, D("105"));
  EXPECT_EQ(itens[0].base, D("30"));
  EXPECT_EQ(itens[0].valor, D("3150"));
  EXPECT_EQ(itens[1].referencia, D("21"));
  EXPECT_EQ(itens[1].valor, D("735"));

  const std::vector<TnAulaPeriodo> troca = {Aula(1, "01/02/2024", "15/03/2025", 1200, "30"),
                                            Aula(1, "16/03/2025", nullptr, 600, "30")};
  const auto partes = PagamentoAulas(troca, inicio, fim, 410);
  ASSERT_EQ(partes.size(), 1u);
  EXPECT_EQ(partes[0].referencia, D("78.75"));  // 52,50 + 26,25
  EXPECT_EQ(partes[0].valor, D("2362.5"));      // 1.575,00 + 787,50
  // A row closed before the period, or one without minutes, pays nothing.
  EXPECT_TRUE(PagamentoAulas({Aula(1, "01/01/2024", "28/02/2025", 1200, "30"), Aula(2, "01/01/2024", nullptr, 0, "35")},
                             inicio, fim, 410)
                  .empty());
}

// The salary of classes: a whole month of the rows in force that day.
TEST(AulasProfessor, PagamentoMensalEFaltas) {
  const std::vector<TnAulaPeriodo> aulas = {Aula(1, "01/02/2024", "15/03/2025", 1200, "30"),
                                            Aula(1, "16/03/2025", nullptr, 600, "32"),
                                            Aula(2, "01/02/2024", nullptr, 240, "35")};
  const auto mensal = PagamentoMensalPorTipoAula(aulas, Dt("31/03/2025"));
  ASSERT_EQ(mensal.size(), 2u);
  EXPECT_EQ(mensal.at(1), D("1680"));  // 52,50 hours at 32,00
  EXPECT_EQ(mensal.at(2), D("735"));
  // 120 minutes of class type 1 at the class value in force at the end.
  const auto faltas = FaltasAulas({{1, 90}, {1, 30}, {2, 0}}, aulas, Dt("31/03/2025"), 411);
  ASSERT_EQ(faltas.size(), 1u);
  EXPECT_EQ(faltas[0].referencia, D("2"));
  EXPECT_EQ(faltas[0].base, D("32"));
  EXPECT_EQ(faltas[0].valor, D("64"));
}

// The parts add up to the item; the last class type takes the cent the
// rounding left; a class type without pay gets no part.
TEST(AulasProfessor, RepartirPorTipoAula) {
  struct Caso {
    const char* valor;
    std::map<int, TnDecimal> pesos;
    std::vector<std::pair<int, TnDecimal>> partes;
  } casos[] = {
      {"3885", {{1, D("3150")}, {2, D("735")}}, {{1, D("3150")}, {2, D("735")}}},
      {"1295", {{1, D("3150")}, {2, D("735")}}, {{1, D("1050")}, {2, D("245")}}},
      {"100", {{1, D("1")}, {2, D("1")}, {3, D("1")}}, {{1, D("33.33")}, {2, D("33.33")}, {3, D("33.34")}}},
      {"100", {{1, D("1")}, {2, D("0")}}, {{1, D("100")}}},
      {"0.01", {{1, D("1")}, {2, D("1")}}, {{1, D("0.01")}}},  // a zero part is no row
      {"100", {{1, D("0")}}, {}},
      {"0", {{1, D("1")}}, {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(RepartirPorTipoAula(D(c.valor), c.pesos), c.partes) << c.valor;
}

}  // namespace
}  // namespace nAulasProfessor_U_test
}  // namespace payroll
