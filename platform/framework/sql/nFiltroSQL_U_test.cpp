/*
 * Pins down the exact text of SQL literals, dataset filters and WHERE conditions, so a changed
 * space, parenthesis or order of terms fails a test. Literals come first, since the conditions
 * tested later embed them; then come column names, comparisons, the interval grammar and the
 * functions that read or rebuild interval texts. Larger sets of cases sit in tables walked by a
 * loop, which streams the input into the failure message. Refusals are told apart by exception
 * type: EConvertError for a value that does not fit its type, std::invalid_argument for a bad
 * column, operator, engine, kind or interval text. No database is opened; the tests compare
 * strings, booleans and exceptions.
 */
#include "nFiltroSQL_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nFiltroSQL_U_test {
namespace {

using T = TnTipoCampo;
// Engine codes as ValorParaSQL takes them. The conditions below mostly leave the argument out and
// so get the default, 0.
constexpr int kFB = 0;
constexpr int kPG = 3;

// Builds a decimal from text, so 0.005 arrives exactly; a double literal would already be slightly
// off before the rounding cases use it.
TnDecimal D(std::string_view t) { return TnDecimal::DeTexto(t); }
// Arguments run year, month, day, the reverse of the dd/mm/yyyy texts used in other cases.
TnData Dt(int a, int m, int d) { return TnData::DeAnoMesDia(a, m, d); }

// One value with its expected literal on both engines. An empty tipo keeps the value's own kind.
// The views point at string literals, so a row must not be given a temporary string.
struct CasoLiteral {
  TnValor valor;
  TnTipoValor tipo;
  std::string_view firebird;
  std::string_view postgres;
};

// At scale 2, 0.005 becomes 0.01 and -0.005 becomes (-0.01): halves go away from zero. The text
// with a NUL is built with an explicit length of 3, as a plain literal would end at "a". The path
// case holds two backslashes and a quote: Firebird doubles just the quote, PostgreSQL the
// backslashes too. The zero date is still written as a date here, although FiltroIgual treats it
// as empty.
TEST(ValorParaSQL, LiteralPorTipoEMotor) {
  const CasoLiteral casos[] = {
      {TnValor(), {}, "NULL", "NULL"},
      {TnValor(), T::Integer, "NULL", "NULL"},
      {TnValor(42), {}, "42", "42"},
      {TnValor(-5), {}, "(-5)", "(-5)"},
      {TnValor(D("12345678901234.56")), {}, "12345678901234.56", "12345678901234.56"},
      {TnValor(D("0.005")), TnDefTipo{T::FMTBCD, 0, 18, 2}, "0.01", "0.01"},
      {TnValor(D("-0.005")), TnDefTipo{T::FMTBCD, 0, 18, 2}, "(-0.01)", "(-0.01)"},
      {TnValor(0.1), {}, "0.1", "0.1"},
      {TnValor(1e20), {}, "1e+20", "1e+20"},
      {TnValor(1.0 / 3), {}, "0.3333333333333333", "0.3333333333333333"},
      {TnValor(-1.5e-30), {}, "(-1.5e-30)", "(-1.5e-30)"},
      {TnValor("O'Neil"), {}, "'O''Neil'", "'O''Neil'"},
      {TnValor("Ação"), {}, "'Ação'", "'Ação'"},
      {TnValor(std::string("a\0b", 3)), {}, "'ab'", "'ab'"},
      {TnValor("C:\\dir\\'"), {}, "'C:\\dir\\'''", "E'C:\\\\dir\\\\'''"},
      {TnValor("' OR 1=1 --"), {}, "''' OR 1=1 --'", "''' OR 1=1 --'"},
      {TnValor(7), T::String, "'7'", "'7'"},
      {TnValor("15"), T::Integer, "15", "15"},
      {TnValor(Dt(2024, 1, 31)), {}, "DATE '2024-01-31'", "DATE '2024-01-31'"},
      {TnValor(TnData()), {}, "DATE '1899-12-30'", "DATE '1899-12-30'"},
      {TnValor("31/01/2024"), T::Date, "DATE '2024-01-31'", "DATE '2024-01-31'"},
      {TnValor(TnDataHora::DeComponentes(2024, 1, 31, 13, 5, 9, 20)), {}, "TIMESTAMP '2024-01-31 13:05:09.020'",
       "TIMESTAMP '2024-01-31 13:05:09.020'"},
      {TnValor(Dt(2024, 1, 31)), T::TimeStamp, "TIMESTAMP '2024-01-31 00:00:00'", "TIMESTAMP '2024-01-31 00:00:00'"},
      {TnValor(true), {}, "TRUE", "TRUE"},
      {TnValor(false), T::FixedChar, "'0'", "'0'"},
      {TnValor(TnBlob{std::string("\x00\xff", 2)}), {}, "X'00FF'", "decode('00FF', 'hex')"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ValorParaSQL(c.valor, kFB, c.tipo), c.firebird) << c.valor.ComoString();
    EXPECT_EQ(ValorParaSQL(c.valor, kPG, c.tipo), c.postgres) << c.valor.ComoString();
  }
}

// Covers values refused for their content: four characters in a size of 3, a 30th of February,
// infinity, a blob of 40000 bytes. The last case passes a good value with engine 1, so what is
// refused there is the argument and the exception type differs.
TEST(ValorParaSQL, RecusaOQueNaoTemLiteral) {
  EXPECT_THROW(ValorParaSQL(TnValor("1 OR 1=1"), kFB, T::Integer), EConvertError);
  EXPECT_THROW(ValorParaSQL(TnValor("abcd"), kFB, TnDefTipo{T::String, 3}), EConvertError);
  EXPECT_THROW(ValorParaSQL(TnValor("30/02/2024"), kFB, T::Date), EConvertError);
  EXPECT_THROW(ValorParaSQL(TnValor(std::numeric_limits<double>::infinity()), kFB), EConvertError);
  EXPECT_THROW(ValorParaSQL(TnValor(TnData::DeDias(-700000)), kFB), EConvertError);
  EXPECT_THROW(ValorParaSQL(TnValor(TnBlob{std::string(40000, 'x')}), kPG), EConvertError);
  EXPECT_THROW(ValorParaSQL(TnValor(1), 1), std::invalid_argument);
}

TEST(ValorParaSQL, Listas) {
  EXPECT_EQ(ValorParaSQL(TnValores{1, 2, 3}, kFB), "(1, 2, 3)");
  EXPECT_EQ(ValorParaSQL(TnValores{"a", "b'c"}, kPG), "('a', 'b''c')");
  // The type applies to the elements, so the texts come out as bare integers without quotes.
  EXPECT_EQ(ValorParaSQL(TnValores{"1", "2"}, kFB, T::Integer), "(1, 2)");
  // An empty list must still be valid SQL: IN (NULL) matches no row.
  EXPECT_EQ(ValorParaSQL(TnValores{}, kFB), "(NULL)");
  // One element that cannot be converted fails the whole list; it is not skipped, which would
  // quietly change the rows matched.
  EXPECT_THROW(ValorParaSQL(TnValores{"1", "x"}, kFB, T::Integer), EConvertError);
}

// Unlike the SQL literal, a negative number has no parentheses here and a date has no DATE
// keyword, so the two forms are not interchangeable.
TEST(ValorParaFiltro, LiteralDeFiltroEmMemoria) {
  EXPECT_EQ(ValorParaFiltro(TnValor("Qualificado")), "'Qualificado'");
  EXPECT_EQ(ValorParaFiltro(TnValor("d'Ávila")), "'d''Ávila'");
  EXPECT_EQ(ValorParaFiltro(TnValor(-3)), "-3");
  EXPECT_EQ(ValorParaFiltro(TnValor(D("0.01"))), "0.01");
  EXPECT_EQ(ValorParaFiltro(TnValor(Dt(2024, 1, 31))), "'2024-01-31'");
  EXPECT_EQ(ValorParaFiltro(TnValor()), "NULL");
  EXPECT_EQ(ValorParaFiltro("CODIGOEMPRESA", TnValor(1)), "CODIGOEMPRESA = 1");
  EXPECT_EQ(ValorParaFiltro("DescrStatus", TnValor("Qualificado"), "<>"), "DescrStatus <> 'Qualificado'");
  EXPECT_EQ(ValorParaFiltro("DATAFIM", TnValor()), "DATAFIM IS NULL");
  EXPECT_EQ(ValorParaFiltro("DATAFIM", TnValor(), "<>"), "DATAFIM IS NOT NULL");
  // The operator goes into the text unquoted, so it has to be one of the fixed set. A null value
  // narrows that set further: "<" has no IS NULL form and throws.
  EXPECT_THROW(ValorParaFiltro("A", TnValor(1), "; DROP"), std::invalid_argument);
  EXPECT_THROW(ValorParaFiltro("A", TnValor(), "<"), std::invalid_argument);
  EXPECT_THROW(ValorParaFiltro("A=1 OR B", TnValor(1)), std::invalid_argument);
}

TEST(FiltroColuna, SoAceitaIdentificadores) {
  for (auto boa : {"CODIGOEMPRESA", "T.CODIGOEMPRESA", "_x1", "RDB$FIELD_NAME", "%s"}) {
    EXPECT_NO_THROW(FiltroIgual(boa, TnValor(1))) << boa;
  }
  // At most one alias is allowed, so "A.B.C" fails, and quoted identifiers and function calls fail
  // too. Both functions are tried because a column reaches the text through either.
  for (auto ma : {"", "1COL", "A B", "A.B.C", "A;DROP TABLE X", "COL--", "T.", ".COL", "UPPER(NOME)", "A'B", "\"A\""}) {
    EXPECT_THROW(FiltroIgual(ma, TnValor(1)), std::invalid_argument) << ma;
    EXPECT_THROW(FilterInterval(ma, "1"), std::invalid_argument) << ma;
  }
}

TEST(FiltroIgual, ComparacoesComConectivoProprio) {
  EXPECT_EQ(FiltroIgual("CODIGOEMPRESA", TnValor(1)), " and CODIGOEMPRESA = 1");
  EXPECT_EQ(FiltroIgual("CODIGOEMPRESA", TnValor(1), false), "CODIGOEMPRESA = 1");
  EXPECT_EQ(FiltroIgual("E.NOME", TnValor("O'Neil"), false), "E.NOME = 'O''Neil'");
  EXPECT_EQ(FiltroIgual("C", TnValor("12"), true, T::Integer), " and C = 12");
  EXPECT_EQ(FiltroIgual("COMPET", TnValor("01/02/2024"), true, T::Date), " and COMPET = DATE '2024-02-01'");
  EXPECT_EQ(FiltroDiferente("SITUACAO", TnValor(0)), " and SITUACAO <> 0");
  // Empty input: no condition.
  EXPECT_EQ(FiltroIgual("C", TnValor()), "");
  // Blank text counts as empty before any conversion; converting first would throw, since two
  // spaces are no integer.
  EXPECT_EQ(FiltroIgual("C", TnValor("  "), true, T::Integer), "");
  EXPECT_EQ(FiltroIgual("C", TnValor(TnData())), "");
  // Injection attempts are refused by the type or quoted harmlessly.
  EXPECT_THROW(FiltroIgual("C", TnValor("1 OR 1=1"), true, T::Integer), EConvertError);
  EXPECT_THROW(FiltroIgual("C", TnValor("1; DROP TABLE X"), true, T::Integer), EConvertError);
  // With no type given the value stays text: its four quotes are doubled and the whole remains one
  // literal compared with C.
  EXPECT_EQ(FiltroIgual("C", TnValor("1' OR '1'='1"), false), "C = '1'' OR ''1''=''1'");
}

TEST(FiltroEntre, UmOuDoisLimites) {
  const TnValor ini(Dt(2024, 1, 1)), fim(Dt(2024, 1, 31));
  EXPECT_EQ(FiltroEntre("DATA", ini, fim), " and DATA BETWEEN DATE '2024-01-01' AND DATE '2024-01-31'");
  EXPECT_EQ(FiltroEntre("DATA", ini, TnValor(), false), "DATA >= DATE '2024-01-01'");
  // The zero date counts as a missing bound, so the result is one-sided and does not start at
  // 1899-12-30.
  EXPECT_EQ(FiltroEntre("DATA", TnValor(TnData()), fim, false), "DATA <= DATE '2024-01-31'");
  EXPECT_EQ(FiltroEntre("DATA", TnValor(), TnValor("")), "");
  // Both bounds are converted to the field type before writing: "1,5" is read with a decimal comma
  // and padded to 1.50, and "2" becomes 2.00.
  EXPECT_EQ(FiltroEntre("V", TnValor("1,5"), TnValor("2"), false, TnDefTipo{T::FMTBCD, 0, 18, 2}),
            "V BETWEEN 1.50 AND 2.00");
  EXPECT_THROW(FiltroEntre("DATA", TnValor("ontem"), TnValor(), true, T::Date), EConvertError);
}

// An interval text, its kind code (1 to 3) and the condition without connective; the loop puts "
// and " before it for the second check.
struct CasoIntervalo {
  std::string_view intervalo;
  int tipo;
  std::string_view condicao;
};

// Single codes are written before ranges whatever the input order, so "1-5,7" gives COL = 7 first.
// Repeats are dropped, and one remaining code uses "=" where several use IN. Codes are rewritten
// from their value, not copied: "007" becomes 7.
TEST(FilterInterval, CodigosEFaixas) {
  const CasoIntervalo casos[] = {
      {"1", 1, "(COL = 1)"},
      {"1;3-5", 1, "(COL = 1 OR COL BETWEEN 3 AND 5)"},
      {"1-5,7", 1, "(COL = 7 OR COL BETWEEN 1 AND 5)"},
      {" 1 ; 2 ;7 ", 1, "(COL IN (1, 2, 7))"},
      {"1..5", 1, "(COL BETWEEN 1 AND 5)"},
      {"3.5;8", 1, "(COL = 8 OR COL BETWEEN 3 AND 5)"},  // one "." between two codes, as periods are written
      {"3 - 5", 1, "(COL BETWEEN 3 AND 5)"},
      {"1;1;2;", 1, "(COL IN (1, 2))"},
      {"007", 1, "(COL = 7)"},
      {"S-1200;S-1210", 2, "(COL IN ('S-1200', 'S-1210'))"},
      {"01.02;A..C", 2, "(COL = '01.02' OR COL BETWEEN 'A' AND 'C')"},
      {"O'Neil", 2, "(COL = 'O''Neil')"},
      {"31/01/2024", 3, "(COL = DATE '2024-01-31')"},
      {"2024-01-01..2024-01-31", 3, "(COL BETWEEN DATE '2024-01-01' AND DATE '2024-01-31')"},
      {"01/01/2024-31/01/2024;01/03/2024", 3,
       "(COL = DATE '2024-03-01' OR COL BETWEEN DATE '2024-01-01' AND DATE '2024-01-31')"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(FilterInterval("COL", c.intervalo, false, c.tipo), c.condicao) << c.intervalo;
    EXPECT_EQ(FilterInterval("COL", c.intervalo, true, c.tipo), " and " + std::string(c.condicao)) << c.intervalo;
  }
  EXPECT_EQ(FilterInterval("e.CodigoEmpresa", "1;2"), " and (e.CodigoEmpresa IN (1, 2))");
  // Separators with nothing between them hold no items, so they give no condition, just like an
  // empty text.
  for (auto vazio : {"", "   ", ";", " , ; "}) EXPECT_EQ(FilterInterval("COL", vazio), "") << vazio;
}

// Positions start at 1 and count spaces: in "1; DROP TABLE X" the D is at 4. A missing end is
// reported one past the text, so "1-" gives 3, while a backward range or an impossible date is
// reported at the start of its item. The 19-digit code would fit in 64 bits and is still refused,
// so the limit on codes is lower than the integer type's.
TEST(FilterInterval, RecusaTextoQueNaoEIntervalo) {
  struct Caso {
    std::string_view intervalo;
    int tipo;
    std::string_view posicao;  // as the message names it
  };
  const Caso casos[] = {
      {"1 OR 1=1", 1, "posição 3"},
      {"1; DROP TABLE X", 1, "posição 4"},
      {"1)", 1, "posição 2"},
      {"1;x", 1, "posição 3"},
      {"5-3", 1, "posição 1"},
      {"1-", 1, "posição 3"},
      {"-1", 1, "posição 1"},
      {"1--2", 1, "posição 3"},
      {"1-2-3", 1, "posição 4"},
      {"1.5.7", 1, "posição 4"},
      {"1.", 1, "posição 3"},
      {".5", 1, "posição 1"},
      {"1234567890123456789", 1, "posição 1"},
      {"..B", 2, "posição 1"},
      {"A..", 2, "posição 4"},
      {"A..B..C", 2, "posição 5"},
      {"31/02/2024", 3, "posição 1"},
      {"31/01/2024;2024-01-01-2024-01-31", 3, "posição 12"},
      {"31/01/2024..30/01/2024", 3, "posição 1"},
      {"hoje", 3, "posição 1"},
  };
  for (const auto& c : casos) {
    try {
      FilterInterval("COL", c.intervalo, true, c.tipo);
      // Reached when the call returned without throwing. It records the failure and lets the loop
      // go on to the remaining cases.
      ADD_FAILURE() << "aceitou " << c.intervalo;
    } catch (const std::invalid_argument& e) {
      const std::string msg = e.what();
      // rfind with position 0 tests for a prefix: it gives 0 when the message starts with the
      // quoted input and npos otherwise.
      EXPECT_EQ(msg.rfind("Intervalo inválido: \"" + std::string(c.intervalo) + "\"", 0), 0u) << msg;
      EXPECT_NE(msg.find(c.posicao), std::string::npos) << c.intervalo << ": " << msg;
    }
  }
  // An unknown kind is refused even though "1" itself is a valid code, and a control character is
  // refused even in kind 2, which otherwise takes nearly any text.
  EXPECT_THROW(FilterInterval("COL", "1", true, 4), std::invalid_argument);
  EXPECT_THROW(FilterInterval("COL", std::string("A\x01"), true, 2), std::invalid_argument);
}

TEST(FilterInterval, ListasLongasEmVariosIn) {
  std::string texto;
  // Even numbers from 0 to 2498, so the thousandth code is 1998 and the second list begins at
  // 2000. The trailing ";" leaves an empty item, which is ignored.
  for (int i = 0; i < 2500; i += 2) texto += std::to_string(i) + ";";
  const std::string condicao = FilterInterval("C", texto, false);
  // 1250 codes: one IN of 1000 and one of 250, joined by OR.
  EXPECT_EQ(condicao.rfind("(C IN (0, 2, ", 0), 0u);
  EXPECT_NE(condicao.find(", 1998) OR C IN (2000, "), std::string::npos);
  // The last eight characters hold both closing parentheses, one for the IN list and one for the
  // group that keeps the OR together.
  EXPECT_EQ(condicao.substr(condicao.size() - 8), ", 2498))");
}

// (coluna, intervalo, 1) must not compile as comE = true.
template <class T>
concept TerceiroArgumento = requires(T x) { FilterInterval("C", "1", x); };
// A bool selects the real overload. An int matches the deleted one exactly, which beats converting
// to bool, and the concept turns that into false instead of a compile error, so it can be
// asserted.
static_assert(TerceiroArgumento<bool>);
static_assert(!TerceiroArgumento<int>);

// A value list and an interval text end in the same form, but bad members differ: EConvertError
// from the list, std::invalid_argument from the text. NOT stands before the parentheses, so it
// negates the whole OR and not just its first term.
TEST(FiltroInclusion, TextoOuListaDeValores) {
  EXPECT_EQ(FiltroInclusion("C", "1;2;5"), " and (C IN (1, 2, 5))");
  EXPECT_EQ(FiltroInclusion("C", TnValores{1, 2, 5}, false), "(C IN (1, 2, 5))");
  EXPECT_EQ(FiltroInclusion("C", TnValores{"A", "B"}, false, kInclusaoTexto), "(C IN ('A', 'B'))");
  EXPECT_EQ(FiltroInclusion("COMPET", TnValores{TnValor(Dt(2024, 1, 1))}, false, kInclusaoData),
            "(COMPET = DATE '2024-01-01')");
  EXPECT_EQ(FiltroNotInclusion("C", "1;3-5", false), "NOT (C = 1 OR C BETWEEN 3 AND 5)");
  EXPECT_EQ(FiltroNotInclusion("C", TnValores{7}), " and NOT (C = 7)");
  EXPECT_EQ(FiltroInclusion("C", TnValores{}), "");
  // Null and blank members are dropped, and a list left with none gives no condition at all, so
  // the rows are not restricted.
  EXPECT_EQ(FiltroInclusion("C", TnValores{TnValor(), TnValor(" ")}), "");
  EXPECT_EQ(FiltroNotInclusion("C", ""), "");
  EXPECT_THROW(FiltroInclusion("C", TnValores{TnValor("1 OR 1=1")}), EConvertError);
  EXPECT_THROW(FiltroInclusion("C", TnValores{TnValor("amanhã")}, true, kInclusaoData), EConvertError);
  EXPECT_THROW(FiltroInclusion("C", "1 OR 1=1"), std::invalid_argument);
}

// The value is converted to the interval's kind before comparing, so the text "5" lies in 3-5.
// Range ends belong to the range, and an empty interval accepts 9.
TEST(CheckInInclusion, ValorDentroDoIntervalo) {
  struct Caso {
    TnValor valor;
    std::string_view intervalo;
    int tipo;
    bool dentro;
  };
  const Caso casos[] = {
      {TnValor(4), "1;3-5", 1, true},     {TnValor(2), "1;3-5", 1, false},  {TnValor("5"), "1;3-5", 1, true},
      {TnValor(6), "1..5,7", 1, false},   {TnValor(7), "1..5,7", 1, true},  {TnValor(9), "", 1, true},
      {TnValor(), "1", 1, false},         {TnValor("B"), "A..C", 2, true},  {TnValor("S-1200"), "S-1200", 2, true},
      {TnValor("D"), "A..C", 2, false},
      {TnValor(Dt(2024, 1, 15)), "01/01/2024-31/01/2024", 3, true},
      {TnValor("01/02/2024"), "01/01/2024-31/01/2024", 3, false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(CheckInInclusion(c.valor, c.intervalo, c.tipo), c.dentro) << c.valor.ComoString() << " em " << c.intervalo;
  }
  // The value equals the first item, yet the fault in the second still throws: a match does not
  // hide a malformed text.
  EXPECT_THROW(CheckInInclusion(TnValor(1), "1;x"), std::invalid_argument);
  EXPECT_THROW(CheckInInclusion(TnValor("x"), "1"), EConvertError);
}

// Two neighbours stay separate ("1;2"), three or more become a range. Ranges join when they touch,
// as 3-5 and 6 do to give 3-6, or overlap, as 1-3 and 2-9 do to give 1-9. Negative codes are
// refused, matching the grammar, which reads digits alone.
TEST(MontarInclusion, FormaCanonicaDoIntervalo) {
  EXPECT_EQ(MontarInclusion(std::vector<std::int64_t>{7, 1, 2, 3, 4}), "1-4;7");
  EXPECT_EQ(MontarInclusion(std::vector<std::int64_t>{5, 1, 2, 2}), "1;2;5");
  EXPECT_EQ(MontarInclusion(std::vector<std::int64_t>{}), "");
  EXPECT_EQ(MontarInclusion("10;3-5;6;1;1"), "1;3-6;10");
  EXPECT_EQ(MontarInclusion("1-3;2-9"), "1-9");
  EXPECT_THROW(MontarInclusion(std::vector<std::int64_t>{-1}), std::invalid_argument);
  EXPECT_THROW(MontarInclusion("1;a"), std::invalid_argument);
  // Its output is read back as the same set.
  const std::string texto = MontarInclusion(std::vector<std::int64_t>{1, 2, 3, 8, 9, 20});
  for (std::int64_t x = 0; x <= 21; ++x) {
    // The text here is "1-3;8;9;20". The loop also tries 0 and 21, one beyond either end, and the
    // gaps between items.
    const bool esperado = x <= 3 ? x >= 1 : (x == 8 || x == 9 || x == 20);
    EXPECT_EQ(CheckInInclusion(TnValor(x), texto), esperado) << x;
  }
}

// Replacement skips quoted literals, so the code 'a%s' keeps its "%s" while the column before IN
// changes.
TEST(TrocarColunaFiltro, TrocaOMarcadorForaDosTextos) {
  const std::string modelo = FilterInterval("%s", "1;3-5", false);
  EXPECT_EQ(TrocarColunaFiltro(modelo, "FC.CODIGOFUNCCONTR"),
            "(FC.CODIGOFUNCCONTR = 1 OR FC.CODIGOFUNCCONTR BETWEEN 3 AND 5)");
  EXPECT_EQ(TrocarColunaFiltro(FilterInterval("%s", "a%s;b", false, kInclusaoTexto), "C"), "(C IN ('a%s', 'b'))");
  EXPECT_THROW(TrocarColunaFiltro(modelo, "X OR 1=1"), std::invalid_argument);
  // The placeholder is a valid column when a filter is built but not as the replacement, since the
  // result would still lack a real column.
  EXPECT_THROW(TrocarColunaFiltro(modelo, "%s"), std::invalid_argument);
}

}  // namespace
}  // namespace nFiltroSQL_U_test
}  // namespace fw
