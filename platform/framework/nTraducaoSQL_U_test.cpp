/*
 * Tests the translation of SQL with brace escapes, such as {LIMIT(1)} or {NOW()}, into the
 * dialects of Firebird and PostgreSQL. Tables of cases feed two parameterised tests: one compares
 * the exact text produced for both databases, the other checks that malformed input is refused
 * with a message that helps to find the spot. Plain tests at the end cover database types that are
 * refused and the aggregated list expression. Comparison is character by character, so spacing and
 * letter case in the expected texts count.
 */
#include "nTraducaoSQL_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace fw {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// One input with its expected text for each database. The name becomes part of the test's name, so
// it must be unique within its table and hold only letters and digits (GoogleTest rejects others).
struct CasoTraducao {
  const char* nome;
  const char* sql;
  const char* firebird;
  const char* postgres;
};

// GoogleTest finds this by argument lookup and prints the case's name when a test fails, instead
// of the raw bytes of the struct.
void PrintTo(const CasoTraducao& c, std::ostream* os) { *os << c.nome; }

class TraducaoSQL : public ::testing::TestWithParam<CasoTraducao> {};

TEST_P(TraducaoSQL, TraduzParaCadaBanco) {
  const CasoTraducao& c = GetParam();
  EXPECT_EQ(TraduzirSQL(c.sql, kTipoConFirebird), c.firebird);
  EXPECT_EQ(TraduzirSQL(c.sql, kTipoConPostgreSQL), c.postgres);
}

// Firebird takes the limit where the escape stands, right after SELECT; PostgreSQL needs it at the
// end of that same SELECT, so the text moves. It lands before a closing parenthesis, a trailing
// comment or a semicolon. With two arguments the first is the rows to skip: (5, 10) gives LIMIT 10
// OFFSET 5, and a skip of 0 is dropped. An expression such as :N + 1 gains parentheses, a lone
// parameter does not. A limited branch of a union is wrapped in parentheses for PostgreSQL, unless
// it has them, and a final ORDER BY stays outside, as it sorts the whole union.
const CasoTraducao kLimites[] = {
    {"LimiteSimples", "SELECT {LIMIT(1)} A FROM T", "SELECT FIRST 1 A FROM T", "SELECT A FROM T LIMIT 1"},
    {"LimiteComPularZeroEOrdem", "SELECT {LIMIT(0, 1)} A FROM T ORDER BY A DESC",
     "SELECT FIRST 1 A FROM T ORDER BY A DESC", "SELECT A FROM T ORDER BY A DESC LIMIT 1"},
    {"LimiteComPular", "select {limit ( 5 , 10 )} a from t", "select FIRST 10 SKIP 5 a from t",
     "select a from t LIMIT 10 OFFSET 5"},
    {"LimiteParametroEExpressao", "SELECT {LIMIT(:N)} A FROM T WHERE B IN (SELECT {LIMIT(:N + 1)} B FROM U)",
     "SELECT FIRST :N A FROM T WHERE B IN (SELECT FIRST (:N + 1) B FROM U)",
     "SELECT A FROM T WHERE B IN (SELECT B FROM U LIMIT (:N + 1)) LIMIT :N"},
    {"LimiteEmTabelaDerivada", "SELECT * FROM (SELECT {LIMIT(200)} A FROM T) Q ORDER BY A",
     "SELECT * FROM (SELECT FIRST 200 A FROM T) Q ORDER BY A",
     "SELECT * FROM (SELECT A FROM T LIMIT 200) Q ORDER BY A"},
    {"LimiteEmCadaRamoDaUniao", "select {LIMIT (1)} a from x union select {LIMIT (1)} b from y",
     "select FIRST 1 a from x union select FIRST 1 b from y",
     "(select a from x LIMIT 1) union (select b from y LIMIT 1)"},
    {"OrdemFinalOrdenaAUniao", "SELECT A FROM X UNION ALL SELECT {LIMIT(2)} B FROM Y ORDER BY 1",
     "SELECT A FROM X UNION ALL SELECT FIRST 2 B FROM Y ORDER BY 1",
     "SELECT A FROM X UNION ALL (SELECT B FROM Y LIMIT 2) ORDER BY 1"},
    {"RamoDoMeioEOrdemEmAgregado",
     "SELECT A FROM X UNION SELECT {LIMIT(1)} STRING_AGG(B, ',' ORDER BY B) FROM Y EXCEPT SELECT C FROM Z",
     "SELECT A FROM X UNION SELECT FIRST 1 STRING_AGG(B, ',' ORDER BY B) FROM Y EXCEPT SELECT C FROM Z",
     "SELECT A FROM X UNION (SELECT STRING_AGG(B, ',' ORDER BY B) FROM Y LIMIT 1) EXCEPT SELECT C FROM Z"},
    {"RamoJaEntreParenteses", "SELECT A FROM X UNION (SELECT {LIMIT(1)} B FROM Y ORDER BY B)",
     "SELECT A FROM X UNION (SELECT FIRST 1 B FROM Y ORDER BY B)",
     "SELECT A FROM X UNION (SELECT B FROM Y ORDER BY B LIMIT 1)"},
    {"LimiteAntesDeComentarioFinal", "SELECT {LIMIT(1)} A FROM T -- ultimo\n", "SELECT FIRST 1 A FROM T -- ultimo\n",
     "SELECT A FROM T LIMIT 1 -- ultimo\n"},
    {"LimiteComTextoComParenteses", "SELECT {LIMIT(1)} A FROM T WHERE B = ')' ; SELECT 2",
     "SELECT FIRST 1 A FROM T WHERE B = ')' ; SELECT 2", "SELECT A FROM T WHERE B = ')' LIMIT 1 ; SELECT 2"},
};
INSTANTIATE_TEST_SUITE_P(Limite, TraducaoSQL, ::testing::ValuesIn(kLimites),
                         [](const auto& info) { return std::string(info.param.nome); });

