/*
 * Checks the JSON form of one or more values of each kind a value reports, then that a decimal
 * survives the trip through its JSON text.
 */
#include "nValorJSON_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "nValor_U.h"

namespace fw {
namespace nValorJSON_U_test {
namespace {

using nlohmann::json;

TEST(ValorJSON, CadaTipoDeValor) {
  struct Caso {
    const char* tipo;
    TnValor valor;
    json esperado;
  };
  // The bigint is 2^53 + 1, the first whole number a double cannot hold, so the row fails if
  // integers ever pass through floating point. The decimal "-0.10" guards the trailing zero, and
  // the long one has 18 digits, more than a double keeps.
  const Caso casos[] = {
      {"nulo", TnValor(), nullptr},
      {"smallint", TnValor(std::int16_t{-7}), -7},
      {"integer", TnValor(123456), 123456},
      {"bigint", TnValor(std::int64_t{9007199254740993}), std::int64_t{9007199254740993}},
      {"float", TnValor(0.25), 0.25},
      // Exact decimals keep every digit and their scale, with a point.
      {"decimal", TnValor(TnDecimal::DeTexto("1234.56")), "1234.56"},
      {"decimal negativo", TnValor(TnDecimal::DeTexto("-0.10")), "-0.10"},
      {"decimal longo", TnValor(TnDecimal::DeTexto("9999999999999999.99")), "9999999999999999.99"},
      {"texto", TnValor("Analista \"Sênior\""), "Analista \"Sênior\""},
      {"texto vazio", TnValor(""), ""},
      {"verdadeiro", TnValor(true), true},
      {"falso", TnValor(false), false},
      {"data", TnValor(TnData::DeAnoMesDia(2025, 3, 15)), "2025-03-15"},
      {"data e hora", TnValor(TnDataHora::DeComponentes(2025, 3, 15, 8, 30, 0)), "2025-03-15T08:30:00"},
      {"blob", TnValor(TnBlob{"\x01\x02"}), "(BLOB)"},
  };
  for (const Caso& c : casos) EXPECT_EQ(ValorJSON(c.valor), c.esperado) << c.tipo;
}

// The text of a decimal reads back as the same value.
TEST(ValorJSON, DecimalVoltaAoMesmoValor) {
  const TnDecimal d = TnDecimal::DeTexto("1518.00");
  // get<std::string> throws if the node is not a string, so this also fails should decimals become
  // JSON numbers.
  EXPECT_EQ(TnDecimal::DeTexto(ValorJSON(TnValor(d)).get<std::string>()), d);
}

}  // namespace
}  // namespace nValorJSON_U_test
}  // namespace fw
