/*
 * Covers the errors that show up only when declarations are put together: ROWS blocks against
 * their table, names that clash, and a table declared in two files. The small cases use one text
 * each; the last test passes two sources to Montar directly, because it is about their order.
 */
#include "nMontadorDicionario_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/testsupport/nDicionarioTeste_U.h"

namespace fw {
namespace nMontadorDicionario_U_test {
namespace {

using ::testing::HasSubstr;
using TnCasoErro = teste::TnCasoErroDicionario;

class TnMontadorDicionarioErroTest : public ::testing::TestWithParam<TnCasoErro> {};

TEST_P(TnMontadorDicionarioErroTest, ErroNomeiaArquivoELinha) {
  EXPECT_THAT(teste::ErroDoDicionario(GetParam().texto), HasSubstr(GetParam().mensagem));
}

// A fault in the column list is reported at the ROWS line, here 5, not at the row below it. PKT
// clashes because it is the name of T's own primary key.
INSTANTIATE_TEST_SUITE_P(
    Casos, TnMontadorDicionarioErroTest,
    ::testing::Values(
        TnCasoErro{"TABLE T\n  A SMALLINT\n  B SMALLINT NOT NULL\n  KEY A\nROWS T A\n  1\nEND\n",
                   "teste/a.tbl:5: ROWS de T sem a coluna obrigatória B"},
        TnCasoErro{"TABLE T\n  A SMALLINT\n  B SMALLINT\n  KEY A, B\nROWS T A\n  1\nEND\n",
                   "teste/a.tbl:5: ROWS de T sem a coluna B da chave"},
        TnCasoErro{"ROWS X A\n  1\nEND\n", "teste/a.tbl:1: ROWS de uma tabela não declarada: X"},
        TnCasoErro{"TABLE T\n  A SMALLINT\n  KEY A\n  INDEX PKT A\n", "Índice ou chave PKT declarado duas vezes"},
        TnCasoErro{"TABLE T\n  A SMALLINT\n  KEY A\nSEQUENCE T\n", "Nome T declarado duas vezes (tabela, view ou sequence): teste/a.tbl:1 e teste/a.tbl:4"}));

TEST(TnMontadorDicionarioTest, TabelaDeclaradaEmDoisArquivosNomeiaOsDois) {
  constexpr std::string_view kA = "TABLE EMPRESA\n  CODIGOEMPRESA SMALLINT\n  KEY CODIGOEMPRESA\n";
  constexpr std::string_view kB = "# other\n\nTABLE Empresa\n  X INTEGER\n  KEY X\n";
  try {
    TnDicionario::Montar({{"registries/company", "registries/company/schema/b.tbl", kB},
                          {"platform/framework", "platform/framework/schema/a.tbl", kA}});
    FAIL() << "esperado EnDicionario";
  } catch (const EnDicionario& e) {
    EXPECT_STREQ(e.what(),
                 "Tabela EMPRESA declarada duas vezes: platform/framework/schema/a.tbl:1 e "
                 "registries/company/schema/b.tbl:3");
  }
}

}  // namespace
}  // namespace nMontadorDicionario_U_test
}  // namespace fw