// PostgreSQL turns date plus interval into a timestamp, so adding months to a visible date is cast
// back to DATE; adding hours is not, as the time would be lost. Differences count boundaries
// crossed, not full units: from 2023-12-31 to 2024-01-01 the months are 1 * 12 + 1 - 12 = 1, and
// from 10:00:59 to 10:01:00 the truncated minutes differ by 60 / 60 = 1. SECOND is extracted
// without the integer cast, which would round its fraction. Commas inside quotes or parentheses do
// not split arguments, and nested escapes are translated too.
const CasoTraducao kFuncoes[] = {
    {"Maiusculas", "WHERE {UCASE(NOME)} = {ucase('joão')}", "WHERE UPPER(NOME) = UPPER('joão')",
     "WHERE UPPER(NOME) = UPPER('joão')"},
    {"Agora", "SELECT {NOW()} FROM T", "SELECT CURRENT_TIMESTAMP FROM T", "SELECT LOCALTIMESTAMP FROM T"},
    {"MesEAno", "{MONTH(D)} = {YEAR(D)}", "EXTRACT(MONTH FROM D) = EXTRACT(YEAR FROM D)",
     "CAST(EXTRACT(MONTH FROM D) AS INTEGER) = CAST(EXTRACT(YEAR FROM D) AS INTEGER)"},
    {"Extrair", "{EXTRACT(DAY, D)} {EXTRACT('SECOND', H)}", "EXTRACT(DAY FROM D) EXTRACT(SECOND FROM H)",
     "CAST(EXTRACT(DAY FROM D) AS INTEGER) EXTRACT(SECOND FROM H)"},
    {"SomarDiasUnidadeEntreAspas", "{TIMESTAMPADD('DAY', 5, D)}", "DATEADD(5 DAY TO D)",
     "(D + (5) * INTERVAL '1 day')"},
    {"SomarMesesAData", "{TIMESTAMPADD(MONTH, -1, (cast('2024-03-31' as Date)))}",
     "DATEADD((-1) MONTH TO (cast('2024-03-31' as Date)))",
     "CAST((cast('2024-03-31' as Date)) + (-1) * INTERVAL '1 month' AS DATE)"},
    {"SomarHorasAData", "{TIMESTAMPADD(HOUR, N + 1, CURRENT_DATE)}", "DATEADD((N + 1) HOUR TO CURRENT_DATE)",
     "(CURRENT_DATE + (N + 1) * INTERVAL '1 hour')"},
    {"DiferencaDias", "{TIMESTAMPDIFF('DAY', A, B)}", "DATEDIFF(DAY FROM A TO B)",
     "CAST(CAST(B AS DATE) - CAST(A AS DATE) AS BIGINT)"},
    {"DiferencaMeses", "{TIMESTAMPDIFF(MONTH, A, B)}", "DATEDIFF(MONTH FROM A TO B)",
     "CAST((EXTRACT(YEAR FROM CAST(B AS TIMESTAMP)) - EXTRACT(YEAR FROM CAST(A AS TIMESTAMP))) * 12 + "
     "EXTRACT(MONTH FROM CAST(B AS TIMESTAMP)) - EXTRACT(MONTH FROM CAST(A AS TIMESTAMP)) AS BIGINT)"},
    {"DiferencaAnos", "{TIMESTAMPDIFF(YEAR, A, B)}", "DATEDIFF(YEAR FROM A TO B)",
     "CAST(EXTRACT(YEAR FROM CAST(B AS TIMESTAMP)) - EXTRACT(YEAR FROM CAST(A AS TIMESTAMP)) AS BIGINT)"},
    {"DiferencaSegundosComFn", "{fn TIMESTAMPDIFF('SECOND', E.DATAENVIO, CURRENT_TIMESTAMP)} <= 3600",
     "DATEDIFF(SECOND FROM E.DATAENVIO TO CURRENT_TIMESTAMP) <= 3600",
     "CAST(EXTRACT(EPOCH FROM DATE_TRUNC('second', CAST(CURRENT_TIMESTAMP AS TIMESTAMP)) - "
     "DATE_TRUNC('second', CAST(E.DATAENVIO AS TIMESTAMP))) AS BIGINT) <= 3600"},
    {"DiferencaMinutosComEscapeAninhado", "{TIMESTAMPDIFF(MINUTE, DATAHORA, {NOW()})} > 1",
     "DATEDIFF(MINUTE FROM DATAHORA TO CURRENT_TIMESTAMP) > 1",
     "CAST(EXTRACT(EPOCH FROM DATE_TRUNC('minute', CAST(LOCALTIMESTAMP AS TIMESTAMP)) - "
     "DATE_TRUNC('minute', CAST(DATAHORA AS TIMESTAMP))) / 60 AS BIGINT) > 1"},
    {"Se", "{fn IF(A IN (1, 2), 'x, y)', COALESCE(B, 'z'))}", "IIF(A IN (1, 2), 'x, y)', COALESCE(B, 'z'))",
     "CASE WHEN A IN (1, 2) THEN 'x, y)' ELSE COALESCE(B, 'z') END"},
    {"AninhadosEmVariosNiveis", "{TIMESTAMPADD('DAY', ({TIMESTAMPDIFF('DAY', DI, DF)}), {fn IF(X = 1, DI, DF)})}",
     "DATEADD((DATEDIFF(DAY FROM DI TO DF)) DAY TO IIF(X = 1, DI, DF))",
     "((CASE WHEN X = 1 THEN DI ELSE DF END) + ((CAST(CAST(DF AS DATE) - CAST(DI AS DATE) AS BIGINT))) * "
     "INTERVAL '1 day')"},
};
INSTANTIATE_TEST_SUITE_P(Funcao, TraducaoSQL, ::testing::ValuesIn(kFuncoes),
                         [](const auto& info) { return std::string(info.param.nome); });

