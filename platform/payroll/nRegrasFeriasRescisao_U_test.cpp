#include "nRegrasFeriasRescisao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw::folha {
namespace {

TnData D(const char* t) { return *TnData::LerBR(t); }

// A part of a month of more than 14 days is a twelfth (CLT art. 146 sole
// paragraph).
TEST(RegrasFeriasRescisao, AvosDaProjecaoDoAviso) {
  struct Caso {
    const char* rescisao;
    int dias, avos;
  };
  const std::vector<Caso> casos = {{"28/02/2025", 39, 1}, {"28/02/2025", 0, 0},  {"28/02/2025", 14, 0},
                                   {"28/02/2025", 15, 1}, {"31/01/2025", 45, 2}, {"31/01/2025", 90, 3},
                                   {"15/03/2025", 33, 1}, {"15/03/2025", 46, 2}};
  for (const Caso& c : casos)
    EXPECT_EQ(PegarAvosAPIFerias(D(c.rescisao), D(c.rescisao), c.dias), c.avos) << c.rescisao << " " << c.dias;
}

TEST(RegrasFeriasRescisao, DiasTrintaEUmNoIntervalo) {
  struct Caso {
    const char *de, *ate;
    int dia, n;
  };
  const std::vector<Caso> casos = {{"01/03/2025", "08/04/2025", 31, 1}, {"01/01/2025", "31/12/2025", 31, 7},
                                   {"01/02/2025", "28/02/2025", 31, 0}, {"01/02/2025", "28/02/2025", 28, 1}};
  for (const Caso& c : casos) EXPECT_EQ(QtdadeDia(D(c.de), D(c.ate), c.dia), c.n) << c.de << " " << c.ate;
}

// The days left of an experience contract ended early, when the union
// counts them.
TEST(RegrasFeriasRescisao, DiasDoTerminoAntecipado) {
  struct Caso {
    const char* rescisao;
    int exp, prorrog, sindicato, dias;
  };
  const std::vector<Caso> casos = {
      {"20/01/2025", 45, 45, 1, 70},  // ends 31/03/2025
      {"20/01/2025", 45, 0, 3, 25},   // ends 14/02/2025
      {"20/01/2025", 45, 45, 0, 0},   // the union does not count them
      {"31/03/2025", 45, 45, 1, 0},   // on the last day
      {"20/01/2025", 0, 0, 1, 0},     // no experience
  };
  for (const Caso& c : casos)
    EXPECT_EQ(PegarDiasTerminoContrato(D("01/01/2025"), D(c.rescisao), c.exp, c.prorrog, c.sindicato, "", 1), c.dias)
        << c.rescisao << " " << c.exp << "+" << c.prorrog;
}

}  // namespace
}  // namespace fw::folha
