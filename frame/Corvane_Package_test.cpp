#include <gtest/gtest.h>

#include "nPacoteTeste_U.h"
#include "nTesteModulo_U.h"

// Grows with the unit list: every unit must start, and shut down leaving the
// registry as it found it.
TEST(CorvanePackageTest, UnitListStartsAndShutsDownCleanly) {
  fw::teste::VerificarPacoteLimpo(*nPacoteInfo(), "Corvane");
}

// Grows with the classes the units register: each opens through the
// registry on the demo database, with the demo company selected, and closes.
class CorvaneClassesTest : public fw::teste::TnTesteModulo {};

TEST_P(CorvaneClassesTest, EveryClassOpensAndClosesOnTheDemoCompany) {
  EXPECT_FALSE(ClassesDoPacote().empty());
  AbrirEFecharCadaClasse();
}

TAVIREL_NOS_DOIS_MOTORES(CorvaneClassesTest);
