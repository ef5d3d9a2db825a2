#include "nRegrasFeriasRescisao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace payroll {
namespace nRegrasFeriasRescisao_U_test {

using namespace fw;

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

// The periods a termination settles, in order: days are twelfths x 2,5 x d /
// 30 (d the days of right by the absences, CLT art. 130); a period above 30
// days keeps 30 and carries the excess once into the next period, which
// takes it as its days unless the termination came after an earlier
// period's end.
TEST(RegrasFeriasRescisao, DiasAcimaDeTrintaPassamUmaVezAoProximoPeriodo) {
  struct Periodo {
    int avosRescisao, avosAviso, direito;
    bool aposPeriodo;
    const char* dias;
  };
  struct Caso {
    const char* nota;
    bool porDia;
    std::vector<Periodo> periodos;
  };
  const std::vector<Caso> casos = {
      {"13 twelfths: 30 and 2,50 carried into the next only",
       false,
       {{12, 1, 30, false, "30.00"}, {5, 0, 30, false, "2.50"}, {4, 0, 30, false, "10.00"}}},
      {"after an earlier period's end each period counts its own",
       false,
       {{12, 1, 30, true, "30.00"}, {5, 0, 30, true, "12.50"}}},
      {"a leap year counted by day: 366 days are 30,08, the 0,08 carried",
       true,
       {{366, 0, 30, false, "30.00"}, {61, 0, 30, false, "0.08"}, {61, 0, 30, false, "5.01"}}},
      {"6 to 14 absences: 24 days; 15 to 23: 18; above 32: none",
       false,
       {{12, 0, 24, false, "24.00"}, {12, 0, 18, false, "18.00"}, {12, 0, 0, false, "0.00"}}},
      {"9 twelfths and one of the notice",
       false,
       {{9, 1, 30, false, "25.00"}}},
  };
  for (const Caso& c : casos) {
    TnDiasFeriasRescisao estado;
    std::string dias;
    for (const Periodo& p : c.periodos) {
      if (p.aposPeriodo) estado.rescisaoAposPeriodo = true;
      const TnDireitoFerias direito{TnDecimal::DeTexto("2.5"), 30, p.direito};
      dias += estado.DiasDoPeriodo(direito, p.avosRescisao, p.avosAviso, c.porDia).ParaTexto() + ";";
    }
    std::string esperado;
    for (const Periodo& p : c.periodos) esperado += std::string(p.dias) + ";";
    EXPECT_EQ(dias, esperado) << c.nota;
  }
  // A contract type granting no vacation (no table of right): nothing.
  TnDiasFeriasRescisao estado;
  EXPECT_EQ(estado.DiasDoPeriodo({}, 12, 1, false).ParaTexto(), "0.00");
}

}  // namespace
}  // namespace nRegrasFeriasRescisao_U_test
}  // namespace payroll
