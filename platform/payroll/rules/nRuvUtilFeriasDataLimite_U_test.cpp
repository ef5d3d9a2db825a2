#include "nRuvUtilFeriasDataLimite_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace payroll {
namespace nRuvUtilFeriasDataLimite_U_test {

using namespace fw;

namespace {

TnData D(const char* br) { return *TnData::LerBR(br); }

TEST(RuvUtilFeriasDataLimite, DiasDeDireitoPelasFaltas) {
  struct Caso {
    int faltas, dias;
  };
  for (const Caso& c : {Caso{0, 30}, Caso{5, 30}, Caso{6, 24}, Caso{14, 24}, Caso{15, 18}, Caso{23, 18},
                        Caso{24, 12}, Caso{32, 12}, Caso{33, 0}, Caso{-1, 30}})
    EXPECT_EQ(DiasDireitoFeriasPorFaltas(c.faltas), c.dias) << c.faltas;
}

TEST(RuvUtilFeriasDataLimite, DatasDoPeriodoEDaConcessao) {
  struct Caso {
    const char* inicio;
    const char* fim;  // "" : from the start
    int faltas, abono, servMilitar;
    const char* ferias;
    bool considerarFaltas;
    const char *fimPeriodo, *fimConcessao, *limite;
    int devidos;
  };
  const Caso casos[] = {
      // Twelve months, then twelve months more, 30 days owed.
      {"01/02/2024", "", 0, 0, 0, "0", true, "31/01/2025", "31/01/2026", "02/01/2026", 30},
      // The end given is kept.
      {"01/02/2024", "31/01/2025", 0, 0, 0, "0", true, "31/01/2025", "31/01/2026", "02/01/2026", 30},
      // Absences lower the days owed (art. 130), unless the switch is off.
      {"01/02/2024", "", 10, 0, 0, "0", true, "31/01/2025", "31/01/2026", "08/01/2026", 24},
      {"01/02/2024", "", 10, 0, 0, "0", false, "31/01/2025", "31/01/2026", "02/01/2026", 30},
      // The allowance sold and the days already taken are not owed any more.
      {"01/02/2024", "", 0, 10, 0, "0", true, "31/01/2025", "31/01/2026", "12/01/2026", 20},
      {"01/02/2024", "", 0, 0, 0, "20", true, "31/01/2025", "31/01/2026", "22/01/2026", 10},
      // Half a day taken leaves its day owed.
      {"01/02/2024", "", 0, 0, 0, "20.5", true, "31/01/2025", "31/01/2026", "22/01/2026", 10},
      // Nothing owed: the whole concession period.
      {"01/02/2024", "", 0, 0, 0, "30", true, "31/01/2025", "31/01/2026", "31/01/2026", 0},
      {"01/02/2024", "", 40, 0, 0, "0", true, "31/01/2025", "31/01/2026", "31/01/2026", 0},
      // A leave lengthens the period, and the concession with it.
      {"01/02/2024", "", 0, 0, 45, "0", true, "17/03/2025", "17/03/2026", "16/02/2026", 30},
      // 29 February: the period ends on 28 February of a year without it.
      {"29/02/2024", "", 0, 0, 0, "0", true, "28/02/2025", "28/02/2026", "30/01/2026", 30},
      // A period that starts on 1 March ends on the leap day.
      {"01/03/2023", "", 0, 0, 0, "0", true, "29/02/2024", "28/02/2025", "30/01/2025", 30},
      // Art. 134 and 137 from 01/06/2024: the concession ends 31/05/2026; 30 days
      // owed start by 31/05/2026 - 29, 24 (6 absences) by - 23, 20 (10 paid) by - 19.
      {"01/06/2024", "", 0, 0, 0, "0", true, "31/05/2025", "31/05/2026", "02/05/2026", 30},
      {"01/06/2024", "", 6, 0, 0, "0", true, "31/05/2025", "31/05/2026", "08/05/2026", 24},
      {"01/06/2024", "", 0, 0, 0, "10", true, "31/05/2025", "31/05/2026", "12/05/2026", 20},
  };
  for (const Caso& c : casos) {
    TnRuvUtilFeriasDataLimite calc;
    calc.DataInicio = D(c.inicio);
    if (*c.fim) calc.DataFinal = D(c.fim);
    calc.DiasFaltas = c.faltas;
    calc.DiasAbono = c.abono;
    calc.DiasServMilitar = c.servMilitar;
    calc.DiasFerias = TnDecimal::DeTexto(c.ferias);
    calc.ConsiderarFaltas = c.considerarFaltas;
    calc.CalcularDatasPeriodoAquisitivo();
    const std::string caso = std::string(c.inicio) + " faltas " + std::to_string(c.faltas) + " férias " + c.ferias;
    EXPECT_EQ(calc.DataFinalPeriodo().ParaTextoBR(), c.fimPeriodo) << caso;
    EXPECT_EQ(calc.DataFimConcessao().ParaTextoBR(), c.fimConcessao) << caso;
    EXPECT_EQ(calc.DataLimite().ParaTextoBR(), c.limite) << caso;
    EXPECT_EQ(calc.DiasDevidos(), c.devidos) << caso;
  }
}

// The end the screen holds stands for the end; a paid period owes nothing.
TEST(RuvUtilFeriasDataLimite, FimDaTelaEPeriodoQuitado) {
  TnRuvUtilFeriasDataLimite calc;
  calc.DataInicio = D("01/06/2024");
  calc.DataReferencia = D("30/06/2025");
  calc.CalcularDatasPeriodoAquisitivo();
  EXPECT_EQ(calc.DataInicialPeriodo().ParaTextoBR(), "01/06/2024");
  EXPECT_EQ(calc.DataFinalPeriodo().ParaTextoBR(), "30/06/2025");
  EXPECT_EQ(calc.DataLimite().ParaTextoBR(), "01/06/2026");
  calc.PeriodoAberto = false;
  calc.CalcularDatasPeriodoAquisitivo();
  EXPECT_EQ(calc.DiasDevidos(), 0);
  EXPECT_EQ(calc.DataLimite().ParaTextoBR(), "30/06/2026");
  // Without a contract there is nothing to propose a start from.
  TnRuvUtilFeriasDataLimite semContrato;
  semContrato.ProximoPeriodo = true;
  EXPECT_THROW(semContrato.CalcularDatasPeriodoAquisitivo(), std::invalid_argument);
}

TEST(RuvUtilFeriasDataLimite, PeriodoSemInicioOuInvertidoERecusado) {
  TnRuvUtilFeriasDataLimite semInicio;
  EXPECT_THROW(semInicio.CalcularDatasPeriodoAquisitivo(), std::invalid_argument);
  TnRuvUtilFeriasDataLimite invertido;
  invertido.DataInicio = D("01/02/2024");
  invertido.DataFinal = D("31/01/2024");
  EXPECT_THROW(invertido.CalcularDatasPeriodoAquisitivo(), std::invalid_argument);
}

}  // namespace
}  // namespace nRuvUtilFeriasDataLimite_U_test
}  // namespace payroll
