/*
 * Checks that LerEstadoMemCalc maps "0", "1" and "2" to their states, reads an empty text as
 * Desligado like "0", and throws std::invalid_argument for an unlisted digit, a letter and a
 * negative number.
 */
#include "nControleMemCalc_U.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace fw {
namespace nControleMemCalc_U_test {
namespace {

TEST(ControleMemCalc, EstadosDoTexto) {
  struct Caso {
    const char* texto;
    TnEstadoMemCalc estado;
  };
  for (const Caso& c : {Caso{"0", TnEstadoMemCalc::Desligado}, Caso{"", TnEstadoMemCalc::Desligado},
                        Caso{"1", TnEstadoMemCalc::Memoria}, Caso{"2", TnEstadoMemCalc::Simulacao}})
    EXPECT_EQ(LerEstadoMemCalc(c.texto), c.estado) << c.texto;
  for (const char* invalido : {"3", "x", "-1"}) EXPECT_THROW(LerEstadoMemCalc(invalido), std::invalid_argument);
}

}  // namespace
}  // namespace nControleMemCalc_U_test
}  // namespace fw
