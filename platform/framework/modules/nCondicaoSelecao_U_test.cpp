/*
 * Checks the path from a module's selection names to the finished statement, one stage per test:
 * names to condition text, the alias read from a FROM, and the condition placed in the WHERE. The
 * results are compared as exact text, so a change in blanks or parentheses shows up here.
 */
#include "nCondicaoSelecao_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nCondicaoSelecao_U_test {
namespace {

TEST(CondicaoSelecao, NomesViramCondicoesNoAliasDaPrimeiraTabela) {
  const auto nomes = LerNomesSelecao("CodigoEmpresa;Compet_MAIORIGUAL, Compet_MENORIGUAL");
  ASSERT_EQ(nomes.size(), 3u);
  // The alias is written exactly as passed, in either case, and the parameter keeps the full name
  // while the field loses its suffix.
  EXPECT_EQ(TextoCondicaoSelecao(nomes[0], "T"), "T.CodigoEmpresa=:CodigoEmpresa");
  EXPECT_EQ(TextoCondicaoSelecao(nomes[1], "T_T"), "T_T.Compet>=:Compet_MAIORIGUAL");
  EXPECT_EQ(TextoCondicaoSelecao(nomes[2], "t_t"), "t_t.Compet<=:Compet_MENORIGUAL");
  EXPECT_EQ(nomes[1].campo, "Compet");
}

TEST(CondicaoSelecao, PrimeiroAlias) {
  struct Caso {
    std::string sql, alias;
  };
  // The cases cover a keyword right after the table, which must not pass for an alias, and a FROM
  // inside a parenthesised column, which must be passed over.
  for (const Caso& c : std::vector<Caso>{
           {"SELECT T.* FROM TIPOCONTRATO T", "T"},
           {"select t_t.* from FUNCCONTRATO t_t left join CARGO C on C.X = t_t.X", "t_t"},
           {"SELECT * FROM EMPRESA WHERE CODIGOEMPRESA = 1", "EMPRESA"},
           {"SELECT * FROM EMPRESA AS E", "E"},
           {"SELECT (SELECT MAX(X) FROM OUTRA O) M, A.* FROM AFASTAMENTO A", "A"},
           {"SELECT 1", ""},
       })
    EXPECT_EQ(PrimeiroAlias(c.sql), c.alias) << c.sql;
}

TEST(CondicaoSelecao, CondicaoEntraNoWhereDoNivelDeFora) {
  struct Caso {
    std::string sql, esperado;
  };
  // Keywords inside a quoted value or a subquery must not attract the condition.
  for (const Caso& c : std::vector<Caso>{
           {"SELECT T.* FROM T1 T", "SELECT T.* FROM T1 T WHERE T.A=:A"},
           {"SELECT T.* FROM T1 T ORDER BY T.B", "SELECT T.* FROM T1 T WHERE T.A=:A ORDER BY T.B"},
           {"SELECT T.* FROM T1 T WHERE T.X = 1 OR T.Y = 2 ORDER BY 1",
            "SELECT T.* FROM T1 T WHERE (T.X = 1 OR T.Y = 2) AND T.A=:A ORDER BY 1"},
           {"SELECT T.* FROM T1 T WHERE T.N = 'order by' GROUP BY T.N",
            "SELECT T.* FROM T1 T WHERE (T.N = 'order by') AND T.A=:A GROUP BY T.N"},
           {"SELECT T.* FROM T1 T WHERE T.X IN (SELECT Y FROM T2 WHERE Z = 1)",
            "SELECT T.* FROM T1 T WHERE (T.X IN (SELECT Y FROM T2 WHERE Z = 1)) AND T.A=:A"},
       })
    EXPECT_EQ(AcrescentarCondicao(c.sql, "T.A=:A"), c.esperado) << c.sql;
  EXPECT_EQ(AcrescentarCondicao("SELECT * FROM X", ""), "SELECT * FROM X");
}

}  // namespace
}  // namespace nCondicaoSelecao_U_test
}  // namespace fw
