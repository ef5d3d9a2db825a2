#include "nHTMLRichText_U.h"

#include <gtest/gtest.h>

#include <string>

namespace fw {
namespace nHTMLRichText_U_test {
namespace {

TEST(HTMLRichText, FicaSoOQueOEditorEscreve) {
  struct Caso {
    std::string html;
    const char* limpo;
  };
  const Caso casos[] = {
      // What the editor writes stays as it was.
      {"<p class=\"ql-align-center\"><strong>CONTRATO</strong> de <em>experiência</em></p><p><br></p>",
       "<p class=\"ql-align-center\"><strong>CONTRATO</strong> de <em>experiência</em></p><p><br></p>"},
      {"<ol><li data-list=\"bullet\">um</li></ol>", "<ol><li data-list=\"bullet\">um</li></ol>"},
      {"<p><span style=\"color: #e60000;\">vermelho</span></p>", "<p><span style=\"color: #e60000;\">vermelho</span></p>"},
      // Pasted code and what reaches outside go.
      {"<p>antes</p><script>alert(1)</script><p>depois</p>", "<p>antes</p><p>depois</p>"},
      {"<p onclick=\"alert(1)\" onmouseover=\"x()\">texto</p>", "<p>texto</p>"},
      {"<p><img src=\"http://fora/x.png\" onerror=\"alert(1)\">x</p>", "<p>x</p>"},
      {"<a href=\"javascript:alert(1)\">link</a>", "<a>link</a>"},
      {"<a href=\"https://exemplo.com.br\" onclick=\"x\">site</a>",
       "<a href=\"https://exemplo.com.br\" rel=\"noopener noreferrer\" target=\"_blank\">site</a>"},
      {"<p style=\"background: url(http://fora/x)\">y</p>", "<p>y</p>"},
      {"<p class=\"ql-indent-1 outra\">y</p>", "<p class=\"ql-indent-1\">y</p>"},
      {"<iframe src=\"http://fora\"></iframe><style>p{}</style><div><font>texto</font></div>", "texto"},
      {"<svg><script>alert(1)</script></svg><p>ok</p>", "<p>ok</p>"},
      // A text without tags stays a text.
      {"@var(RuvEmp;2) & filhos < 18", "@var(RuvEmp;2) &amp; filhos &lt; 18"},
      {std::string("<p>a\0b</p>", 10), "<p>ab</p>"},
      {"   ", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.html);
    EXPECT_EQ(SanitizarHTMLRichText(c.html), c.limpo);
  }
}

TEST(HTMLRichText, ONuloSaiDoTexto) {
  EXPECT_EQ(SemCaracteresNulos(std::string("a\0b\0", 4)), "ab");
  EXPECT_EQ(SemCaracteresNulos("abc"), "abc");
}

}  // namespace
}  // namespace nHTMLRichText_U_test
}  // namespace fw
