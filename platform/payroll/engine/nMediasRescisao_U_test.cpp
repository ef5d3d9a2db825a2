#include "nMediasRescisao_U.h"

#include <gtest/gtest.h>

namespace payroll {
namespace nMediasRescisao_U_test {

using namespace fw;

namespace {

TnData D(const char* br) { return *TnData::LerBR(br); }

// The averages of a termination take the twelve months before its month, or
// the months since the admission; the termination's month is never in.
TEST(MediasRescisao, JanelaDosDozeMesesAnteriores) {
  struct Caso {
    const char *admissao, *rescisao, *inicio, *fim;
  } casos[] = {
      {"01/06/2021", "28/02/2025", "01/02/2024", "31/01/2025"},
      {"10/09/2024", "28/02/2025", "10/09/2024", "31/01/2025"},  // younger: from the admission
      {"01/01/2025", "15/01/2025", "01/01/2025", "31/12/2024"},  // admitted in the month: no window
  };
  for (const Caso& c : casos) {
    const TnChaveRecibo j = JanelaMediasRescisao(1, 51, D(c.admissao), D(c.rescisao));
    EXPECT_EQ(j.inicioPeriodo, D(c.inicio)) << c.admissao;
    EXPECT_EQ(j.inicioFerias, D(c.rescisao)) << c.admissao;
    EXPECT_EQ(FimJanelaMediasRescisao(D(c.rescisao)), D(c.fim)) << c.admissao;
  }
}

// The days after the termination up to the term's last day: the term counts
// the admission day (45 days from 02/01/2025 end on 15/02/2025, 45 more on
// 01/04/2025).
TEST(MediasRescisao, DiasRestantesDoPrazo) {
  struct Caso {
    int dias, prorrogacao;
    const char* rescisao;
    int restantes;
  } casos[] = {
      {45, 45, "28/02/2025", 32},  // 01/03 to 01/04
      {45, 0, "10/02/2025", 5},    // 11/02 to 15/02
      {45, 45, "01/04/2025", 0},   // on the term's last day
      {45, 45, "15/04/2025", 0},   // after it
      {0, 0, "28/02/2025", 0},     // no term
      {-3, 0, "28/02/2025", 0},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DiasRestantesPrazo(D("02/01/2025"), c.dias, c.prorrogacao, D(c.rescisao)), c.restantes)
        << c.dias << "+" << c.prorrogacao << " " << c.rescisao;
  EXPECT_EQ(DiasRestantesPrazo(TnData(), 45, 45, D("28/02/2025")), 0);
}

TEST(MediasRescisao, TiposDeContratoSemPrazoDaCLT) {
  for (const char* t : {"04", "05", "08", "09", "11", "12", "99"}) EXPECT_TRUE(TipoContratoSemPrazoCLT(t)) << t;
  for (const char* t : {"01", "02", "03", "06", "07", "10", ""}) EXPECT_FALSE(TipoContratoSemPrazoCLT(t)) << t;
}

}  // namespace
}  // namespace nMediasRescisao_U_test
}  // namespace payroll
