#include "nDataExperienciaFuncionario_U.h"

#include <gtest/gtest.h>

#include <string>

namespace payroll {
namespace nDataExperienciaFuncionario_U_test {

using namespace fw;

namespace {

TnData D(const char* br) { return *TnData::LerBR(br); }
std::string Texto(TnData d) { return d.EhZero() ? "" : d.ParaTextoBR(); }

TEST(DataExperienciaFuncionario, FinsDoPrazoEDaProrrogacao) {
  struct Caso {
    int dias, prorrogacao;
    const char* admissao;
    const char* fim1;
    const char* fim2;
  };
  const Caso casos[] = {
      {30, 0, "01/02/2025", "02/03/2025", ""},            // February of 28 days
      {30, 0, "01/02/2024", "01/03/2024", ""},            // and of 29
      {45, 45, "10/01/2025", "23/02/2025", "09/04/2025"},  // the extension starts the day after
      {1, 0, "15/03/2025", "15/03/2025", ""},             // one day: the admission itself
      {0, 30, "15/03/2025", "", "13/04/2025"},            // no first term: the extension alone
      {-5, 0, "15/03/2025", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.admissao + std::string(" ") + std::to_string(c.dias) + "+" + std::to_string(c.prorrogacao));
    const TnDataExperienciaFuncionario e(c.dias, c.prorrogacao, D(c.admissao));
    EXPECT_EQ(Texto(e.PegarDataExeperiencia1()), c.fim1);
    EXPECT_EQ(Texto(e.PegarDataExeperiencia2()), c.fim2);
  }
  EXPECT_TRUE(TnDataExperienciaFuncionario(30, 30, TnData()).PegarDataExeperiencia1().EhZero());
}

// Typing the end dates gives back the days the dates came from.
TEST(DataExperienciaFuncionario, DiasDigitadosSaoOInversoDasDatas) {
  EXPECT_EQ(DiasContratoExperiencia(D("01/02/2025"), D("02/03/2025")), 30);
  for (const char* admissao : {"01/02/2025", "29/02/2024", "31/12/2025"})
    for (int dias : {1, 30, 45, 90})
      for (int prorrogacao : {1, 15, 45}) {
        const TnDataExperienciaFuncionario e(dias, prorrogacao, D(admissao));
        EXPECT_EQ(DiasContratoExperiencia(D(admissao), e.PegarDataExeperiencia1()), dias) << admissao;
        EXPECT_EQ(DiasProrrogacaoExperiencia(e.PegarDataExeperiencia1(), e.PegarDataExeperiencia2()), prorrogacao)
            << admissao;
      }
  EXPECT_LE(DiasContratoExperiencia(D("10/03/2025"), D("01/03/2025")), 0);
}

TEST(DataExperienciaFuncionario, NoventaDiasNoTotal) {
  EXPECT_FALSE(TnDataExperienciaFuncionario(45, 45, D("01/01/2025")).ExcedePrazoLegal());
  EXPECT_FALSE(TnDataExperienciaFuncionario(90, 0, D("01/01/2025")).ExcedePrazoLegal());
  EXPECT_TRUE(TnDataExperienciaFuncionario(60, 31, D("01/01/2025")).ExcedePrazoLegal());
}

}  // namespace
}  // namespace nDataExperienciaFuncionario_U_test
}  // namespace payroll
