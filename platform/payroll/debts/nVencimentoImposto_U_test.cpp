#include "nVencimentoImposto_U.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/payroll/testsupport/nTabelasNoBancoTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nVencimentoImposto_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData D(int dia, int mes, int ano) { return TnData::DeAnoMesDia(ano, mes, dia); }

// The delivered taxes, holidays and IRRF tables, and a company holiday table
// 7 with 22/05/2025 as a local holiday.
class VencimentoImpostoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"IMPOSTO", "TABELAFERIADO", "FERIADO", "TABELAIRRF"});
    teste::GravarLinhasEntregues(Conexao(), {"IMPOSTO", "TABELAFERIADO", "FERIADO", "TABELAIRRF"});
    ExecutarSQLDireto("INSERT INTO TABELAFERIADO (CODIGOTABFERIADO, DETALHAFERIADO) VALUES (7, '1')");
    ExecutarSQLDireto("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (7, :D)",
                      TnParametros{{"D", D(22, 5, 2025)}});
  }
};

TEST_P(VencimentoImpostoTeste, PISFolhaVenceNoDia25DoMesSeguinteAntecipandoODiaNaoUtil) {
  const struct {
    TnData fimPeriodo;
    int tabela;
    TnData vencimento;
  } kCasos[] = {
      {D(28, 2, 2025), 0, D(25, 3, 2025)},   // a Tuesday
      {D(30, 4, 2025), 0, D(23, 5, 2025)},   // the 25th a Sunday: Friday
      {D(30, 4, 2025), 7, D(23, 5, 2025)},   // a holiday on Thursday does not matter
      {D(31, 8, 2025), 0, D(25, 9, 2025)},   // a Thursday
      {D(31, 10, 2025), 0, D(25, 11, 2025)},
      {D(31, 12, 2024), 0, D(24, 1, 2025)},  // the 25th a Saturday
      {D(15, 2, 2025), 0, D(25, 3, 2025)},   // any day of the month: the next month's 25th
  };
  for (const auto& c : kCasos)
    EXPECT_EQ(CalcularDataVencimento(c.tabela, 8301, 2, c.fimPeriodo), c.vencimento)
        << c.fimPeriodo.ParaTextoBR() << " tabela " << c.tabela;
}

TEST_P(VencimentoImpostoTeste, DiaNaoUtilPassaPorFeriadosDaTabelaEDaNacional) {
  // 21/04/2025 a national holiday (Monday), 18/04 Good Friday.
  EXPECT_EQ(AjustarDiaUtil(D(21, 4, 2025), 0, true), D(17, 4, 2025));
  EXPECT_EQ(AjustarDiaUtil(D(19, 4, 2025), 0, false), D(22, 4, 2025));
  EXPECT_EQ(AjustarDiaUtil(D(22, 5, 2025), 7, true), D(21, 5, 2025));
  EXPECT_EQ(AjustarDiaUtil(D(22, 5, 2025), 0, true), D(22, 5, 2025));
  EXPECT_TRUE(EhDiaUtil(D(22, 5, 2025), 0));
  EXPECT_FALSE(EhDiaUtil(D(22, 5, 2025), 7));
  EXPECT_FALSE(EhDiaUtil(D(1, 5, 2025), 7));  // national holidays hold with any table
  EXPECT_FALSE(EhDiaUtil(D(24, 5, 2025), 0));
}

TEST_P(VencimentoImpostoTeste, DiaAlemDoFimDoMesEhOUltimoDia) {
  ExecutarSQLDireto(
      "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DEDUCAOCARNE, DIAVENCIMENTO, ANTECIPAVENCIMENTO) "
      "VALUES (9999, 1, '0', 31, '0')");
  EXPECT_EQ(CalcularDataVencimento(0, 9999, 1, D(31, 1, 2025)), D(28, 2, 2025));  // a Friday
  EXPECT_EQ(CalcularDataVencimento(0, 9999, 1, D(31, 5, 2025)), D(30, 6, 2025));
  EXPECT_EQ(CalcularDataVencimento(0, 9999, 1, D(30, 4, 2025)), D(2, 6, 2025));  // 31/05 a Saturday: later
}

TEST_P(VencimentoImpostoTeste, ImpostoSemRegraNaoTemVencimento) {
  EXPECT_FALSE(PegarRegraVencimento(5706, 1).has_value());  // per ten days: no day-of-month rule
  EXPECT_FALSE(PegarRegraVencimento(4242, 1).has_value());
  EXPECT_THROW(CalcularDataVencimento(0, 4242, 1, D(31, 1, 2025)), std::runtime_error);
}

// The IRRF on work income: the 20th of the following month, a non-business
// day moving it back.
TEST_P(VencimentoImpostoTeste, IRRFNoDiaVinteOuNoDiaUtilAnterior) {
  EXPECT_EQ(CalcularDataVencimento(0, 561, 1, D(31, 5, 2025)), D(20, 6, 2025));
  EXPECT_EQ(CalcularDataVencimento(0, 588, 1, D(31, 3, 2025)), D(17, 4, 2025));  // Sunday, Good Friday before it
  EXPECT_EQ(CalcularDataVencimento(0, 1708, 1, D(31, 8, 2025)), D(19, 9, 2025));  // Saturday
}

TEST_P(VencimentoImpostoTeste, VerificarMantemDataInformadaOuAjusta) {
  EXPECT_EQ(VerificarDataVencimento(TnData(), D(30, 4, 2025), 8301, 2, 0, false), D(23, 5, 2025));
  EXPECT_EQ(VerificarDataVencimento(D(25, 5, 2025), D(30, 4, 2025), 8301, 2, 0, false), D(25, 5, 2025));
  EXPECT_EQ(VerificarDataVencimento(D(25, 5, 2025), D(30, 4, 2025), 8301, 2, 0, true), D(23, 5, 2025));
  EXPECT_EQ(VerificarDataVencimento(D(25, 5, 2025), D(30, 4, 2025), 4242, 1, 0, true), D(26, 5, 2025));
}

TEST_P(VencimentoImpostoTeste, MinimoDoDarfVemDaTabelaDoIRRFVigente) {
  EXPECT_EQ(PegarValorMinimoRecolhimento(D(1, 3, 2025)), TnDecimal::DeTexto("10.00"));
  EXPECT_EQ(PegarValorMinimoRecolhimento(D(1, 1, 2024)), TnDecimal());  // before any table: no minimum
  ExecutarSQLDireto("UPDATE TABELAIRRF SET VALORMINRECOL = 12.50 WHERE DATAINICIAL = :D",
                    TnParametros{{"D", D(1, 5, 2025)}});
  EXPECT_EQ(PegarValorMinimoRecolhimento(D(1, 4, 2025)), TnDecimal::DeTexto("10.00"));
  EXPECT_EQ(PegarValorMinimoRecolhimento(D(1, 5, 2025)), TnDecimal::DeTexto("12.50"));
}

TAVIREL_NOS_DOIS_MOTORES(VencimentoImpostoTeste);

}  // namespace
}  // namespace nVencimentoImposto_U_test
}  // namespace payroll
