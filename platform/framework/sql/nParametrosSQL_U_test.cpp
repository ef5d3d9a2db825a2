/*
 * Tests the search for placeholders, the parameter list and the identifier check without a
 * database. The analysis tests look at names, occurrences and the surrounding text, and a later
 * one feeds the names found into ParametrosPorNome to check the order in which positional values
 * are assigned.
 */
#include "nParametrosSQL_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nParametrosSQL_U_test {
namespace {

// Writes one name per placeholder, repeats included, each followed by a comma: two uses of CODIGO
// give "CODIGO,CODIGO,".
std::string Nomes(const TnAnaliseParametros& a) {
  std::string r;
  for (int i : a.ocorrencias) r += a.nomes[static_cast<std::size_t>(i)] + ",";
  return r;
}

TEST(AnalisarParametros, AchaNomesForaDeTextosComentariosECasts) {
  struct Caso {
    const char* sql;
    const char* ocorrencias;  // names per placeholder
    std::size_t distintos;
  };
  // Parameters called NAO stand where they must be ignored and SIM where they must be found. A
  // name may hold digits and '$' after its first character, as in P_1$, but ":1" is no parameter.
  for (const Caso& c : {
           Caso{"SELECT * FROM T WHERE A = :A AND B = :b", "A,B,", 2},
           Caso{"WHERE A = :Codigo OR B = :CODIGO", "CODIGO,CODIGO,", 1},
           Caso{"WHERE A = ':NAO' AND B = :SIM", "SIM,", 1},
           Caso{"WHERE A = 'it''s :NAO' AND B = :SIM", "SIM,", 1},
           Caso{"SELECT \":NAO\" FROM T WHERE X = :SIM", "SIM,", 1},
           Caso{"SELECT 1 -- :NAO\nFROM T WHERE X = :SIM /* :NAO */", "SIM,", 1},
           Caso{"SELECT X::date FROM T WHERE Y = :P_1$", "P_1$,", 1},
           Caso{"SELECT '10:30' FROM T", "", 0},
           Caso{"WHERE A = :1", "", 0},
       }) {
    SCOPED_TRACE(c.sql);
    const auto a = AnalisarParametros(c.sql);
    EXPECT_EQ(Nomes(a), c.ocorrencias);
    EXPECT_EQ(a.nomes.size(), c.distintos);
    ASSERT_EQ(a.trechos.size(), a.ocorrencias.size() + 1);
  }
}

TEST(AnalisarParametros, TrechosRemontamOTextoSemMarcadoresNemComentarios) {
  const auto a = AnalisarParametros("UPDATE T SET X = :X /* 10:30 */ WHERE K = :K -- :K\n AND 'a:b' = ''");
  ASSERT_EQ(a.trechos.size(), 3u);
  EXPECT_EQ(a.trechos[0], "UPDATE T SET X = ");
  // Three spaces: the one before the comment, the one that replaces it and the one after it.
  EXPECT_EQ(a.trechos[1], "   WHERE K = ");
  EXPECT_EQ(a.trechos[2], "  \n AND 'a:b' = ''");
}

TEST(TnParametros, PorNomeSemCaixaComSubstituicao) {
  TnParametros p;
  // The third call differs from the first only in case, so it replaces the value and the count
  // stays at 2.
  p.Adicionar("CodigoEmpresa", 1).Adicionar(":NOME", "a").Adicionar("codigoempresa", 2);
  EXPECT_EQ(p.Quantidade(), 2u);
  ASSERT_NE(p.Procurar("CODIGOEMPRESA"), nullptr);
  EXPECT_EQ(p.Procurar("CODIGOEMPRESA")->valor, TnValor(2));
  EXPECT_EQ(p.Procurar(":nome")->valor, TnValor("a"));
  EXPECT_EQ(p.Procurar("OUTRO"), nullptr);
  p.Nulo("DATA", TnTipoCampo::Date);
  EXPECT_TRUE(p.Procurar("DATA")->valor.EhNulo());
  EXPECT_EQ(p.Procurar("DATA")->tipo, TnTipoCampo::Date);
}

TEST(TnParametros, PosicionaisViramNomesNaOrdemDeAparicao) {
  const TnParametros p = TnValores{10, "x"};
  EXPECT_TRUE(p.PorPosicao());
  // Works on a copy because p is const, and because names cannot be added to a positional list.
  EXPECT_THROW(TnParametros(p).Adicionar("A", 1), std::logic_error);
  // B appears first in the text, so it takes 10 and A takes "x"; the second :B uses up no value.
  const auto nomeados = ParametrosPorNome(p, AnalisarParametros("WHERE B = :B AND A = :A AND B > :B").nomes);
  EXPECT_EQ(nomeados.Procurar("B")->valor, TnValor(10));
  EXPECT_EQ(nomeados.Procurar("A")->valor, TnValor("x"));
  try {
    ParametrosPorNome(TnValores{1}, {"A", "B"});
    FAIL() << "sem erro";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "O comando tem 2 parâmetro(s) (:A, :B) e foram informados 1 valor(es)");
  }
}

TEST(EhIdentificadorSQL, AceitaSoNomesSimples) {
  for (const char* bom : {"GEN_X", "_a1", "A$B"}) EXPECT_TRUE(EhIdentificadorSQL(bom)) << bom;
  for (const char* ruim : {"", "1A", "A B", "A;DROP", "A'", "A-B", std::string(64, 'A').c_str()})
    EXPECT_FALSE(EhIdentificadorSQL(ruim)) << ruim;
}

}  // namespace
}  // namespace nParametrosSQL_U_test
}  // namespace fw
