#include "nCatalogoProcedimento_U.h"

#include <gtest/gtest.h>

#include "nScriptProcedimento_U.h"

namespace payroll {
namespace nCatalogoProcedimento_U_test {
namespace {

TEST(CatalogoProcedimento, Crc32DoPadraoIEEE) {
  const std::pair<std::string_view, std::uint32_t> casos[] = {
      {"", 0x00000000u},
      {"123456789", 0xCBF43926u},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
      {"a", 0xE8B7BE43u},
  };
  for (auto [texto, crc] : casos) EXPECT_EQ(Crc32(texto), crc) << texto;
}

TEST(CatalogoProcedimento, RegrasNaOrdemComGrupoEChave) {
  const auto& regras = RegrasProcedimento();
  const char* nomes[] = {"ResultadoValor", "ResultadoReferencia", "ResultadoBase", "BsCalcVlr", "BsCalcVlrHora",
                         "EstruturaEvento", "TruncarValor", "DataSemHora", "UltimoDiaSemana", "Dia", "Mes", "Ano"};
  ASSERT_EQ(regras.size(), std::size(nomes));
  for (std::size_t i = 0; i < regras.size(); ++i) {
    SCOPED_TRACE(nomes[i]);
    EXPECT_EQ(regras[i].regra, nomes[i]);
    EXPECT_EQ(regras[i].idDoc, Crc32(nomes[i]));
    // The first six belong to procedures, the rest are general functions.
    EXPECT_EQ(regras[i].id, i < 6 ? Crc32("Proced") : 0u);
    EXPECT_EQ(regras[i].decl.empty(), i < 6);
  }
  EXPECT_EQ(regras[3].doc, "Base de Cálculo em Valor (Evento - Bases, Tipo Evento = 01 Valor do Evento)");
  EXPECT_EQ(regras[7].doc, "Retorna a data de uma data e hora. Ex.: 01/01/2008 18:05:10 -> 01/01/2008.");
  EXPECT_EQ(regras[6].decl, "(Valor, CasasDecimais)");
  EXPECT_EQ(regras[7].decl, "(Data/Hora)");
}

TEST(CatalogoProcedimento, PalavrasDoCompletar) {
  const auto palavras = PalavrasProcedimento();
  ASSERT_EQ(palavras.size(), 10u);
  EXPECT_EQ(palavras[1].inserir, "ResultadoBase");
  EXPECT_EQ(palavras[0].exibir, "variável \\column{}\\style{+B}ResultadoValor\\style{-B}: Double");
  EXPECT_EQ(palavras[5].exibir, "função \\column{}\\style{+B}EstruturaEvento\\style{-B}: String");
  EXPECT_EQ(palavras[6].exibir,
            "função \\column{}\\style{+B}UltimoDiaSemana\\style{-B}(_AData: TDateTime): TDateTime");
  EXPECT_EQ(palavras[9].exibir, kDicaParametrosProcedimento);
}

// Whatever the editor offers, the interpreter understands: each general
// function compiles with the arguments its declaration lists.
TEST(CatalogoProcedimento, CadaFuncaoGeralCompilaNoScript) {
  for (const TnRegraProcedimento& r : RegrasProcedimento()) {
    if (r.id != 0) continue;
    const std::string args = r.regra == "TruncarValor" ? "(1.5, 1)" : "(45000)";
    EXPECT_NO_THROW(TnScriptProcedimento::Compilar(1, "ResultadoValor := " + r.regra + args)) << r.regra;
  }
}

}  // namespace
}  // namespace nCatalogoProcedimento_U_test
}  // namespace payroll
