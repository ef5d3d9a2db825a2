#include "nCorrecaoSelic_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nCorrecaoSelic_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData Mes(int ano, int mes, int dia = 1) { return TnData::DeAnoMesDia(ano, mes, dia); }
TnDecimal Pct(const char* t) { return TnDecimal::DeTexto(t); }

TEST(MesesEntre, ContaMesesDeCalendario) {
  EXPECT_EQ(MesesEntre(Mes(2025, 1), Mes(2025, 5)), 4);
  EXPECT_EQ(MesesEntre(Mes(2025, 1, 31), Mes(2025, 2, 1)), 1);  // the days do not count
  EXPECT_EQ(MesesEntre(Mes(2024, 11), Mes(2025, 2)), 3);
  EXPECT_EQ(MesesEntre(Mes(2025, 3), Mes(2025, 3, 20)), 0);
  EXPECT_EQ(MesesEntre(Mes(2025, 4), Mes(2025, 2)), -2);
}

class CorrecaoSelicTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto(SQLCriarTabela(TnDicionario::Instancia()->PegarTabela("SELICMENSAL"), GetParam()));
    for (auto [mes, taxa] : {std::pair{2, "0.99"}, std::pair{3, "0.96"}, std::pair{4, "1.06"}})
      ExecutarSQLDireto("INSERT INTO SELICMENSAL (COMPET, VALORINDICE, ORIGEMDADO) VALUES (:C, :V, 1)",
                        TnParametros{{"C", Mes(2025, mes)}, {"V", Pct(taxa)}});
  }
};

TEST_P(CorrecaoSelicTeste, TaxaDoMes) {
  EXPECT_EQ(PegarCotacao(Mes(2025, 3, 17), kFormaCorrecaoSelic), Pct("0.96"));
  EXPECT_EQ(PegarCotacao(Mes(2025, 4), kFormaCorrecaoDoisPorCentoSelic), Pct("1.06"));
  EXPECT_EQ(PegarCotacao(Mes(2025, 4), kFormaCorrecaoNaoCorrigir), Pct("0"));
  // A month without its rate is never taken as 0.
  try {
    PegarCotacao(Mes(2025, 6), kFormaCorrecaoSelic);
    ADD_FAILURE() << "a missing rate must raise";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Taxa Selic de 06/2025 não cadastrada.");
  }
}

// The balance of a month is corrected by the previous month's rate, from the
// month after the correction start on.
TEST_P(CorrecaoSelicTeste, IndiceDoSaldoDoMes) {
  struct Caso {
    int forma;
    TnData periodo;
    TnData inicioCorrecao;
    const char* indice;
  } casos[] = {
      {kFormaCorrecaoSelic, Mes(2025, 4), Mes(2025, 2), "0.96"},
      {kFormaCorrecaoSelicSaldo, Mes(2025, 3), Mes(2025, 2), "0.99"},
      {kFormaCorrecaoUmPorCentoSelic, Mes(2025, 2), Mes(2025, 2), "0"},  // the start month itself
      {kFormaCorrecaoSelic, Mes(2025, 2), Mes(2025, 3), "0"},            // before the start
      {kFormaCorrecaoNaoCorrigir, Mes(2025, 4), Mes(2025, 2), "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.periodo.ParaTextoBR() + " forma " + std::to_string(c.forma));
    EXPECT_EQ(PegarCorrecaoSelic(1, c.forma, c.periodo, c.inicioCorrecao), Pct(c.indice));
  }
}

TAVIREL_NOS_DOIS_MOTORES(CorrecaoSelicTeste);

}  // namespace
}  // namespace nCorrecaoSelic_U_test
}  // namespace payroll
