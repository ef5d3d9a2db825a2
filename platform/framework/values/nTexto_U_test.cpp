/*
 * Checks the text helpers against literal inputs and the exact results expected. Many cases use
 * text where bytes and characters differ, because counting, cutting and padding work in code
 * points. Others keep ASCII folding, meant for names, apart from the Unicode upper case meant for
 * readers.
 */
#include "nTexto_U.h"
#include "nSubstituirTexto_U.h"
#include "nTextoColuna_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace fw {
namespace nTexto_U_test {
namespace {

TEST(TextoTest, CaseFoldingTouchesAsciiLettersOnly) {
  EXPECT_EQ(EmMaiusculas("codigoEmpresa_1"), "CODIGOEMPRESA_1");
  EXPECT_EQ(EmMinusculas("CODIGOEMPRESA"), "codigoempresa");
  // Accented letters are multi-byte UTF-8 and stay as they are.
  EXPECT_EQ(EmMaiusculas("ação"), "AçãO");
}

TEST(TextoTest, UnicodeUpperCaseOfTheAccentedLetters) {
  struct Caso {
    const char* texto;
    const char* maiusculas;
  };
  // ÷ and ß must come through untouched, while ÿ becomes Ÿ, which is not at the fixed distance the
  // other accented Latin-1 letters have. Lower case in Latin Extended-A is odd for ā but even for
  // ĺ and ź. The lone byte \xff is malformed and stays.
  for (const Caso& c : {Caso{"Fila de Transmissão Recebida", "FILA DE TRANSMISSÃO RECEBIDA"},
                        Caso{"ação é çúêôà ÿ", "AÇÃO É ÇÚÊÔÀ Ÿ"}, Caso{"ĺźā ÷ ß", "ĹŹĀ ÷ ß"},
                        Caso{"€ 10\xff", "€ 10\xff"}, Caso{"", ""}})
    EXPECT_EQ(EmMaiusculasUnicode(c.texto), c.maiusculas) << c.texto;
}

TEST(TextoTest, ComparisonsWithoutRegardToCase) {
  EXPECT_TRUE(IguaisSemCaixa("gUtilCalcProf", "GUTILCALCPROF"));
  EXPECT_FALSE(IguaisSemCaixa("gUtilCalcProf", "gUtilCalcPro"));
  EXPECT_TRUE(ComecaSemCaixa("PostgreSQL://x", "postgresql://"));
  EXPECT_FALSE(ComecaSemCaixa("post", "postgresql://"));

  std::map<std::string, int, TnMenorSemCaixa> nomes{{"Empresa", 1}};
  EXPECT_EQ(nomes.count("EMPRESA"), 1U);
  EXPECT_EQ(nomes.count("Empresas"), 0U);
}

TEST(TextoTest, ReplacesWithoutRegardToCase) {
  EXPECT_EQ(SubstituirSemCaixa("a.Compet>=:X and A.COMPET>=:x", "a.compet>=:x", "Y"), "Y and Y");
  // An empty search text matches nowhere, so the text comes back unchanged.
  EXPECT_EQ(SubstituirSemCaixa("abc", "", "Y"), "abc");
  EXPECT_EQ(SubstituirSemCaixa("abc", "d", "Y"), "abc");
}

TEST(TextoTest, TrimsAndCountsUtf8Characters) {
  EXPECT_EQ(ApararEspacos("  a b \t\n"), "a b");
  EXPECT_EQ(ApararEspacos("   "), "");
  EXPECT_EQ(ContarCaracteresUTF8("Demonstração"), 12U);
}

TEST(TextoTest, CutsUtf8AtCharacterBoundaries) {
  // Ten characters are eleven bytes here, since ç takes two; a cut at byte ten would split it.
  EXPECT_EQ(CortarCaracteresUTF8("Demonstração", 10), "Demonstraç");
  EXPECT_EQ(CortarCaracteresUTF8("ação", 2), "aç");
  EXPECT_EQ(CortarCaracteresUTF8("abc", 10), "abc");
  EXPECT_EQ(CortarCaracteresUTF8("abc", 0), "");
}

TEST(TextoTest, PadsOnTheLeftToACharacterCount) {
  EXPECT_EQ(PreencherEsquerda("A1", 5), "000A1");
  EXPECT_EQ(PreencherEsquerda("12", 5), "00012");
  EXPECT_EQ(PreencherEsquerda("12345", 5), "12345");
  EXPECT_EQ(PreencherEsquerda("123456", 5), "123456");
  EXPECT_EQ(PreencherEsquerda("", 3, ' '), "   ");
  // ç is two bytes but one character, so it takes two asterisks to reach three.
  EXPECT_EQ(PreencherEsquerda("ç", 3, '*'), "**ç");
}

}  // namespace
}  // namespace nTexto_U_test
}  // namespace fw

TEST(SepararLista, ApararEDescartarVazios) {
  // The last item is a lone blank: it is trimmed first and only then dropped as empty.
  EXPECT_EQ(fw::SepararLista(" CODIGOEMPRESA ;CODIGOFUNCCONTR;; "),
            (std::vector<std::string>{"CODIGOEMPRESA", "CODIGOFUNCCONTR"}));
  EXPECT_TRUE(fw::SepararLista("").empty());
  EXPECT_EQ(fw::SepararLista("a=1, b=2", ','), (std::vector<std::string>{"a=1", "b=2"}));
}
