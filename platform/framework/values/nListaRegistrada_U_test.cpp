#include "nListaRegistrada_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fw {
namespace nListaRegistrada_U_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ListaRegistradaTest, AnItemStaysForItsRegistrationsLifeAndTheOthersKeepTheirOrder) {
  TnListaRegistrada<std::string> lista;
  std::optional<TnItemRegistrado<std::string>> a, b, c, outroA;
  a.emplace(lista, "a");
  b.emplace(lista, "b");
  c.emplace(lista, "c");
  outroA.emplace(lista, "a");  // the same value twice: two items
  EXPECT_THAT(lista.Itens(), ElementsAre("a", "b", "c", "a"));

  b.reset();
  a.reset();
  EXPECT_THAT(lista.Itens(), ElementsAre("c", "a"));
  outroA.reset();
  c.reset();
  EXPECT_THAT(lista.Itens(), IsEmpty());
}

}  // namespace
}  // namespace nListaRegistrada_U_test
}  // namespace fw
