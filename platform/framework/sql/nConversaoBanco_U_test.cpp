/*
 * Checks the text conversions without a database, mostly as tables of input and expected value.
 * The cases sit at the edges: digit limits, rounding, values that must stay text, and the offset
 * inside PostgreSQL's type modifiers.
 */
#include "nConversaoBanco_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nConversaoBanco_U_test {
namespace {

TEST(DecimalDoTextoBanco, ExatoNaEscalaDoTexto) {
  struct Caso {
    const char* texto;
    const char* esperado;  // nullptr: refused
    int escala;
  };
  // The longest accepted number has exactly 36 digits, 18 on each side of the point, and the last
  // case has 37 and is refused. "1e5" and "1 000" show that exponents and blanks are not read.
  for (const Caso& c : {Caso{"12345678901234.56", "12345678901234.56", 2}, Caso{"-0.005", "-0.005", 3},
                        Caso{"12.50", "12.50", 2}, Caso{"7", "7", 0}, Caso{".5", "0.5", 1},
                        Caso{"123456789012345678.123456789012345678", "123456789012345678.123456789012345678", 18},
                        Caso{"0.3333333333333333333333", "0.333333333333333333", 18},
                        Caso{"0.6666666666666666666666", "0.666666666666666667", 18},  // rounded half up
                        Caso{"", nullptr, 0}, Caso{"-", nullptr, 0}, Caso{"1e5", nullptr, 0},
                        Caso{"1.2.3", nullptr, 0}, Caso{"NaN", nullptr, 0}, Caso{"1 000", nullptr, 0},
                        Caso{"1234567890123456789012345678901234567", nullptr, 0}}) {
    SCOPED_TRACE(c.texto);
    const auto d = DecimalDoTextoBanco(c.texto);
    if (!c.esperado) {
      EXPECT_FALSE(d.has_value());
      continue;
    }
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(*d, TnDecimal::DeTexto(c.esperado));
    // The scale is checked on its own so that "12.50" must keep both decimal places.
    EXPECT_EQ(d->Escala(), c.escala);
  }
}

TEST(ValorDoTextoPostgres, CadaTipoDoSeuJeito) {
  // The oids are repeated because the converter's own enum is local to its source.
  constexpr unsigned kBool = 16, kBytea = 17, kInt2 = 21, kInt8 = 20, kNumeric = 1700, kDate = 1082,
                     kTimestamp = 1114, kTimestamptz = 1184, kTime = 1083, kBpchar = 1042, kText = 25;
  struct Caso {
    unsigned oid;
    const char* texto;
    TnValor esperado;
  };
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it would expose an integer read
  // through floating point. "NaN" and "infinity" must come back as text, and the "-03" zone must
  // leave the time unchanged.
  const Caso casos[] = {
      {kBool, "t", TnValor(true)},
      {kBool, "f", TnValor(false)},
      {kInt2, "-32768", TnValor(std::int16_t{-32768})},
      {kInt8, "9007199254740993", TnValor(std::int64_t{9007199254740993})},
      {kNumeric, "0.005", TnValor(TnDecimal::DeTexto("0.005"))},
      {kNumeric, "NaN", TnValor("NaN")},
      {kDate, "2024-02-29", TnValor(TnData::DeAnoMesDia(2024, 2, 29))},
      {kDate, "infinity", TnValor("infinity")},
      {kTimestamp, "2024-02-29 13:14:15.123456", TnValor(TnDataHora::DeComponentes(2024, 2, 29, 13, 14, 15, 123))},
      {kTimestamp, "2024-02-29 13:14:15.5", TnValor(TnDataHora::DeComponentes(2024, 2, 29, 13, 14, 15, 500))},
      {kTimestamptz, "2024-02-29 13:14:15-03", TnValor(TnDataHora::DeComponentes(2024, 2, 29, 13, 14, 15))},
      {kTime, "08:30:00", TnValor(TnDataHora(TnData(), 8 * 3600000 + 30 * 60000))},
      {kBytea, "\\x00ff41", TnValor(TnBlob{std::string("\0\xff" "A", 3)})},
      {kBpchar, "ab   ", TnValor("ab")},
      {kText, "ab   ", TnValor("ab   ")},
  };
  for (const auto& c : casos) EXPECT_EQ(ValorDoTextoPostgres(c.oid, c.texto), c.esperado) << c.oid << " " << c.texto;
}

TEST(DefTipoPostgres, TamanhoPrecisaoEEscalaDoModificador) {
  EXPECT_EQ(DefTipoPostgres(1700, (18 << 16 | 2) + 4), (TnDefTipo{TnTipoCampo::FMTBCD, 0, 18, 2}));
  EXPECT_EQ(DefTipoPostgres(1700, -1), (TnDefTipo{TnTipoCampo::FMTBCD}));
  EXPECT_EQ(DefTipoPostgres(1043, 64), (TnDefTipo{TnTipoCampo::String, 60}));
  // CHAR(1) arrives as 5, the smallest modifier that still yields a length.
  EXPECT_EQ(DefTipoPostgres(1042, 5), (TnDefTipo{TnTipoCampo::FixedChar, 1}));
  EXPECT_EQ(DefTipoPostgres(17, -1), (TnDefTipo{TnTipoCampo::Blob}));
}

TEST(ConversaoBanco, TextosQueOsMotoresLeem) {
  // The explicit length 3 keeps the leading zero byte, which would otherwise end the string. The
  // literal is split so that A is not read as a further digit of \xff.
  EXPECT_EQ(HexBytea(std::string("\0\xff" "A", 3)), "\\x00ff41");
  EXPECT_EQ(HexBytea(""), "\\x");
  EXPECT_EQ(TextoDataHoraSQL(TnDataHora::DeComponentes(2024, 1, 2, 3, 4, 5, 6)), "2024-01-02 03:04:05.006");
  // Zero milliseconds leave no fraction in the text.
  EXPECT_EQ(TextoDataHoraSQL(TnDataHora::DeComponentes(2024, 1, 2, 3, 4, 5)), "2024-01-02 03:04:05");
  EXPECT_EQ(NomeTipoSQL(TnTipoCampo::Memo, 0), "BLOB SUB_TYPE TEXT");
  EXPECT_EQ(NomeTipoSQL(TnTipoCampo::Memo, 3), "TEXT");
  EXPECT_EQ(SemEspacosFinais("a b  "), "a b");
}

}  // namespace
}  // namespace nConversaoBanco_U_test
}  // namespace fw
