#include "nParentescoDirf_U.h"

#include <gtest/gtest.h>

namespace payroll {
namespace nParentescoDirf_U_test {
namespace {

TEST(ParentescoDirf, CodigosDoFuncionarioParaOsDaDirf) {
  struct Caso {
    const char* parentesco;
    std::optional<int> dirf;
  };
  const Caso casos[] = {
      {"02", 3}, {"16", 3}, {"22", 3},            // spouse, partner, former spouse
      {"01", 4}, {"13", 4}, {"17", 4}, {"18", 4}, // children
      {"11", 6}, {"03", 8},
      {"04", 10}, {"14", 10}, {"21", 10}, {"x", 10},
      {"", std::nullopt}, {"  ", std::nullopt},
  };
  for (const Caso& c : casos) EXPECT_EQ(PegarParentescoDirf(c.parentesco), c.dirf) << c.parentesco;
}

}  // namespace
}  // namespace nParentescoDirf_U_test
}  // namespace payroll