// Braces inside string literals, quoted identifiers and comments are plain text and must come out
// unchanged. The last case does hold an escape: the brace within its quoted argument must not
// close it, and the doubled quote must not end the string.
const CasoTraducao kTextosIntocados[] = {
    {"SemEscape", "SELECT A FROM T WHERE B = :B", "SELECT A FROM T WHERE B = :B", "SELECT A FROM T WHERE B = :B"},
    {"EscapeEntreAspas", "SELECT '{LIMIT(1)}', 'it''s {NOW()}' AS \"{X}\" FROM T",
     "SELECT '{LIMIT(1)}', 'it''s {NOW()}' AS \"{X}\" FROM T",
     "SELECT '{LIMIT(1)}', 'it''s {NOW()}' AS \"{X}\" FROM T"},
    {"EscapeEmComentario", "SELECT 1 /* {NOW()} } */ FROM T -- {\n", "SELECT 1 /* {NOW()} } */ FROM T -- {\n",
     "SELECT 1 /* {NOW()} } */ FROM T -- {\n"},
    {"ChaveEntreAspasNoArgumento", "{UCASE('a''}b')}", "UPPER('a''}b')", "UPPER('a''}b')"},
};
INSTANTIATE_TEST_SUITE_P(Intocado, TraducaoSQL, ::testing::ValuesIn(kTextosIntocados),
                         [](const auto& info) { return std::string(info.param.nome); });

// An input to be refused and two pieces of the expected message, usually the escape's name and
// either its position or the reason.
struct CasoErro {
  const char* nome;
  const char* sql;
  const char* trecho1;  // both must appear in the message
  const char* trecho2;
};

void PrintTo(const CasoErro& c, std::ostream* os) { *os << c.nome; }

class ErroTraducaoSQL : public ::testing::TestWithParam<CasoErro> {};

