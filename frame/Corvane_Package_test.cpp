#include <gtest/gtest.h>

#include "nPacoteTeste_U.h"

// Grows with the unit list: every unit must start, and shut down leaving the
// registry as it found it.
TEST(CorvanePackageTest, UnitListStartsAndShutsDownCleanly) {
  fw::teste::VerificarPacoteLimpo(*nPacoteInfo(), "Corvane");
}
