#include "nFormatTime_U.h"

#include <gtest/gtest.h>

namespace payroll {
namespace nFormatTime_U_test {
namespace {

TEST(FormatTimeTeste, HorasEMinutosOuCentesimos) {
  struct Caso {
    std::int64_t minutos;
    const char* horaCent;
    const char* formato;
    const char* texto;
  };
  const Caso casos[] = {
      {480, "0", "00", "08:00"},   {480, "1", "00", "08,00"},   {1320, "", "00", "22:00"},
      {450, "0", "00", "07:30"},   {450, " 1 ", "00", "07,50"}, {440, "1", "00", "07,33"},
      {59, "1", "00", "00,98"},    {0, "0", "00", "00:00"},     {6000, "0", "00", "100:00"},
      {440, "0", "000", "007:20"}, {-90, "0", "00", "-01:30"},  {5, "0", "0", "0:05"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.minutos) + " " + c.horaCent + " " + c.formato);
    EXPECT_EQ(FormatTime(c.minutos, c.horaCent, c.formato), c.texto);
  }
}

// Typed as a person counts time: hours and minutes, or hours with decimals;
// what FormatTime shows reads back as the same minutes.
TEST(FormatTimeTeste, LerTempoHorasEMinutosOuDecimais) {
  struct Caso {
    const char* texto;
    std::optional<std::int64_t> minutos;
  };
  const Caso casos[] = {
      {"10:00", 600}, {"10", 600},      {"7:30", 450},       {"07,50", 450},   {"7.5", 450},
      {"07,33", 440}, {"0:05", 5},      {"100:00", 6000},    {"-01:30", -90},  {"", 0},
      {" 10:00 hs", 600}, {"8h", 480},  {"10:60", std::nullopt}, {"10:5:0", std::nullopt},
      {"dez", std::nullopt}, {"10,", std::nullopt}, {":30", std::nullopt}, {"1.234,5", std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(LerTempo(c.texto), c.minutos);
  }
  for (std::int64_t m : {0, 5, 59, 440, 450, 600, 6000})
    for (const char* horaCent : {"0", "1"}) EXPECT_EQ(LerTempo(FormatTime(m, horaCent)), m) << m << horaCent;
}

}  // namespace
}  // namespace nFormatTime_U_test
}  // namespace payroll
