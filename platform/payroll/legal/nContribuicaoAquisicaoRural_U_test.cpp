#include "nContribuicaoAquisicaoRural_U.h"

#include <gtest/gtest.h>

namespace payroll {
namespace nContribuicaoAquisicaoRural_U_test {

using namespace fw;

namespace {

TnDecimal D(const char* t) { return TnDecimal::DeTexto(t); }

TEST(ContribuicaoAquisicaoRural, AliquotasPorTipoEOpcao) {
  const TnData compet2025 = TnData::DeAnoMesDia(2025, 1, 1);
  const TnData compet2017 = TnData::DeAnoMesDia(2017, 12, 1);
  struct Caso {
    const char* nome;
    TnData compet;
    int tipo, opcao;
    const char *cp, *rat, *senar;
  } casos[] = {
      {"pessoa física na venda", compet2025, 1, 1, "12.00", "1.00", "2.00"},
      {"pessoa física antes de 2018", compet2017, 1, 1, "20.00", "1.00", "2.00"},
      {"pessoa física por entidade do PAA", compet2025, 2, 1, "12.00", "1.00", "2.00"},
      {"pessoa jurídica por entidade do PAA", compet2025, 3, 1, "17.00", "1.00", "2.50"},
      {"pessoa jurídica antes de 2018", compet2017, 3, 1, "25.00", "1.00", "2.50"},
      {"opção pela folha: só o SENAR", compet2025, 1, 2, "0", "0", "2.00"},
      {"produção isenta", compet2025, 4, 1, "0", "0", "0"},
      {"produção isenta pelo PAA", compet2025, 5, 1, "0", "0", "0"},
  };
  const TnDecimal bruto = D("1000.00");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(CalcularValorCpEmpPagamento(bruto, c.compet, c.tipo, c.opcao), D(c.cp));
    EXPECT_EQ(CalcularValorRATPagamento(bruto, c.tipo, c.opcao), D(c.rat));
    EXPECT_EQ(CalcularValorSENARPagamento(c.compet, 2, bruto, c.tipo, c.opcao), D(c.senar));
  }
}

TEST(ContribuicaoAquisicaoRural, ValorExatoParaQuemArredonda) {
  // 333,33 x 1,2 % = 3,99996: the caller decides how to bring it to cents.
  EXPECT_EQ(CalcularValorCpEmpPagamento(D("333.33"), TnData::DeAnoMesDia(2025, 1, 1), 1), D("3.99996"));
}

}  // namespace
}  // namespace nContribuicaoAquisicaoRural_U_test
}  // namespace payroll
