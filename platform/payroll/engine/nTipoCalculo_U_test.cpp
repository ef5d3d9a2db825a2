#include "nTipoCalculo_U.h"

#include <gtest/gtest.h>

#include "nCalculoContrato_U.h"

namespace payroll {
namespace nTipoCalculo_U_test {
namespace {

TEST(TipoCalculo, RegimeDeCadaTipo) {
  const std::pair<int, TnRegimeCalculo> casos[] = {
      {1, TnRegimeCalculo::Mensal},        {6, TnRegimeCalculo::Mensal},
      {7, TnRegimeCalculo::Complementar},  {5, TnRegimeCalculo::Complementar},
      {8, TnRegimeCalculo::Adiantamento},
      {9, TnRegimeCalculo::Agrupador},     {20, TnRegimeCalculo::PrimeiraParcela13},
      {21, TnRegimeCalculo::Decimo13},     {23, TnRegimeCalculo::Decimo13},
      {40, TnRegimeCalculo::Intermitente},
      // vacations, profits, terminations
      {2, TnRegimeCalculo::Recusado},      {4, TnRegimeCalculo::Recusado},
      {10, TnRegimeCalculo::Recusado},
      {12, TnRegimeCalculo::Recusado},     {15, TnRegimeCalculo::Recusado},
      {60, TnRegimeCalculo::Recusado},
      {61, TnRegimeCalculo::Recusado},     {63, TnRegimeCalculo::Resilicao},
      {99, TnRegimeCalculo::Recusado},
  };
  for (auto [tipo, regime] : casos) EXPECT_EQ(RegimeDoTipo(tipo), regime) << tipo;
}

TEST(TipoCalculo, TextosDasRecusas) {
  EXPECT_EQ(TextoTipoCalculo(21), "tipo 21 - 13º Salário Integral");
  EXPECT_EQ(TextoTipoCalculo(99), "tipo 99");
  EXPECT_EQ(TextoTipoCalculo(62), "tipo 62 - IRRF de Adiantamentos");
  EXPECT_EQ(MensagemTipoNaoCalculado('2', 1), "O tipo de cálculo 2 (tipo 1 - Folha Mensal) ainda não é calculado por este motor.");
  EXPECT_EQ(MensagemTipoNaoCalculado('1', 60), "O tipo de cálculo 1 (tipo 60 - Rescisão) ainda não é calculado por este motor.");
}

// Each run adds its own pay items without an entry: the month's salary and
// taxes, the advance, the 13th salary's; never another run's.
TEST(TipoCalculo, PapeisAutomaticosPorRegime) {
  using P = TnPapelEvento;
  using R = TnRegimeCalculo;
  struct Caso {
    P papel;
    bool mensal, adiantamento, primeira, decimo;
  };
  const Caso casos[] = {
      {P::Salario, true, false, false, false},           {P::INSS, true, false, false, false},
      {P::IRRF, true, false, false, false},               {P::FGTS, true, false, false, false},
      {P::SalarioFamilia, true, false, false, false},    {P::DescontoAdiantamentoSalarial, true, false, false, false},
      {P::AdiantamentoSalarial, false, true, false, false}, {P::Adiantamento13, false, false, true, false},
      {P::FGTS13, false, false, true, true},             {P::Decimo13, false, false, false, true},
      {P::Medias13, false, false, false, true},          {P::DescontoAdiantamento13, false, false, false, true},
      {P::INSS13, false, false, false, true},            {P::IRRF13, false, false, false, true},
      {P::Comum, false, false, false, false},            {P::PensaoAlimenticia, false, false, false, false},
  };
  for (const auto& c : casos) {
    const int papel = static_cast<int>(c.papel);
    EXPECT_EQ(PapelAutomaticoNoRegime(c.papel, R::Mensal), c.mensal) << papel;
    EXPECT_EQ(PapelAutomaticoNoRegime(c.papel, R::Adiantamento), c.adiantamento) << papel;
    EXPECT_EQ(PapelAutomaticoNoRegime(c.papel, R::PrimeiraParcela13), c.primeira) << papel;
    EXPECT_EQ(PapelAutomaticoNoRegime(c.papel, R::Decimo13), c.decimo) << papel;
    EXPECT_FALSE(PapelAutomaticoNoRegime(c.papel, R::Complementar)) << papel;
  }
  EXPECT_TRUE(FixosNoRegime(R::Mensal));
  EXPECT_FALSE(FixosNoRegime(R::Decimo13));
  EXPECT_FALSE(FixosNoRegime(R::Adiantamento));
}

}  // namespace
}  // namespace nTipoCalculo_U_test
}  // namespace payroll
