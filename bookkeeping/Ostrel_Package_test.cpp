#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/testsupport/nPacoteTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

// Grows with the unit list: every unit must start, and shut down leaving the
// registry as it found it.
TEST(OstrelPackageTest, UnitListStartsAndShutsDownCleanly) {
  fw::teste::VerificarPacoteLimpo(*nPacoteInfo(), "Ostrel");
}

// Grows with the classes the units register: each opens through the
// registry on the demo database (none yet), with the demo company selected, and closes.
class OstrelClassesTest : public fw::teste::TnTesteModulo {};

TEST_P(OstrelClassesTest, EveryClassOpensAndClosesOnTheDemoCompany) { AbrirEFecharCadaClasse(); }

// A screen shows captions, not column names.
TEST_P(OstrelClassesTest, EveryShownFieldHasACaption) { EXPECT_EQ(CamposComNomeCru(), std::vector<std::string>{}); }

TAVIREL_NOS_DOIS_MOTORES(OstrelClassesTest);