TEST_P(ErroTraducaoSQL, RecusaNomeandoEscapeEPosicao) {
  const CasoErro& c = GetParam();
  // Syntax errors must be found whichever database is the target, so each case runs for both.
  for (int tipoCon : {kTipoConFirebird, kTipoConPostgreSQL}) {
    try {
      TraduzirSQL(c.sql, tipoCon);
      // Records the failure without leaving the test, so the other database is still tried.
      ADD_FAILURE() << "aceitou: " << c.sql;
    } catch (const std::invalid_argument& e) {
      EXPECT_THAT(e.what(), AllOf(HasSubstr(c.trecho1), HasSubstr(c.trecho2)));
    }
  }
}

// Positions count from 1 and point at the character at fault: in "SELECT {FOO(1)}" the brace is
// the 8th, and in "SELECT {UCASE(A}" the early closing brace is the 16th. For an unclosed quote or
// comment it is where that quote or comment opens. The message gives the escape's name in upper
// case, so {d ...} is reported as {D}. For a nested escape both name and position are those of the
// inner one.
const CasoErro kErros[] = {
    {"Desconhecido", "SELECT {FOO(1)} FROM T", "{FOO}", "posição 8"},
    {"DesconhecidoAninhado", "SELECT {UCASE({d '2024-01-01'})} FROM T", "{D}", "posição 15"},
    {"SemChaveDeFechamento", "SELECT {UCASE(A) FROM T", "{UCASE}", "falta '}'"},
    {"SemParentesesDeFechamento", "SELECT {UCASE(A FROM T", "{UCASE}", "sem fechamento"},
    {"ChaveAntesDoParenteses", "SELECT {UCASE(A} FROM T", "{UCASE}", "posição 16"},
    {"ChaveSemAbertura", "SELECT A} FROM T", "'}'", "posição 9"},
    {"SemParenteses", "SELECT {NOW} FROM T", "{NOW}", "'('"},
    {"SemNome", "SELECT {} FROM T", "sem nome", "posição 8"},
    {"ArgumentosDemais", "SELECT {UCASE(A, B)} FROM T", "{UCASE}", "espera 1"},
    {"ArgumentoVazio", "SELECT {TIMESTAMPADD(DAY, , D)} FROM T", "{TIMESTAMPADD}", "argumento vazio"},
    {"LimiteForaDoSelect", "SELECT A, {LIMIT(1)} FROM T", "{LIMIT}", "após SELECT"},
    {"LimiteSemArgumento", "SELECT {LIMIT()} A FROM T", "{LIMIT}", "espera 1 ou 2"},
    {"UnidadeDesconhecida", "{TIMESTAMPADD(WEEK, 1, D)}", "{TIMESTAMPADD}", "WEEK"},
    {"AspasSemFechamento", "SELECT {NOW()}, 'abc FROM T", "aspas", "posição 17"},
    {"ComentarioSemFechamento", "SELECT {NOW()} /* FROM T", "Comentário", "posição 16"},
};
INSTANTIATE_TEST_SUITE_P(Erro, ErroTraducaoSQL, ::testing::ValuesIn(kErros),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(TraducaoSQLBanco, RecusaBancosQueNaoRodamos) {
  // Even a text without escapes is refused for a database that is not supported, so the type is
  // checked regardless of the content.
  EXPECT_THAT([] { TraduzirSQL("SELECT 1", kTipoConOracle); },
              ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr("Oracle")));
  EXPECT_THROW(TraduzirSQL("SELECT 1", 2), std::invalid_argument);
  EXPECT_THROW(ListaAgregada("A", ";", kTipoConOracle), std::invalid_argument);
}

// The fourth argument, when given, becomes the ORDER BY inside PostgreSQL's aggregate; without it
// no order is written.
TEST(ListaAgregada, EscolheAFuncaoDoBancoEProtegeOSeparador) {
  EXPECT_EQ(ListaAgregada("E.CODIGOEMPRESA", ";", kTipoConFirebird), "LIST(E.CODIGOEMPRESA, ';')");
  // STRING_AGG accepts no numbers, hence the cast of the value to VARCHAR; Firebird's LIST is
  // expected without one.
  EXPECT_EQ(ListaAgregada("E.CODIGOEMPRESA", ";", kTipoConPostgreSQL, "E.CODIGOEMPRESA"),
            "STRING_AGG(CAST(E.CODIGOEMPRESA AS VARCHAR), ';' ORDER BY E.CODIGOEMPRESA)");
  // The separator is written as an SQL literal, so each quote in it is doubled: the four
  // characters ', ' become ''', ''' once enclosed.
  EXPECT_EQ(ListaAgregada("NOME", "', '", kTipoConPostgreSQL), "STRING_AGG(CAST(NOME AS VARCHAR), ''', ''')");
}

}  // namespace
}  // namespace fw
