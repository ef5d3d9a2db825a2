/*
 * Checks dictionary lookups on a small declared table, then the rules for valid and derived names,
 * which need no dictionary.
 */
#include "nDicionario_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nDicionarioTeste_U.h"

namespace fw {
namespace nDicionario_U_test {
namespace {

TEST(TnDicionarioTest, ChaveTornaColunasObrigatoriasEConsultaIgnoraCaixa) {
  // Neither column says NOT NULL and the KEY line names them in lower case, so both the required
  // flag and the case-insensitive match are put to the test.
  auto d = teste::DicionarioDoTexto("TABLE T\n  A SMALLINT\n  B VARCHAR(2)\n  KEY a, b\n");
  const TnTabelaDef* t = d->Tabela("t");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->colunas[0].obrigatorio);
  EXPECT_TRUE(t->colunas[1].obrigatorio);
  EXPECT_TRUE(t->EhChave("b"));
  EXPECT_EQ(d->Tabela("U"), nullptr);
  EXPECT_THROW(d->PegarTabela("U"), EnDicionario);
}

TEST(TnDicionarioTest, NomesValidos) {
  // The last accepted name has 31 characters and the last refused one 32, which fixes the limit
  // from both sides.
  for (const char* nome : {"EMPRESA", "a", "RDB$X", "GEN_CHAVE", "A234567890123456789012345678901"})
    EXPECT_TRUE(EhIdentificadorValido(nome)) << nome;
  for (const char* nome : {"", "1A", "_A", "A-B", "A B", "SELECT", "user", "A2345678901234567890123456789012"})
    EXPECT_FALSE(EhIdentificadorValido(nome)) << nome;
}

TEST(TnDicionarioTest, NomeDerivadoCabeEmTrintaEUmCaracteres) {
  EXPECT_EQ(NomeDerivado("PK", "AFASTAMENTO"), "PKAFASTAMENTO");
  EXPECT_EQ(NomeDerivado("PK", "A2345678901234567890123456789"), "PKA2345678901234567890123456789");
  // These two names differ only in their last letter, which the cut at 23 characters drops, so
  // only the hash can keep them apart.
  const std::string longo = NomeDerivado("PK", "ESOCIALRETORNOEVENTOTOTALIZADOR");
  const std::string outro = NomeDerivado("PK", "ESOCIALRETORNOEVENTOTOTALIZADOS");
  EXPECT_EQ(longo.size(), 31u);
  EXPECT_EQ(longo.substr(0, 24), "PKESOCIALRETORNOEVENTOT_");
  EXPECT_NE(longo, outro);
  EXPECT_EQ(longo, NomeDerivado("pk", "esocialretornoeventototalizador"));
  EXPECT_TRUE(EhIdentificadorValido(longo));
}

}  // namespace
}  // namespace nDicionario_U_test
}  // namespace fw
