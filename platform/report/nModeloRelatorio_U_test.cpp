#include "nModeloRelatorio_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace report {
namespace nModeloRelatorio_U_test {

namespace {

TnRegistroRelatorio Folha() {
  TnRegistroRelatorio r;
  r.Com("NOME", "João & <Filhos>").Com("VAZIO", "").Com("ZERO", "0").Com("TITULO", "Folha");
  TnRegistroRelatorio a, b;
  a.Com("CODIGO", "1").Com("VALOR", "1.234,56");
  b.Com("CODIGO", "70").Com("VALOR", "99,00").Com("TITULO", "INSS");
  r.conjuntos["ITENS"] = {a, b};
  r.conjuntos["NADA"] = {};
  return r;
}

struct TnCasoModelo {
  const char* modelo;
  const char* esperado;
};

TEST(ModeloRelatorio, MarcasSobreOsConjuntosNomeados) {
  const TnCasoModelo casos[] = {
      {"<p>{{NOME}}</p>", "<p>João &amp; &lt;Filhos&gt;</p>"},
      {"{{ NOME }}|{{FALTA}}|", "João &amp; &lt;Filhos&gt;||"},
      {"{{#ITENS}}[{{CODIGO}}={{VALOR}}]{{/ITENS}}", "[1=1.234,56][70=99,00]"},
      // A row's field hides the enclosing record's; the rest is found outside.
      {"{{#ITENS}}{{TITULO}};{{/ITENS}}", "Folha;INSS;"},
      {"{{#NADA}}x{{/NADA}}{{^NADA}}vazio{{/NADA}}", "vazio"},
      {"{{#VAZIO}}a{{/VAZIO}}{{#ZERO}}b{{/ZERO}}{{#TITULO}}c{{/TITULO}}{{^ZERO}}d{{/ZERO}}", "cd"},
      {"{{#ITENS}}{{#NADA}}n{{/NADA}}{{CODIGO}}{{/ITENS}}", "170"},
  };
  const TnRegistroRelatorio r = Folha();
  for (const TnCasoModelo& c : casos) EXPECT_EQ(TnModeloRelatorio(c.modelo).Texto(r), c.esperado) << c.modelo;
}

TEST(ModeloRelatorio, MarcasMalFormadasSaoRecusadas) {
  for (const char* modelo : {"{{NOME", "{{#ITENS}}x", "{{/ITENS}}", "{{#A}}{{/B}}", "{{}}"})
    EXPECT_THROW(TnModeloRelatorio{modelo}, std::invalid_argument) << modelo;
}

TEST(ModeloRelatorio, EscaparHTML) { EXPECT_EQ(EscaparHTML("a\"b'c"), "a&quot;b&#39;c"); }

}  // namespace
}  // namespace nModeloRelatorio_U_test
}  // namespace report
