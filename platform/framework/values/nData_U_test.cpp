/*
 * Runs tables of known dates and times through the date and date-time types and compares the
 * results with day counts, components or text. Most tables pair an input with its expected text,
 * where nullopt means the input must be refused; the others list day numbers or month sums. The
 * parsers feed the formatters, so a wrong result can come from either side. The cases share no
 * state, and each builds its own values.
 */
#include "nData_U.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace fw {
namespace nData_U_test {
namespace {

// One calendar day with the day count and weekday it must produce; the test checks the row in both
// directions.
struct CasoDia {
  int ano, mes, dia;
  std::int32_t dias;
  int diaDaSemana;
};

TEST(TnData, ContaDiasDesdeADataZero) {
  // Same day numbers as the host's TDateTime; 1900 is not a leap year.
  const CasoDia casos[] = {
      {1899, 12, 30, 0, 7},     {1899, 12, 31, 1, 1},   {1900, 1, 1, 2, 2},      {1900, 2, 28, 60, 4},
      {1900, 3, 1, 61, 5},      {1970, 1, 1, 25569, 5}, {2000, 2, 29, 36585, 3}, {2024, 1, 31, 45322, 4},
      {1, 1, 1, -693593, 2},    {9999, 12, 31, 2958465, 6}, {1899, 12, 29, -1, 6},
  };
  // The weekday must hold below zero too: day 0 is Saturday (7), day 1 Sunday (1) and day -1
  // Friday (6), so a plain remainder of a negative count would not do.
  for (const auto& c : casos) {
    const TnData d = TnData::DeAnoMesDia(c.ano, c.mes, c.dia);
    EXPECT_EQ(d.Dias(), c.dias) << c.dia << "/" << c.mes << "/" << c.ano;
    EXPECT_EQ(d.DiaDaSemana(), c.diaDaSemana) << c.dias;
    // The way back starts from the bare count, so the year, month and day are worked out from the
    // number alone.
    const TnData volta = TnData::DeDias(c.dias);
    EXPECT_EQ(volta.Ano(), c.ano);
    EXPECT_EQ(volta.Mes(), c.mes);
    EXPECT_EQ(volta.Dia(), c.dia);
  }
  EXPECT_TRUE(TnData().EhZero());
  // Zero means "no date" but still formats as an ordinary day, so callers wanting a blank must ask
  // EhZero first.
  EXPECT_EQ(TnData().ParaTextoBR(), "30/12/1899");
}

// 2000 is a leap year because 400 divides it, while 1900 is not; Validar answers with nullopt
// where DeAnoMesDia throws.
TEST(TnData, ValidaDiasDoMesEAnosBissextos) {
  EXPECT_TRUE(TnData::Validar(2024, 2, 29));
  EXPECT_TRUE(TnData::Validar(2000, 2, 29));
  EXPECT_FALSE(TnData::Validar(1900, 2, 29));
  EXPECT_FALSE(TnData::Validar(2023, 2, 29));
  EXPECT_FALSE(TnData::Validar(2024, 4, 31));
  EXPECT_FALSE(TnData::Validar(2024, 13, 1));
  EXPECT_FALSE(TnData::Validar(2024, 0, 1));
  EXPECT_FALSE(TnData::Validar(2024, 1, 0));
  EXPECT_FALSE(TnData::Validar(0, 1, 1));
  EXPECT_FALSE(TnData::Validar(10000, 1, 1));
  EXPECT_THROW(TnData::DeAnoMesDia(2024, 4, 31), std::invalid_argument);
}

TEST(TnData, LeTextos) {
  struct Caso {
    std::string_view texto;
    std::optional<std::string_view> iso;  // nullopt: refused
  };
  const Caso casos[] = {
      {"31/01/2024", "2024-01-31"}, {"1/2/2024", "2024-02-01"}, {" 29/02/2024 ", "2024-02-29"},
      {"2024-01-31", "2024-01-31"}, {"30/12/1899", "1899-12-30"},
      {"29/02/2023", std::nullopt}, {"31/04/2024", std::nullopt}, {"29/02/1900", std::nullopt},
      {"01/01/24", std::nullopt},   {"2024-1-31", std::nullopt},  {"31-01-2024", std::nullopt},
      {"31/01/2024x", std::nullopt}, {"", std::nullopt},          {"//", std::nullopt},
      {"1/1/1/2024", std::nullopt}, {"2024-01-31T10:00", std::nullopt}, {"-1/01/2024", std::nullopt},
  };
  // ASSERT_EQ leaves the test at the first row whose acceptance differs, so c.iso is dereferenced
  // only when it holds a text.
  for (const auto& c : casos) {
    auto d = TnData::Ler(c.texto);
    ASSERT_EQ(d.has_value(), c.iso.has_value()) << c.texto;
    if (d) {
      EXPECT_EQ(d->ParaTextoISO(), *c.iso) << c.texto;
    }
  }
  // Ler takes both forms, but each specific parser must refuse the other's.
  EXPECT_FALSE(TnData::LerBR("2024-01-31"));
  EXPECT_FALSE(TnData::LerISO("31/01/2024"));
}

TEST(TnData, CompetenciaComoMesEAno) {
  struct Caso {
    const char* texto;
    std::optional<std::string> iso;
  };
  const Caso casos[] = {
      {"01/2025", "2025-01-01"}, {"3/2024", "2024-03-01"}, {" 12/1999 ", "1999-12-01"},
      {"13/2025", std::nullopt}, {"00/2025", std::nullopt}, {"01/25", std::nullopt},
      {"01/01/2025", std::nullopt}, {"2025", std::nullopt}, {"/2025", std::nullopt}, {"ab/2025", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : casos) {
    auto d = TnData::LerMesAno(c.texto);
    ASSERT_EQ(d.has_value(), c.iso.has_value()) << c.texto;
    if (d) {
      EXPECT_EQ(d->ParaTextoISO(), *c.iso) << c.texto;
    }
  }
  // The day is lost in this form: 31/01/2025 gives "01/2025", which LerMesAno reads back as
  // 01/01/2025.
  EXPECT_EQ(TnData::DeAnoMesDia(2025, 1, 31).ParaTextoMesAno(), "01/2025");
}

TEST(TnData, SomaMesesLimitandoAoFimDoMes) {
  struct Caso {
    std::string_view de;
    int meses;
    std::string_view para;
  };
  const Caso casos[] = {
      {"31/01/2024", 1, "29/02/2024"},  {"31/01/2023", 1, "28/02/2023"}, {"31/03/2024", -1, "29/02/2024"},
      {"15/11/2024", 3, "15/02/2025"},  {"15/01/2024", -13, "15/12/2022"}, {"29/02/2024", 12, "28/02/2025"},
      {"31/12/2024", 0, "31/12/2024"},
  };
  for (const auto& c : casos) {
    // The optional is dereferenced unchecked, so each "de" in the table must be a valid date.
    EXPECT_EQ(TnData::LerBR(c.de)->SomarMeses(c.meses).ParaTextoBR(), c.para) << c.de << " + " << c.meses;
  }
  EXPECT_EQ(TnData::LerBR("29/02/2024")->SomarAnos(1).ParaTextoBR(), "28/02/2025");
  // One month after 12/9999 falls in year 10000, outside the valid range.
  EXPECT_THROW(TnData::DeAnoMesDia(9999, 12, 1).SomarMeses(1), std::out_of_range);
}

TEST(TnData, InicioEFimDoMes) {
  const TnData d = TnData::DeAnoMesDia(2024, 2, 10);
  EXPECT_EQ(d.InicioDoMes().ParaTextoBR(), "01/02/2024");
  EXPECT_EQ(d.FimDoMes().ParaTextoBR(), "29/02/2024");
  EXPECT_EQ(TnData::DeAnoMesDia(1900, 2, 3).FimDoMes().ParaTextoBR(), "28/02/1900");
  EXPECT_EQ(TnData::DeAnoMesDia(2024, 12, 31).FimDoMes().ParaTextoBR(), "31/12/2024");
  // Ordering follows the day count, here 45322 against 45323.
  EXPECT_LT(TnData::DeAnoMesDia(2024, 1, 31), TnData::DeAnoMesDia(2024, 2, 1));
}

TEST(TnDataHora, ComponentesEMilissegundos) {
  const auto d = TnDataHora::DeComponentes(2024, 1, 31, 13, 45, 30, 250);
  EXPECT_EQ(d.Data().ParaTextoBR(), "31/01/2024");
  EXPECT_EQ(d.Hora(), 13);
  EXPECT_EQ(d.Minuto(), 45);
  EXPECT_EQ(d.Segundo(), 30);
  EXPECT_EQ(d.MilissegundosDoDia(), ((13 * 60 + 45) * 60 + 30) * 1000 + 250);
  // The total is whole days plus the time of day, here 49530250 ms, and needs 64 bits.
  EXPECT_EQ(d.Milissegundos(), 45322LL * TnDataHora::kMsDia + d.MilissegundosDoDia());
  EXPECT_EQ(d.ParaTextoBR(), "31/01/2024 13:45:30");
  EXPECT_EQ(d.ParaTextoISO(), "2024-01-31T13:45:30.250");
  // Before the zero date the day still counts down and the time of day up.
  const auto antes = TnDataHora::DeComponentes(1899, 12, 29, 18, 0);
  // 18:00 on day -1 is stored as -86400000 + 64800000 = -21600000 ms. Division must round down to
  // give day -1; rounding toward zero would give day 0 and a negative hour.
  EXPECT_EQ(antes.Data().Dias(), -1);
  EXPECT_EQ(antes.Hora(), 18);
  EXPECT_THROW(TnDataHora::DeComponentes(2024, 1, 31, 24, 0), std::invalid_argument);
  // kMsDia is the first value past the last millisecond of a day, so it is already refused.
  EXPECT_THROW(TnDataHora(TnData(), static_cast<std::int32_t>(TnDataHora::kMsDia)), std::invalid_argument);
}

TEST(TnDataHora, LeTextos) {
  struct Caso {
    std::string_view texto;
    std::optional<std::string_view> iso;
  };
  // A fraction is read from the left, so ".5" is 500 ms, and it needs seconds before it. An hour
  // without minutes is refused, though a date alone is not.
  const Caso casos[] = {
      {"31/01/2024 13:45", "2024-01-31T13:45:00"},
      {"31/01/2024 13:45:30", "2024-01-31T13:45:30"},
      {"2024-01-31T13:45:30.123456", "2024-01-31T13:45:30.123"},
      {"2024-01-31 08:05:01.5", "2024-01-31T08:05:01.500"},
      {"2024-01-31", "2024-01-31T00:00:00"},
      {"31/01/2024 24:00", std::nullopt},
      {"31/01/2024 13:60", std::nullopt},
      {"31/01/2024 13", std::nullopt},
      {"2024-01-31T13:45:30Z", std::nullopt},
      {"2024-01-31T13:45:30-03:00", std::nullopt},
      {"31/01/2024 13:45.5", std::nullopt},
  };
  for (const auto& c : casos) {
    auto d = TnDataHora::Ler(c.texto);
    ASSERT_EQ(d.has_value(), c.iso.has_value()) << c.texto;
    if (d) {
      EXPECT_EQ(d->ParaTextoISO(), *c.iso) << c.texto;
    }
  }
}

}  // namespace
}  // namespace nData_U_test
}  // namespace fw
