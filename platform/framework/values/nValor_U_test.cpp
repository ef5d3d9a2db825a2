/*
 * Exercises TnValor and ValorDigitado through their public methods: the kind stored, conversions,
 * fitting to a field type, shown text and equality. Larger groups of cases sit in local tables,
 * and a refusal is checked by handing the call to ErroDe and looking for a fragment in the message
 * it returns. Two ways of reading text are kept apart: the lenient one of Converter and the Como
 * methods, and the Brazilian typed one of ValorDigitado.
 */
#include "nValor_U.h"

#include <gtest/gtest.h>

#include <functional>

namespace fw {
namespace nValor_U_test {
namespace {

using T = TnTipoCampo;

TnDecimal D(std::string_view t) { return TnDecimal::DeTexto(t); }
TnData Dt(int a, int m, int d) { return TnData::DeAnoMesDia(a, m, d); }

// The message of the EConvertError `f` throws ("" when none).
std::string ErroDe(const std::function<void()>& f) {
  // EConvertError is the one type caught: another exception escapes and fails the test instead of
  // passing for a refusal.
  try {
    f();
  } catch (const EConvertError& e) {
    return e.what();
  }
  // A non-empty fragment is never found in "", so a conversion that should have thrown fails the
  // search in its table.
  return "";
}

TEST(TnValor, TipoDeCadaConteudo) {
  EXPECT_EQ(TnValor().Tipo(), T::Nulo);
  EXPECT_EQ(TnValor(std::int16_t{1}).Tipo(), T::SmallInt);
  EXPECT_EQ(TnValor(1).Tipo(), T::Integer);
  EXPECT_EQ(TnValor(std::int64_t{1}).Tipo(), T::LargeInt);
  EXPECT_EQ(TnValor(1ULL).Tipo(), T::LargeInt);
  EXPECT_EQ(TnValor(D("1.5")).Tipo(), T::FMTBCD);
  EXPECT_EQ(TnValor(1.5).Tipo(), T::Float);
  // The const char* constructor matters here: without it the literal would decay to a pointer and
  // convert to bool, ahead of std::string.
  EXPECT_EQ(TnValor("a").Tipo(), T::String);
  EXPECT_EQ(TnValor(Dt(2024, 1, 1)).Tipo(), T::Date);
  EXPECT_EQ(TnValor(TnDataHora()).Tipo(), T::TimeStamp);
  EXPECT_EQ(TnValor(true).Tipo(), T::Boolean);
  EXPECT_EQ(TnValor(TnBlob{"\x01"}).Tipo(), T::Blob);
  // Above the int64 maximum ParaInt64 throws; a plain cast would have stored -1.
  EXPECT_THROW(TnValor(std::numeric_limits<std::uint64_t>::max()), EConvertError);
}

TEST(TnValor, NuloETextoEmBrancoSaoOValorVazio) {
  for (const TnValor& v : {TnValor(), TnValor("  ")}) {
    EXPECT_EQ(v.ComoInt64(), 0);
    EXPECT_EQ(v.ComoDecimal(), TnDecimal());
    EXPECT_TRUE(v.ComoData().EhZero());
    EXPECT_FALSE(v.ComoBoolean());
  }
  EXPECT_EQ(TnValor().ComoString(), "");
  EXPECT_TRUE(TnValor().ComoBlob().bytes.empty());
}

// The lenient reading, where a single '.' is the decimal point: "1234.56" is accepted, while
// ValorDigitado refuses "1234.5" for a NUMERIC.
TEST(TnValor, LeTextoComoUmaPessoaDigita) {
  EXPECT_EQ(TnValor(" 42 ").ComoInt64(), 42);
  EXPECT_EQ(TnValor("-7").ComoInteger(), -7);
  EXPECT_EQ(TnValor("1.234,00").ComoInt64(), 1234);
  EXPECT_EQ(TnValor("1.234,56").ComoDecimal().ParaTexto(), "1234.56");
  EXPECT_EQ(TnValor("1234.56").ComoDecimal().ParaTexto(), "1234.56");
  EXPECT_EQ(TnValor("0,005").ComoDecimal(2).ParaTexto(), "0.01");
  EXPECT_DOUBLE_EQ(TnValor("2,5").ComoDouble(), 2.5);
  EXPECT_EQ(TnValor("31/01/2024").ComoData(), Dt(2024, 1, 31));
  EXPECT_EQ(TnValor("2024-01-31").ComoData(), Dt(2024, 1, 31));
  EXPECT_EQ(TnValor("31/01/2024 10:30").ComoData(), Dt(2024, 1, 31));
  EXPECT_EQ(TnValor("31/01/2024 10:30").ComoDataHora(), TnDataHora::DeComponentes(2024, 1, 31, 10, 30));
  for (auto sim : {"1", "S", "sim", "T", "true"}) EXPECT_TRUE(TnValor(sim).ComoBoolean()) << sim;
  // Case does not matter, and "não" is read with or without its accent.
  for (auto nao : {"0", "N", "Não", "nao", "F", "FALSE"}) EXPECT_FALSE(TnValor(nao).ComoBoolean()) << nao;
}

TEST(TnValor, TextoInvalidoDaErroComOValor) {
  struct Caso {
    std::function<void()> conversao;
    std::string_view mensagem;
  };
  // A numeral that parses can still fail on range: "3000000000" is a whole number above
  // 2147483647, so its message names INTEGER instead of calling the text invalid. "1 OR 1=1" shows
  // that the whole text must be the number, not just its start.
  const Caso casos[] = {
      {[] { (void)TnValor("12a").ComoInt64(); }, "'12a' não é um valor inteiro válido"},
      {[] { (void)TnValor("1,5").ComoInteger(); }, "'1,5' não é um valor inteiro válido"},
      {[] { (void)TnValor("1 OR 1=1").ComoInt64(); }, "'1 OR 1=1' não é um valor inteiro válido"},
      {[] { (void)TnValor("1,2,3").ComoDecimal(); }, "'1,2,3' não é um número válido"},
      {[] { (void)TnValor("31/04/2024").ComoData(); }, "'31/04/2024' não é uma data válida"},
      {[] { (void)TnValor("talvez").ComoBoolean(); }, "'talvez' não é um valor lógico válido"},
      {[] { (void)TnValor("3000000000").ComoInteger(); }, "O valor 3000000000 está fora do intervalo de INTEGER"},
      {[] { (void)TnValor(1e300).ComoInt64(); }, "fora do intervalo de BIGINT"},
      {[] { (void)TnValor(Dt(2024, 1, 1)).ComoBoolean(); }, "do tipo DATE em BOOLEAN"},
      {[] { (void)TnValor(TnBlob{"x"}).ComoInt64(); }, "(BLOB) do tipo BLOB em BIGINT"},
  };
  for (const auto& c : casos) {
    const std::string msg = ErroDe(c.conversao);
    EXPECT_NE(msg.find(c.mensagem), std::string::npos) << "'" << msg << "' deveria conter '" << c.mensagem << "'";
  }
}

TEST(TnValor, ConversoesEntreTipos) {
  EXPECT_EQ(TnValor(D("-7.9")).ComoInt64(), -7);  // truncated toward zero
  EXPECT_EQ(TnValor(7.9).ComoInt64(), 7);
  EXPECT_EQ(TnValor(true).ComoInt64(), 1);
  // Day 0 is 30/12/1899, so 01/01/1900 is day 2.
  EXPECT_EQ(TnValor(Dt(1900, 1, 1)).ComoInt64(), 2);
  EXPECT_EQ(TnValor(2).ComoData(), Dt(1900, 1, 1));
  // 45322 whole days reach 31/01/2024, and .75 of a day is 18:00.
  EXPECT_EQ(TnValor(45322.75).ComoDataHora(), TnDataHora::DeComponentes(2024, 1, 31, 18, 0));
  EXPECT_EQ(TnValor(TnDataHora::DeComponentes(2024, 1, 31, 18, 0)).ComoData(), Dt(2024, 1, 31));
  EXPECT_DOUBLE_EQ(TnValor(TnDataHora::DeComponentes(2024, 1, 31, 18, 0)).ComoDouble(), 45322.75);
  EXPECT_EQ(TnValor(0.1).ComoDecimal().ParaTexto(), "0.1");
  // The double nearest to 1.005 lies just below it, so rounding its binary value would give 1.00;
  // to reach 1.01, rounding has to start from its short decimal form.
  EXPECT_EQ(TnValor(1.005).ComoDecimal(2).ParaTexto(), "1.01");
  EXPECT_EQ(TnValor(D("1234.50")).ComoString(), "1234.50");
  EXPECT_EQ(TnValor(0.1).ComoString(), "0.1");
  EXPECT_EQ(TnValor(Dt(2024, 1, 31)).ComoString(), "31/01/2024");
  EXPECT_EQ(TnValor(false).ComoString(), "0");
  EXPECT_EQ(TnValor(TnBlob{"abc"}).ComoString(), "abc");
  EXPECT_EQ(TnValor(TnBlob{"abc"}).ComoBlob().bytes, "abc");
  // ComoBlob refuses text, though Converter to a Blob field takes it, as the "bytes" row below
  // shows.
  EXPECT_THROW((void)TnValor("abc").ComoBlob(), EConvertError);
}

// One conversion to a field type. TnDefTipo is filled in the order type, size, precision, scale:
// {T::FMTBCD, 0, 18, 2} is NUMERIC(18,2) and {T::String, 3} holds three characters.
struct CasoConverter {
  TnValor valor;
  TnDefTipo tipo;
  TnValor esperado;
  // The kind stored, not the field's: a FixedChar field yields String, and a null stays Nulo.
  T tipoEsperado;
};

TEST(TnValor, ConverterParaOTipoDoCampo) {
  // Negative halves round away from zero, so -0.005 becomes -0.01. A FMTBCD without precision
  // leaves 1.23456 as it is.
  const CasoConverter casos[] = {
      {TnValor(D("0.005")), {T::FMTBCD, 0, 18, 2}, TnValor(D("0.01")), T::FMTBCD},
      {TnValor(D("-0.005")), {T::FMTBCD, 0, 18, 2}, TnValor(D("-0.01")), T::FMTBCD},
      {TnValor("1.234,565"), {T::FMTBCD, 0, 18, 2}, TnValor(D("1234.57")), T::FMTBCD},
      {TnValor(1.005), {T::FMTBCD, 0, 18, 2}, TnValor(D("1.01")), T::FMTBCD},
      {TnValor(D("12345678901234.56")), {T::FMTBCD, 0, 18, 2}, TnValor(D("12345678901234.56")), T::FMTBCD},
      {TnValor(D("1.23456")), {T::FMTBCD}, TnValor(D("1.23456")), T::FMTBCD},
      {TnValor("15"), {T::SmallInt}, TnValor(std::int16_t{15}), T::SmallInt},
      {TnValor(std::int64_t{7}), {T::Integer}, TnValor(7), T::Integer},
      {TnValor(7), {T::String, 3}, TnValor("7"), T::String},
      {TnValor(true), {T::FixedChar, 1}, TnValor("1"), T::String},
      {TnValor("Ação"), {T::String, 4}, TnValor("Ação"), T::String},  // four characters, six bytes
      {TnValor("31/01/2024"), {T::Date}, TnValor(Dt(2024, 1, 31)), T::Date},
      {TnValor(Dt(2024, 1, 31)), {T::TimeStamp}, TnValor(TnDataHora(Dt(2024, 1, 31))), T::TimeStamp},
      {TnValor("S"), {T::Boolean}, TnValor(true), T::Boolean},
      {TnValor("bytes"), {T::Blob}, TnValor(TnBlob{"bytes"}), T::Blob},
      {TnValor(), {T::Integer}, TnValor(), T::Nulo},
  };
  for (const auto& c : casos) {
    const TnValor r = c.valor.Converter(c.tipo);
    EXPECT_EQ(r, c.esperado) << c.valor.ComoString() << " para " << EscreverDefTipo(c.tipo);
    // Equality alone would let a SmallInt field come back as an int32 15, since integer widths
    // compare equal.
    EXPECT_EQ(r.Tipo(), c.tipoEsperado) << c.valor.ComoString() << " para " << EscreverDefTipo(c.tipo);
  }
  // Compared as text because 3 and 3.00 are equal as values; "3" proves that the scale became 0
  // too.
  EXPECT_EQ(TnValor(D("2.5")).Converter({T::FMTBCD, 0, 18, 0}).ComoDecimal().ParaTexto(), "3");
}

TEST(TnValor, ConverterRecusaOQueNaoCabe) {
  struct Caso {
    TnValor valor;
    TnDefTipo tipo;
    std::string_view mensagem;
  };
  // Rounding comes before the precision check: 99.995 at scale 2 becomes 100.00, five digits where
  // NUMERIC(4,2) holds four. NUMERIC(18,2) leaves 16 digits before the comma, one fewer than
  // 10000000000000000 has. Lengths count characters, so "Ações" is five although it takes seven
  // bytes in UTF-8.
  const Caso casos[] = {
      {TnValor("abcd"), {T::String, 3}, "O texto 'abcd' tem 4 caracteres e excede o tamanho 3 do campo"},
      {TnValor("Ações"), {T::FixedChar, 4}, "tem 5 caracteres"},
      {TnValor(40000), {T::SmallInt}, "O valor 40000 está fora do intervalo de SMALLINT"},
      {TnValor(D("10000000000000000")), {T::FMTBCD, 0, 18, 2}, "fora do intervalo de NUMERIC(18,2)"},
      {TnValor(D("99.995")), {T::FMTBCD, 0, 4, 2}, "O valor 100.00 está fora do intervalo de NUMERIC(4,2)"},
      {TnValor(D("-100")), {T::FMTBCD, 0, 4, 2}, "fora do intervalo de NUMERIC(4,2)"},
      {TnValor("x1"), {T::Integer}, "'x1' não é um valor inteiro válido"},
      {TnValor(5), {T::Blob}, "do tipo INTEGER em BLOB"},
  };
  for (const auto& c : casos) {
    const std::string msg = ErroDe([&] { (void)c.valor.Converter(c.tipo); });
    EXPECT_NE(msg.find(c.mensagem), std::string::npos) << "'" << msg << "' deveria conter '" << c.mensagem << "'";
  }
  EXPECT_EQ(TnValor(D("99.99")).Converter({T::FMTBCD, 0, 4, 2}), TnValor(D("99.99")));
  EXPECT_EQ(TnValor(D("9999999999999999.99")).Converter({T::FMTBCD, 0, 18, 2}), TnValor(D("9999999999999999.99")));
}

// A typed field: "2.500" is two thousand five hundred, never 2,5.
TEST(ValorDigitado, NumerosComoUmBrasileiroDigita) {
  struct Caso {
    std::string_view texto;
    TnDefTipo tipo;
    TnValor esperado;  // null: refused, with `mensagem` in the error
    std::string_view mensagem;
  };
  // Dots group thousands here and need three digits after them, so "1.000" is 1000 but "1.00" and
  // "1234.5" are refused. Extra decimals are refused, not rounded: "1.234,567" fails at scale 2,
  // where Converter turns "1.234,565" into 1234.57. In a String field "1.000" stays text.
  const Caso casos[] = {
      {"2.500", {T::FMTBCD, 0, 18, 2}, TnValor(D("2500.00")), ""},
      {"1.234,56", {T::FMTBCD, 0, 18, 2}, TnValor(D("1234.56")), ""},
      {"1518,00", {T::FMTBCD, 0, 18, 2}, TnValor(D("1518")), ""},
      {"1,23456", {T::FMTBCD}, TnValor(D("1.23456")), ""},  // no precision: any decimal
      {"1.000", {T::Integer}, TnValor(1000), ""},
      {"1.000.000", {T::LargeInt}, TnValor(std::int64_t{1000000}), ""},
      {"12,00", {T::SmallInt}, TnValor(std::int16_t{12}), ""},
      {"2,5", {T::Float}, TnValor(2.5), ""},
      {"31/01/2024", {T::Date}, TnValor(Dt(2024, 1, 31)), ""},
      {"1.000", {T::String, 10}, TnValor("1.000"), ""},
      {"1.234,567", {T::FMTBCD, 0, 18, 2}, TnValor(), "tem mais casas decimais do que o campo aceita (2)"},
      {"1234.5", {T::FMTBCD, 0, 18, 2}, TnValor(), "'1234.5' não é um número válido"},
      {"1.2.3,4", {T::FMTBCD, 0, 18, 2}, TnValor(), "'1.2.3,4' não é um número válido"},
      {"12,5", {T::Integer}, TnValor(), "'12,5' não é um valor inteiro válido"},
      {"1.00", {T::Integer}, TnValor(), "'1.00' não é um número válido"},
      {"99.999", {T::SmallInt}, TnValor(), "fora do intervalo de SMALLINT"},
  };
  for (const auto& c : casos) {
    // A null esperado marks a refusal, so such a row needs a mensagem: an empty fragment would be
    // found even when nothing was thrown.
    if (c.esperado.EhNulo()) {
      const std::string msg = ErroDe([&] { (void)ValorDigitado(c.texto, c.tipo); });
      EXPECT_NE(msg.find(c.mensagem), std::string::npos) << c.texto << ": '" << msg << "'";
      continue;
    }
    const TnValor r = ValorDigitado(c.texto, c.tipo);
    EXPECT_EQ(r, c.esperado) << c.texto << " para " << EscreverDefTipo(c.tipo);
    EXPECT_EQ(r.Tipo(), c.esperado.Tipo()) << c.texto << " para " << EscreverDefTipo(c.tipo);
  }
}

// Typed texts and dates: what shows is what is stored, and dates a record can mean.
TEST(ValorDigitado, TextosEDatasRecusados) {
  struct Caso {
    // Owns its bytes and can take a length: "Ana\0Maria" is nine characters, and a plain literal
    // would be cut at the NUL.
    std::string texto;
    TnDefTipo tipo;
    std::string_view mensagem;  // empty: accepted
  };
  const Caso casos[] = {
      {std::string("Ana\0Maria", 9), {T::String, 20}, "caracteres de controle"},
      {"Ana\tMaria", {T::String, 20}, "caracteres de controle"},
      {"Ana\tMaria\nSilva", {T::Memo}, ""},
      {"Ana\x01", {T::Memo}, "caracteres de controle"},
      {"abc\u202Efdp.exe", {T::String, 20}, "caracteres de controle"},
      {"abc\u2067x", {T::FixedChar, 10}, "caracteres de controle"},
      {"abc\u200Fx", {T::String, 20}, "caracteres de controle"},
      {"Conceição – “ok”", {T::String, 40}, ""},
      {"01/01/0001", {T::Date}, "fora do intervalo de datas (01/01/1900 a 31/12/2999)"},
      {"31/12/1899", {T::Date}, "fora do intervalo de datas"},
      {"01/01/3000 10:00", {T::TimeStamp}, "fora do intervalo de datas"},
      {"01/01/1900", {T::Date}, ""},
      {"31/12/2999", {T::Date}, ""},
  };
  for (const auto& c : casos) {
    const std::string msg = ErroDe([&] { (void)ValorDigitado(c.texto, c.tipo); });
    // An accepted text needs the message to be exactly "", since a search for an empty fragment
    // would succeed in an error message too.
    if (c.mensagem.empty())
      EXPECT_EQ(msg, "") << c.texto;
    else
      EXPECT_NE(msg.find(c.mensagem), std::string::npos) << c.texto << ": '" << msg << "'";
  }
  EXPECT_EQ(ValorDigitado("31/01/2024 10:30", {T::TimeStamp}), TnValor(TnDataHora::DeComponentes(2024, 1, 31, 10, 30)));
}

TEST(TnValor, TextoQueOSistemaMostra) {
  struct Caso {
    TnValor valor;
    int escala;
    std::string_view texto;
  };
  // Without a scale 1234567 stays plain, while 1234 at scale 2 gains grouping and decimals,
  // "1.234,00". A default TnData is day zero and shows as 30/12/1899 instead of blank.
  const Caso casos[] = {
      {TnValor(), -1, ""},
      {TnValor(1234567), -1, "1234567"},
      {TnValor(1234), 2, "1.234,00"},
      {TnValor(D("1234.56")), -1, "1.234,56"},
      {TnValor(D("1234.565")), 2, "1.234,57"},
      {TnValor(D("-0.5")), 2, "-0,50"},
      {TnValor(4.5), -1, "4,5"},
      {TnValor(0.75), 2, "0,75"},
      {TnValor("texto"), -1, "texto"},
      {TnValor(TnData()), -1, "30/12/1899"},
      {TnValor(Dt(2024, 2, 29)), -1, "29/02/2024"},
      {TnValor(TnDataHora::DeComponentes(2024, 2, 29, 8, 5, 3)), -1, "29/02/2024 08:05:03"},
      {TnValor(true), -1, "Sim"},
      {TnValor(false), -1, "Não"},
      {TnValor(TnBlob{"x"}), -1, "(BLOB)"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.valor.ParaTexto(c.escala), c.texto) << c.valor.ComoString();
}

TEST(TnValor, IgualdadeEntreLargurasEEscalas) {
  EXPECT_EQ(TnValor(1), TnValor(std::int64_t{1}));
  EXPECT_EQ(TnValor(std::int16_t{1}), TnValor(D("1.00")));
  EXPECT_EQ(TnValor(D("1.50")), TnValor(D("1.5")));
  EXPECT_EQ(TnValor(0.5), TnValor(D("0.5")));
  EXPECT_EQ(TnValor(Dt(2024, 1, 31)), TnValor(TnDataHora(Dt(2024, 1, 31))));
  EXPECT_EQ(TnValor(), TnValor());
  EXPECT_NE(TnValor(Dt(2024, 1, 31)), TnValor(TnDataHora::DeComponentes(2024, 1, 31, 0, 0, 1)));
  EXPECT_NE(TnValor(1), TnValor(D("1.01")));
  EXPECT_NE(TnValor(1), TnValor("1"));
  EXPECT_NE(TnValor(1), TnValor(true));
  // Equality does not go through the conversions, which read null as 0 or "": null differs from
  // both.
  EXPECT_NE(TnValor(0), TnValor());
  EXPECT_NE(TnValor(""), TnValor());
  EXPECT_NE(TnValor("a"), TnValor("A"));
}

}  // namespace
}  // namespace nValor_U_test
}  // namespace fw
