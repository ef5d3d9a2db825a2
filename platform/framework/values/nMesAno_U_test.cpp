#include "nMesAno_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

TEST(MesAnoTest, LeMesEAnoComoOPrimeiroDia) {
  struct Caso {
    const char* texto;
    std::optional<TnData> data;
  };
  const Caso casos[] = {
      {"03/2025", TnData::DeAnoMesDia(2025, 3, 1)},
      {"12/1999", TnData::DeAnoMesDia(1999, 12, 1)},
      {"13/2025", std::nullopt},
      {"00/2025", std::nullopt},
      {"3/2025", std::nullopt},
      {"03/25", std::nullopt},
      {"01/03/2025", std::nullopt},
      {"ab/2025", std::nullopt},
      {"", std::nullopt},
  };
  for (const Caso& c : casos) EXPECT_EQ(LerMesAno(c.texto), c.data) << c.texto;
}

}  // namespace
}  // namespace fw
