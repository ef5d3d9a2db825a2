#include "nObserverControl_U.h"

#include <gtest/gtest.h>

#include <string>

namespace fw {
namespace nObserverControl_U_test {
namespace {

TEST(ObserverControl, AvisaNaOrdemEDesliga) {
  TObserverControl lista;
  std::string avisos;
  int a = 0, b = 0;
  lista.Attach(&a, [&] { avisos += "a"; });
  lista.Attach(&b, [&] {
    avisos += "b";
    lista.Detach(&a);  // detaching while being told
  });
  lista.Attach(&a, [&] { avisos += "A"; });  // the same id replaces
  lista.Notificar();
  lista.Notificar();
  EXPECT_EQ(avisos, "Abb");
  EXPECT_FALSE(lista.Contem(&a));
  lista.Detach(&b);
  lista.Notificar();
  EXPECT_EQ(avisos, "Abb");
}

}  // namespace
}  // namespace nObserverControl_U_test
}  // namespace fw
