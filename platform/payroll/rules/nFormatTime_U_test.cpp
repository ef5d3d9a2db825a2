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

}  // namespace
}  // namespace nFormatTime_U_test
}  // namespace payroll
