#include "nRuvOPrazoPgtoMensal_U.h"

#include <gtest/gtest.h>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nRuvOPrazoPgtoMensal_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData Dia(const char* br) { return *TnData::LerBR(br); }

// The national holidays of May and June 2025 and a local one of table 7
// (3 June, a Tuesday).
class PrazoPgtoMensalTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"FERIADO"});
    const std::pair<int, const char*> feriados[] = {{1, "2025-05-01"}, {1, "2025-06-19"}, {7, "2025-06-03"}};
    for (const auto& [tabela, data] : feriados)
      ExecutarSQLDireto("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (:T, :D)",
                        {{"T", tabela}, {"D", TnData::LerISO(data).value()}});
  }
};

TEST_P(PrazoPgtoMensalTeste, DiaUtilDoMesSeguinteOuUltimoDoMes) {
  struct Caso {
    const char* compet;
    int prazo;
    bool dentroDoMes;
    int tabela;
    const char* esperado;  // "" : nothing proposed
  };
  const Caso casos[] = {
      {"01/05/2025", 5, false, 1, "06/06/2025"},  // 1 June is a Sunday: 2 to 6 June
      {"01/04/2025", 5, false, 1, "07/05/2025"},  // 1 May a holiday, Saturday 3 May counts
      {"15/04/2025", 1, false, 1, "02/05/2025"},  // any day of the competence
      {"01/05/2025", 5, false, 7, "07/06/2025"},  // the establishment's own holiday; a Saturday
      {"01/05/2025", 5, false, 0, "06/06/2025"},  // no table: the national one
      {"01/05/2025", 5, true, 1, "31/05/2025"},   // within the month: its last Saturday
      {"01/08/2025", 5, true, 1, "30/08/2025"},   // 31 August is a Sunday
      {"01/05/2025", 0, true, 1, "31/05/2025"},   // the term does not matter then
      {"01/05/2025", 0, false, 1, ""},            // no term
  };
  for (const Caso& c : casos) {
    TnRuvOPrazoPgtoMensal prazo;
    prazo.Mensal = true;
    prazo.Compet = Dia(c.compet);
    prazo.PrazoPgto = static_cast<std::uint8_t>(c.prazo);
    prazo.PgtoDentroDoMes = c.dentroDoMes;
    prazo.TabelaFeriado = c.tabela;
    const TnData data = prazo.Executar();
    EXPECT_EQ(data.EhZero() ? "" : data.ParaTextoBR(), c.esperado) << c.compet << " prazo " << c.prazo;
  }
}

// Without a competence nothing is proposed; a payroll that is not monthly
// keeps the date it holds.
TEST_P(PrazoPgtoMensalTeste, SemCompetenciaOuOutroTipo) {
  TnRuvOPrazoPgtoMensal prazo;
  prazo.Mensal = true;
  prazo.PrazoPgto = 5;
  EXPECT_TRUE(prazo.Executar().EhZero());
  prazo.Mensal = false;
  prazo.Compet = Dia("01/05/2025");
  EXPECT_TRUE(prazo.Executar().EhZero());
  prazo.DataPgto = Dia("10/06/2025");
  EXPECT_EQ(prazo.Executar(), Dia("10/06/2025"));
}

TEST(PrazoPgtoMensalRegra, DomingosEFeriadosNaoContam) {
  const std::set<std::int32_t> feriados{Dia("02/06/2025").Dias()};
  EXPECT_FALSE(EhDiaUtilPagamento(Dia("01/06/2025"), feriados));  // Sunday
  EXPECT_FALSE(EhDiaUtilPagamento(Dia("02/06/2025"), feriados));  // holiday
  EXPECT_TRUE(EhDiaUtilPagamento(Dia("07/06/2025"), feriados));   // Saturday
  EXPECT_EQ(EnesimoDiaUtilPagamento(Dia("01/06/2025"), 1, feriados), Dia("03/06/2025"));
  EXPECT_EQ(UltimoDiaUtilPagamento(Dia("10/08/2025"), {}), Dia("30/08/2025"));
}

TAVIREL_NOS_DOIS_MOTORES(PrazoPgtoMensalTeste);

}  // namespace
}  // namespace nRuvOPrazoPgtoMensal_U_test
}  // namespace payroll
