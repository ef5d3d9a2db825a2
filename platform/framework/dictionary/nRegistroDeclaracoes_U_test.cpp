/*
 * Checks that a source is in the shared dictionary just as long as its registration object lives,
 * and that the suite's embedded tables are there with their origin and keys.
 */
#include "nRegistroDeclaracoes_U.h"

#include <gtest/gtest.h>

#include "nDicionario_U.h"

namespace fw {
namespace nRegistroDeclaracoes_U_test {
namespace {

TEST(TnRegistroDeclaracoesTest, ArquivosRegistradosEntramESaemDoDicionario) {
  // Besides proving the table absent, this builds and caches a dictionary, so the registration
  // below has to invalidate it to be seen.
  EXPECT_EQ(TnDicionario::Instancia()->Tabela("TESTEREGISTRO"), nullptr);
  {
    TnRegistroDeclaracoes registro("teste", "teste/registro.tbl", "TABLE TESTEREGISTRO\n  A SMALLINT\n  KEY A\n");
    auto d = TnDicionario::Instancia();
    ASSERT_NE(d->Tabela("TESTEREGISTRO"), nullptr);
    EXPECT_EQ(d->Tabela("TESTEREGISTRO")->origem.dono, "teste");
  }
  // Leaving the block destroyed the registration, so this call rebuilds without it.
  EXPECT_EQ(TnDicionario::Instancia()->Tabela("TESTEREGISTRO"), nullptr);
}

// The build embeds the suite's own files into the framework.
TEST(TnRegistroDeclaracoesTest, TabelasDaSuiteEmbutidas) {
  auto d = TnDicionario::Instancia();
  for (const char* nome : {"EMPRESA", "ESTAB", "OPCAOSISTEMA", "USUARIO"}) {
    const TnTabelaDef* t = d->Tabela(nome);
    ASSERT_NE(t, nullptr) << nome;
    EXPECT_EQ(t->origem.dono, "platform/framework");
    EXPECT_EQ(t->origem.arquivo, "platform/framework/schema/suite.tbl");
  }
  EXPECT_EQ(d->PegarTabela("ESTAB").chave, (std::vector<std::string>{"CODIGOEMPRESA", "CODIGOESTAB"}));
}

}  // namespace
}  // namespace nRegistroDeclaracoes_U_test
}  // namespace fw
