#include "nInteiroDeTexto_U.h"

#include <gtest/gtest.h>

#include <utility>

namespace fw {
namespace nInteiroDeTexto_U_test {
namespace {

TEST(InteiroDeTextoTest, SoUmNumeroInteiroValeOQueDiz) {
  const std::pair<const char*, int> casos[] = {{"12", 12}, {"-3", -3}, {"", 0}, {"abc", 0}, {"12x", 0}, {" 1", 0},
                                               {"99999999999", 0}};
  for (const auto& [texto, valor] : casos) EXPECT_EQ(InteiroDeTextoOuZero(texto), valor) << texto;
}

}  // namespace
}  // namespace nInteiroDeTexto_U_test
}  // namespace fw
