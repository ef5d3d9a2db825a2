#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nPacote_U.h"
#include "nRegistroClasse_U.h"

namespace {

// Grows with the unit list: every unit must start, and shut down leaving the
// registry as it found it.
TEST(CorvanePackageTest, UnitListStartsAndShutsDownCleanly) {
  const fw::TnPacote& pacote = *nPacoteInfo();
  EXPECT_STREQ(pacote.nome, "Corvane");
  EXPECT_NO_THROW(fw::ValidarPacote(pacote));

  const auto antes = fw::ClassesRegistradas();
  fw::TnExecucaoPacote execucao(pacote);
  execucao.Iniciar();
  EXPECT_EQ(execucao.UnidadesIniciadas(), pacote.unidades.size());
  EXPECT_THAT(execucao.Encerrar(), ::testing::IsEmpty());
  EXPECT_EQ(fw::ClassesRegistradas(), antes);
}

}  // namespace
